// Invariants.hpp - what must hold after every frame whatever the player does: checked by the
// monkey and by replays. The navigation stack is never empty once shown, the balance parses
// and is never negative, locks are 0 or 1, stars 0 to 3, equipment within its upgrades, the
// open levels never fewer, and the objects bounded.
#pragma once

#include "platform/engine.hpp"

#include <optional>
#include <string>

namespace tamborly::app {

class Invariants {
public:
    static constexpr std::size_t kMostObjects = 5000;  // a few hundred live in a busy level

    // What broke first, in words; nullopt while everything holds.
    std::optional<std::string> check(platform::Engine& engine);

private:
    std::optional<std::string> checkStore(const platform::SettingsStore& store);
    bool stackShown_ = false;
    int mostLevelsOpen_ = 0;
};

}  // namespace tamborly::app
