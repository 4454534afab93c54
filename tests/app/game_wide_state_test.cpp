// A second game in the same process plays as the first did: nothing a game leaves behind in
// static fields or single instances carries over once the game-wide state is reset.
#include "app/Game.hpp"
#include "platform/log.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The report of a headless bot run of level 1, played in this process.
std::string playLevelOne(const fs::path& report) {
    tamborly::app::Options options;
    options.headless = true;
    options.store = ":memory:";
    options.seed = 7;
    options.autoplay = true;
    options.levels = tamborly::app::Options::LevelRange{1, 1};
    options.report = report.string();
    {
        tamborly::app::Game game(options);
        if (!game.start()) return {};
        constexpr int kFrameLimit = 60 * 600;  // ten minutes of play: the level takes under two
        int frames = 0;
        while (game.frame()) {
            if (++frames == kFrameLimit) return "level 1 never ended";
        }
        game.finish();
    }
    std::ifstream in(report);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GameWideStateTest, ASecondGameInTheSameProcessPlaysAsTheFirst) {
    platform::log::setQuiet(true);
    const fs::path report = fs::temp_directory_path() / ("tamborly-second-game-" + std::to_string(::getpid()) + ".json");
    const std::string first = playLevelOne(report);
    const std::string second = playLevelOne(report);
    fs::remove(report);
    ASSERT_TRUE(nlohmann::json::parse(first).at("levels").at(0).at("won").get<bool>()) << first;
    EXPECT_EQ(second, first) << "the second game differs: some game-wide state was not reset";
}

}  // namespace
