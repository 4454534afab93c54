// The level grid: 50 buttons from the stored keys (locks, stars, hand-edited values read as
// the nearest sound one), the scroll towards the highest unlocked level, starting a level.
#include "menus/LevelCompletePanel.hpp"
#include "menus/MainMenuPanel.hpp"
#include "support/error_lines.hpp"
#include "menus/SelectionScreen.hpp"
#include "menus_fixture.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/label.hpp"
#include "state/StoredKeys.hpp"

namespace {

using tamborly::GameState;
using tamborly::SelectionScreen;
namespace keys = tamborly::keys;

// Each test opens the grid through the navigation stack and judges it by picture names on the
// button objects, so it checks what the player sees. Locks and stars that a test wants shown have
// to be in the store before the grid is opened.
class SelectionScreenTest : public tamborly::testing::MenusTest {
protected:
    // Opens the game first, because the push needs a running navigation stack. The panel pointer
    // is dereferenced without a check, so the push has to have produced a SelectionScreen. Tests
    // call this repeatedly; use the reference only until the next call.
    SelectionScreen& openGrid() {
        open();
        push(GameState::SelectionScene);
        return *panel<SelectionScreen>(GameState::SelectionScene);
    }
    // Levels count from 1 and gridITems from 0, so level 50 is gridITems[49]. A level outside 1 to
    // 50 would index out of range, as nothing checks it here.
    static platform::SceneObject& button(SelectionScreen& grid, int level) { return *grid.gridITems[level - 1]; }
    // The star places are the children of the button's child 4. Each comparison adds 1 or 0, so
    // the result is the number of filled stars.
    static int filledStars(SelectionScreen& grid, int level) {
        int filled = 0;
        for (auto* place : button(grid, level).child(4)->children()) filled += pictureOf(place) == "level_star_filled";
        return filled;
    }
    // Reads the button's own picture and not the stored key, so it shows how the screen understood
    // an odd stored value.
    static bool unlocked(SelectionScreen& grid, int level) { return pictureOf(&button(grid, level)) == "level_button_enabled"; }
};

TEST_F(SelectionScreenTest, FirstRunBuildsFiftyButtonsWithOnlyLevelOneOpen) {
    SelectionScreen& grid = openGrid();
    ASSERT_EQ(grid.gridITems.size(), 50u);
    // Twelve rows of four hold 48 buttons, so the remaining two need a thirteenth row.
    EXPECT_EQ(grid.rows, 13);
    EXPECT_EQ(grid.table->childCount(), 13u);
    EXPECT_EQ(grid.table->child(12)->childCount(), 2u);
    for (int level = 1; level <= 50; ++level) {
        platform::SceneObject& b = button(grid, level);
        EXPECT_EQ(b.tag, std::to_string(level));
        EXPECT_EQ(b.child(2)->getComponent<platform::ui::Label>()->text, std::to_string(level));
        EXPECT_FLOAT_EQ(b.localScale.x, 0.8f);
        EXPECT_EQ(unlocked(grid, level), level == 1) << level;
        EXPECT_EQ(pictureOf(b.child(0)), level == 1 ? "level_play_enabled" : "level_play_disabled");
        EXPECT_EQ(filledStars(grid, level), 0);
        const int index = level - 1;
        // The keys count from 0: level 1 is index 0, the one lock status expected to be 1.
        EXPECT_EQ(store().getInt(keys::LevelLockStatus(index)), level == 1 ? 1 : 0);
        // hasKey tells a key that was written from one that merely reads as a default.
        EXPECT_TRUE(store().hasKey(keys::LevelCompleted(index)));
        EXPECT_TRUE(store().hasKey(keys::LevelNumberofStars(index)));
    }
    EXPECT_EQ(grid.itemNumber, 0);
    EXPECT_FLOAT_EQ(grid.slider->value(), 0) << "the slider keeps its scene value";
    EXPECT_EQ(grid.totalEarnedLabel->text, "500");
}

TEST_F(SelectionScreenTest, TheSliderMovesTowardsTheHighestUnlockedLevel) {
    tamborly::testing::expectErrorLine("coin balance '' under");  // the cases store locks alone, no balance
    struct Case {
        int highestUnlocked;  // levels 1 to this are open
        int itemNumber;
        float slider;
    };
    for (const Case& c : {Case{2, 1, 0}, Case{8, 7, 0}, Case{9, 8, 0.18f}, Case{16, 15, 0.18f}, Case{17, 16, 0.365f},
                          Case{33, 32, 0.55f}, Case{34, 33, 0.726f}, Case{40, 39, 0.726f}, Case{41, 40, 0.908f},
                          Case{48, 47, 0.908f}, Case{49, 48, 1}, Case{51, 50, 1}}) {
        SCOPED_TRACE(c.highestUnlocked);
        store().deleteAll();
        for (int index = 0; index < c.highestUnlocked; ++index) store().setInt(keys::LevelLockStatus(index), 1);
        SelectionScreen& grid = openGrid();
        EXPECT_EQ(grid.itemNumber, c.itemNumber);
        EXPECT_FLOAT_EQ(grid.slider->value(), c.slider);
        // The content follows: the rows rise by the slider's share of the scroll travel.
        EXPECT_NEAR(grid.table->localPosition.y, 175 + c.slider * 1200, 0.01);
    }
}

TEST_F(SelectionScreenTest, StoredLocksAndStarsHandEditedOrNotShowASoundValue) {
    tamborly::testing::expectErrorLine("outside 0..");
    tamborly::testing::expectErrorLine("holds a text but is read as an integer");
    struct Case {
        int level;
        int lock;  // 0 unlocked... as stored; text when `lockText` is set
        const char* lockText;
        int stars;
        bool unlocked;
        int filled;
    };
    const Case cases[] = {
        {2, 1, nullptr, 2, true, 2},   {3, 1, nullptr, 3, true, 3},  {4, 0, nullptr, 3, false, 0},  // stars of a locked level hidden
        {5, 1, nullptr, 7, true, 3},   {6, 1, nullptr, -4, true, 0}, {7, 7, nullptr, 1, true, 1},
        {8, -2, nullptr, 2, false, 0}, {9, 0, "open", 2, false, 0},
    };
    for (const Case& c : cases) {
        if (c.lockText) {
            store().setString(keys::LevelLockStatus(c.level - 1), c.lockText);
        } else {
            store().setInt(keys::LevelLockStatus(c.level - 1), c.lock);
        }
        store().setInt(keys::LevelNumberofStars(c.level - 1), c.stars);
    }
    SelectionScreen& grid = openGrid();
    for (const Case& c : cases) {
        EXPECT_EQ(unlocked(grid, c.level), c.unlocked) << "level " << c.level;
        EXPECT_EQ(filledStars(grid, c.level), c.filled) << "level " << c.level;
    }
    EXPECT_EQ(log.count("'Level4NumberofStars' holds 7"), 1u) << "logged once, though read twice";
    EXPECT_EQ(log.count("'Level6LockStatus' holds 7"), 1u);
    EXPECT_EQ(log.count("'Level8LockStatus'"), 1u) << "text is reported by the store, once";

    tap(button(grid, 7));  // a lock status of 7 reads as open: the tap starts it
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
    EXPECT_EQ(manager().currentLevel, 7);
}

TEST_F(SelectionScreenTest, TappingALockedLevelShakesItAndClicksButStartsNothing) {
    SelectionScreen& grid = openGrid();
    manager().currentLevel = 0;
    const platform::Vec3 rest = button(grid, 2).localPosition;
    tap(button(grid, 2));
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::SelectionScene);
    EXPECT_EQ(manager().currentLevel, 0);
    EXPECT_NE(button(grid, 2).localPosition.x, rest.x) << "the tile shakes";
    EXPECT_TRUE(playing("sounds/tap.ogg")) << "and clicks";
    const platform::SceneObject* line = find("LockedHint", &grid.object());
    ASSERT_NE(line, nullptr) << "and says why";
    EXPECT_EQ(grid.lockedHint->text, "Win level 1 first");
    runner.runFor(1);
    EXPECT_EQ(button(grid, 2).localPosition, rest) << "and comes to rest where it was";
    EXPECT_FLOAT_EQ(button(grid, 2).localScale.x, 0.8f);
    runner.runFor(SelectionScreen::kLockedHintSeconds);
    EXPECT_EQ(find("LockedHint", &grid.object()), nullptr) << "the line goes after a moment";
}

