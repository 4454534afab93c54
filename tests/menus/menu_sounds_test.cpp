// What the menus sound like, tapped as a player taps them: a button that moves on, one that
// goes back, a popup opening, the daily bonus.
#include "menus_fixture.hpp"

#include <functional>

namespace {

using tamborly::GameState;

// Checks which clip each menu move plays. Every row of one table brings the game to a screen, taps
// a named button on a named panel and looks for the clip among the sound manager's one-shots.
// Moving on, going back and opening a popup each have a shared clip, while the daily bonus has its
// own.
class MenuSoundsTest : public tamborly::testing::MenusTest {
protected:
    void play() { playLevel(1); }
};

TEST_F(MenuSoundsTest, EachMoveIsHeardWithItsOwnClip) {
    struct Case {
        const char* move;
        // Starts with open(), directly or through playLevel, so each row sets out from the main
        // menu whatever the last one left open.
        std::function<void()> setUp;
        const char* button;
        // Needed because names repeat: both the store and the upgrades have a CloseButton.
        const char* within;  // the panel the button is on
        const char* clip;
    };
    const Case cases[] = {
        {"Play moves on", [&] { open(); }, "PlayButton", "MainMenuPanel", "sounds/forward.ogg"},
        {"a level's tile moves on", [&] { open(); push(GameState::SelectionScene); }, "GridButton", "SelectionScreen", "sounds/forward.ogg"},
        {"the grid's next moves on", [&] { open(); push(GameState::SelectionScene); }, "NextButton", "SelectionScreen", "sounds/forward.ogg"},
        {"the grid's home goes back", [&] { open(); push(GameState::SelectionScene); }, "HomeButton", "SelectionScreen", "sounds/back.ogg"},
        {"the store opens", [&] { open(); }, "StoreButton", "MainMenuPanel", "sounds/popup.ogg"},
        {"the store closes", [&] { open(); push(GameState::Store); }, "CloseButton", "Store", "sounds/back.ogg"},
        {"rate-us opens", [&] { open(); }, "FeedbackButton", "MainMenuPanel", "sounds/popup.ogg"},
        {"the daily bonus opens", [&] { open(); }, "DailyBonusButton", "MainMenuPanel", "sounds/bonus.ogg"},
        {"the upgrades open over a level", [&] { play(); }, "UpgradesButton", "GamePlay", "sounds/popup.ogg"},
        {"the upgrades close", [&] { play(); push(GameState::unlockKitchenItems); }, "CloseButton", "kitchenPanel", "sounds/back.ogg"},
        {"the pause menu opens", [&] { play(); }, "PauseButton", "GamePlay", "sounds/popup.ogg"},
        {"the options open", [&] { play(); tap("PauseButton"); }, "OptionButton", "PauseMenu", "sounds/popup.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        c.setUp();
        runner.runFor(1);  // what opening the screen played has ended
        // The clip must be silent before the tap, or hearing it afterwards would prove nothing.
        ASSERT_FALSE(playing(c.clip));
        tap(c.button, find(c.within));
        EXPECT_TRUE(playing(c.clip));
        // The upgrades and the pause menu freeze game time over a level; it is set running again
        // for the next row.
        engine.setTimeScale(1);
    }
}

}  // namespace
