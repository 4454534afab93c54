// A phone's page turned upright mid-level: the level pauses at once under its pause menu and
// cannot run while the page stands so; turned sideways again it stays paused until RESUME.
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "bot/Sight.hpp"
#include "platform/ui/canvas.hpp"

#include <gtest/gtest.h>

namespace {

class PhoneTurnTest : public ::testing::Test {
protected:
    PhoneTurnTest() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
    }
    static tamborly::app::Options levelTwo() {
        tamborly::app::Options o;
        o.headless = true;
        o.store = ":memory:";
        o.seed = 7;
        o.level = 2;
        return o;
    }
    platform::Engine& engine() { return game.engine(); }
    void seconds(double s) {
        const double end = engine().time().unscaledTime + s;
        while (engine().time().unscaledTime < end) game.frame();
    }
    bool paused() {
        const auto sight = tamborly::bot::lookAtKitchen(engine());
        return sight && !sight->uncovered && engine().time().timeScale == 0;
    }
    void tapResume() {
        const auto resume = tamborly::bot::reachable(engine(), "PauseMenu", "ResumeButton");
        ASSERT_TRUE(resume.has_value());
        using Type = platform::PointerEvent::Type;
        engine().input().push({Type::Down, 1, resume->at.x, resume->at.y});
        seconds(0.1);
        engine().input().push({Type::Up, 1, resume->at.x, resume->at.y});
        seconds(0.5);
    }

    tamborly::app::Game game{levelTwo()};
};

TEST_F(PhoneTurnTest, TurnedUprightTheLevelWaitsUntilATapAfterTurningBack) {
    ASSERT_TRUE(game.start());
    seconds(8);
    ASSERT_FALSE(paused()) << "the level is being played";

    engine().input().setPortrait(true);
    game.frame();
    EXPECT_TRUE(paused()) << "paused at once, under the pause menu";
    tapResume();
    EXPECT_TRUE(paused()) << "no level runs upright";

    engine().input().setPortrait(false);
    seconds(3);
    EXPECT_TRUE(paused()) << "turned back, it still waits";
    tapResume();
    EXPECT_FALSE(paused()) << "a tap on RESUME plays on";
}

}  // namespace
