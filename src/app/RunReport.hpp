// RunReport.hpp - what a run did, level by level, from the game's own counters: written as
// JSON at exit (--report). A level's entry opens when its gameplay panel is shown and closes
// when its results are pushed; one still running at exit is reported as not ended.
#pragma once

#include "navigation/GameState.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {
class Engine;
}

namespace tamborly::app {

class RunReport {
public:
    // Starts listening to the navigation once it exists; false while it does not yet.
    bool listen(platform::Engine& engine);
    nlohmann::json toJson(platform::Engine& engine) const;
    bool write(platform::Engine& engine, const std::filesystem::path& file) const;  // false: logged
    int levelsEnded() const { return levelsEnded_; }

private:
    struct Level {
        int level = 0;
        bool ended = false;
        nlohmann::json figures;  // the counters at the end (or at exit)
        double startedAt = 0;    // scaled seconds
        double seconds = 0;
    };
    void onStateChanged(platform::Engine& engine, GameState state);
    static nlohmann::json counters(int level);

    std::vector<Level> levels_;
    int levelsEnded_ = 0;
    long long spentBefore_ = 0;  // coins spent on upgrades up to the previous level's end
    long long spentOnKitchensBefore_ = 0;  // coins spent on kitchens up to the previous level's end
    bool listening_ = false;
};

}  // namespace tamborly::app