// The nearest level below the locked one that is open is the one to win.
TEST_F(SelectionScreenTest, ALockedTileNamesTheLevelToWinFirst) {
    for (int index = 0; index < 3; ++index) store().setInt(keys::LevelLockStatus(index), 1);  // levels 1 to 3 open
    SelectionScreen& grid = openGrid();
    for (const auto& [locked, line] : {std::pair{4, "Win level 3 first"}, std::pair{9, "Win level 3 first"}}) {
        tap(button(grid, locked));
        EXPECT_EQ(grid.lockedHint->text, line) << locked;
        EXPECT_NE(find("LockedHint", &grid.object()), nullptr);
    }
}

// A finger scrolls the grid: a drag moves the rows with it and opens no tile, a quick swipe
// flings on and eases out, and the mouse wheel scrolls too; a tap still opens a tile.
TEST_F(SelectionScreenTest, TheGridFollowsTheFingerFlingsAndTurnsWithTheWheel) {
    SelectionScreen& grid = openGrid();
    const auto& view = *grid.object().findChild("ScrollView")->getComponent<platform::ui::ScrollView>();
    const platform::Vec3 tile = platform::ui::worldToCanvas(button(grid, 1).worldPosition());
    const float rowsAt = grid.table->localPosition.y;

    // A slow drag from the unlocked level 1 tile, 200 px up at a hand's pace, held still a moment.
    runner.touchDown(tile.x, tile.y);
    step();
    for (int i = 1; i <= 40; ++i) {
        runner.touchMove(tile.x, tile.y + 5.0f * static_cast<float>(i));
        step();
    }
    step(20);
    EXPECT_NEAR(grid.table->localPosition.y - rowsAt, 200, 0.5) << "the rows stay under the finger";
    runner.touchUp(tile.x, tile.y + 200);
    step(2);
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::SelectionScene) << "a drag opens no tile";
    EXPECT_FALSE(view.flinging()) << "a finger held still lets go without a fling";
    EXPECT_NEAR(grid.slider->value(), 200.0f / 1200.0f, 0.001) << "the slider's knob follows";

    // A swipe: 150 px up in 6 frames, let go while moving.
    const float before = grid.table->localPosition.y;
    runner.drag(0, -100, 0, 50, 6);
    step();
    const float atRelease = grid.table->localPosition.y;
    EXPECT_TRUE(view.flinging());
    runner.runFor(0.3);
    const float after03 = grid.table->localPosition.y;
    runner.runFor(0.3);
    const float after06 = grid.table->localPosition.y;
    runner.runFor(2);
    EXPECT_GT(after03 - atRelease, 60) << "it flings on";
    EXPECT_LT(after06 - after03, after03 - atRelease) << "easing out";
    EXPECT_FALSE(view.flinging()) << "and comes to rest";
    EXPECT_GT(grid.table->localPosition.y - before, 150);

    // The wheel: two notches down scroll further on, one up back by one.
    const float beforeWheel = grid.table->localPosition.y;
    runner.wheel(0, 0, -2);
    step();
    EXPECT_NEAR(grid.table->localPosition.y - beforeWheel, 2 * platform::ui::ScrollView::kWheelStep, 0.5);
    runner.wheel(0, 0, 1);
    step();
    EXPECT_NEAR(grid.table->localPosition.y - beforeWheel, platform::ui::ScrollView::kWheelStep, 0.5);
    runner.wheel(0, 0, 100);
    step();
    EXPECT_FLOAT_EQ(grid.slider->value(), 0) << "never past the start";

    tap(button(grid, 1));
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay) << "a tap still opens a tile";
}

