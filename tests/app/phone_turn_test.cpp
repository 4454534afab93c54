// A phone's page turned upright mid-level: the level pauses at once under its pause menu and
// cannot run while the page stands so; turned sideways again it stays paused until RESUME.
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "bot/Sight.hpp"
#include "platform/ui/canvas.hpp"
#include "support/whole_game.hpp"

#include <gtest/gtest.h>

namespace {

class PhoneTurnTest : public ::testing::Test {
protected:
    PhoneTurnTest() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
    }
    platform::Engine& engine() { return game.engine(); }
    void seconds(double s) { tamborly::testing::runSeconds(game, s); }
    bool paused() {
        const auto sight = tamborly::bot::lookAtKitchen(engine());
        return sight && !sight->uncovered && engine().time().timeScale == 0;
    }
    void tapResume() { tamborly::testing::tapReachable(game, "PauseMenu", "ResumeButton", 0.5, 1); }

    tamborly::app::Game game{tamborly::testing::headlessRun(2)};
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
