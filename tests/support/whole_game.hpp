// whole_game.hpp - a whole game in a test: a headless, seeded run on a progress file that keeps
// nothing, its clock run on frame by frame, and a finger's tap where a player would find a thing.
#pragma once

#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "bot/Sight.hpp"
#include "platform/input.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace tamborly::testing {

// Straight in `level` when given, else from the splash.
inline app::Options headlessRun(std::optional<int> level = std::nullopt) {
    app::Options options;
    options.headless = true;
    options.store = ":memory:";
    options.seed = 7;
    options.level = level;
    return options;
}

// The game's frames until `s` seconds of its unscaled clock have passed.
inline void runSeconds(app::Game& game, double s) {
    const double end = game.engine().time().unscaledTime + s;
    while (game.engine().time().unscaledTime < end) game.frame();
}

// A finger pressed for a tenth of a second on the object called `name` under `root`, where a
// player would reach it, then `settle` seconds for what it causes. A failure when nothing of
// that name can be tapped.
inline void tapReachable(app::Game& game, std::string_view root, std::string_view name, double settle, int finger = 0) {
    const auto seen = bot::reachable(game.engine(), root, name);
    ASSERT_TRUE(seen) << "nothing called '" << name << "' under '" << root << "' can be tapped";
    using Type = platform::PointerEvent::Type;
    game.engine().input().push({Type::Down, finger, seen->at.x, seen->at.y});
    runSeconds(game, 0.1);
    game.engine().input().push({Type::Up, finger, seen->at.x, seen->at.y});
    runSeconds(game, settle);
}

}  // namespace tamborly::testing