// After a win the next arrow (the grid's and the main menu's level) goes on to the next level;
// after a loss it offers the same level again.
TEST_F(SelectionScreenTest, AfterAWinTheNextArrowGoesToTheNextLevelAfterALossTheSame) {
    for (int index = 0; index < 3; ++index) store().setInt(keys::LevelLockStatus(index), 1);
    for (const auto& [won, next] : {std::pair{true, 4}, std::pair{false, 3}}) {
        SCOPED_TRACE(won ? "won" : "lost");
        SelectionScreen& grid = openGrid();
        tap(button(grid, 3));
        ASSERT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
        manager().levelWin = won;
        manager().gameOver = true;
        push(GameState::LevelComplete);
        tap("NextButton", &panel<tamborly::LevelCompletePanel>(GameState::LevelComplete)->object());
        runner.runUntil([&] { return navigation().NavigationStackPeek() == GameState::SelectionScene; }, 2);
        step(2);
        navigation().PopMenuToState(GameState::MainMenu);
        step(2);
        EXPECT_EQ(panel<tamborly::MainMenuPanel>(GameState::MainMenu)->levelLabel->text, "LEVEL " + std::to_string(next)) << "the menu's badge";
        push(GameState::SelectionScene);
        tap("NextButton", &panel<SelectionScreen>(GameState::SelectionScene)->object());
        EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
        EXPECT_EQ(manager().currentLevel, next);
        if (won) store().setInt(keys::LevelLockStatus(3), 0);  // the next case starts from level 3 open only
    }
}

TEST_F(SelectionScreenTest, ButtonsStartALevelOrGoBackToTheMainMenu) {
    struct Case {
        const char* button;
        int levelBefore;
        GameState top;
        int levelAfter;
    };
    for (const Case& c : {Case{"NextButton", 0, GameState::GamePlay, 1},  // nothing chosen yet: level 1
                          Case{"NextButton", 6, GameState::GamePlay, 6}, Case{"HomeButton", 3, GameState::MainMenu, 3},
                          Case{"CloseButton", 3, GameState::MainMenu, 3}}) {
        SCOPED_TRACE(c.button);
        // Opened anew for each case, because the tap before it left the grid for the game or the
        // main menu.
        SelectionScreen& grid = openGrid();
        // Set after opening and just before the tap, so the tap starts from exactly this level.
        manager().currentLevel = c.levelBefore;
        tap(c.button, &grid.object());
        EXPECT_EQ(navigation().NavigationStackPeek(), c.top);
        EXPECT_EQ(manager().currentLevel, c.levelAfter);
    }
    SelectionScreen& grid = openGrid();
    tap(button(grid, 1));
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
    EXPECT_EQ(manager().currentLevel, 1);
}

}  // namespace
