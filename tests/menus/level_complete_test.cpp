// The results: title, numbers, stars, the unlock on a win, and the balance credited once per
// level end, won or lost; its buttons back to the grid, a restart and the main menu.
#include "support/error_lines.hpp"
#include "platform/ui/widget.hpp"
#include "audio/SoundManager.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "menus/SelectionScreen.hpp"
#include "held_store.hpp"
#include "menus_fixture.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>
#include <string>

namespace {

using tamborly::GameState;
using tamborly::LevelCompletePanel;
namespace keys = tamborly::keys;

// Ends levels with chosen numbers and checks what the results panel shows, stores and leads to. A
// test walks from the main menu over the grid into a level, puts the outcome into the game
// manager, then pushes the results, which read it as they start. The balance and the unlocks are
// read back from the settings store, and the navigation stack tells where a button went.
class LevelCompleteTest : public tamborly::testing::MenusTest {
protected:
    // Filled by position: {3, true, 70, 15, 9, 1, 3} is level 3 won with 70 coins, 15 tips, 9
    // customers served, 1 lost and 3 stars.
    struct Result {
        int level;
        bool won;
        int coins, tips, served, lost, stars;
    };

    // The player chose `level` on the grid, played it, and the level ended with `result`.
    LevelCompletePanel& endLevel(const Result& result) {
        open();
        push(GameState::SelectionScene);
        // Set before the level is pushed, so that the level starts with its number already chosen.
        manager().currentLevel = result.level;
        push(GameState::GamePlay);
        return showResults(result);
    }
    // Ends the level that is already running, so a test can go on after a restart without walking
    // through the menus again. It does not apply result.level: the number stays what the manager
    // holds.
    LevelCompletePanel& showResults(const Result& result) {
        // The whole outcome must be in the manager before the push, since push also runs the
        // frames in which the panel starts.
        manager().levelWin = result.won;
        manager().coinsEarned = result.coins;
        manager().tipsEarned = result.tips;
        manager().customerServed = result.served;
        manager().customerLost = result.lost;
        manager().starsCount = result.stars;
        push(GameState::LevelComplete);
        return *panel<LevelCompletePanel>(GameState::LevelComplete);
    }
    std::string balance() { return store().getString(keys::TotalPlayerCoins); }
};

// Coins and tips are added up and credited: 70 + 15 gives 85, and 500 becomes 585. In the last
// case 2147483600 + 100 would pass the largest 32-bit integer, so the total stays at 2147483647.
TEST_F(LevelCompleteTest, ShowsTheLevelCreditsTheBalanceAndUnlocksOnlyOnAWin) {
    struct Case {
        const char* storedBalance;
        Result result;
        const char* title;
        const char* earnedNow;
        const char* total;
        int filledStars;
        bool particles;
    };
    const Case cases[] = {
        {"500", {3, true, 70, 15, 9, 1, 3}, "LEVEL 3 COMPLETED", "85", "585", 3, true},
        {"500", {1, false, 30, 5, 4, 6, 2}, "LEVEL 1 FAILED", "35", "535", 2, false},  // a loss credits too
        {"120", {50, true, 540, 0, 59, 0, 1}, "LEVEL 50 COMPLETED", "540", "660", 1, true},
        {"7", {2, false, 0, 0, 0, 11, 0}, "LEVEL 2 FAILED", "0", "7", 0, false},
        {"2147483600", {4, true, 90, 10, 12, 1, 3}, "LEVEL 4 COMPLETED", "100", "2147483647", 3, true},  // stops at the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The cases share one store. Without this the unlock from winning level 3 in the first
        // case would still be there when level 2 is lost, and the check on the following key would
        // fail.
        store().deleteAll();
        store().setString(keys::TotalPlayerCoins, c.storedBalance);
        LevelCompletePanel& results = endLevel(c.result);
        EXPECT_EQ(results.levelTextLabel->text, c.title);
        EXPECT_EQ(results.coinsEarnedLabel->text, std::to_string(c.result.coins));
        EXPECT_EQ(results.tipsEarnedLabel->text, std::to_string(c.result.tips));
        EXPECT_EQ(results.customerServedLabel->text, std::to_string(c.result.served));
        EXPECT_EQ(results.customerLostLabel->text, std::to_string(c.result.lost));
        EXPECT_EQ(results.earnedNowLabel->text, c.earnedNow);
        EXPECT_EQ(results.totalEarnedLabel->text, c.total);
        EXPECT_EQ(balance(), c.total);
        // Stars fill from the left: with two earned, indexes 0 and 1 are filled and 2 is empty.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pictureOf(results.stars[i].get()), i < c.filledStars ? "star_big_filled" : "star_big_empty") << "star " << i;
        }
        EXPECT_EQ(results.particles->activeSelf(), c.particles);
        // "Level" + level number is the key of the level after it.
        EXPECT_EQ(store().getInt(keys::LevelLockStatus(c.result.level)), c.result.won ? 1 : 0);
        EXPECT_EQ(store().getInt(keys::LevelLockStatus(c.result.level + 1)), 0) << "one level only";
    }
}

// Three stars, as they stand once shown, stay clear of the numbers under them and of the title.
TEST_F(LevelCompleteTest, TheStarsStandClearOfTheTitleAndTheRows) {
    LevelCompletePanel& results = endLevel({3, true, 110, 20, 9, 0, 3});
    step(120);  // the stars have come in
    const auto span = [](const platform::SceneObject& o, float height) {
        const float half = height * o.worldScale().y / 2;
        return std::pair{o.worldPosition().y - half, o.worldPosition().y + half};
    };
    const auto& firstRow = results.coinsEarnedLabel->object();
    const auto& title = results.levelTextLabel->object();
    const float rowTop = span(firstRow, results.coinsEarnedLabel->boxHeight).second;
    const float titleBottom = span(title, results.levelTextLabel->boxHeight).first;
    for (std::size_t i = 0; i < results.stars.size(); ++i) {
        const auto& star = *results.stars[i].get();
        const auto [bottom, top] = span(star, star.getComponent<platform::ui::Widget>()->height);
        EXPECT_GT(bottom, rowTop) << "star " << i << " over the first row";
        EXPECT_LT(top, titleBottom) << "star " << i << " over the title";
    }
}

// Each count of stars is heard: its own clip, the third star's included.
TEST_F(LevelCompleteTest, EveryCountOfStarsPlaysItsOwnClip) {
    for (int stars = 1; stars <= 3; ++stars) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        store().setString(keys::TotalPlayerCoins, "500");
        endLevel({2, true, 70, 10, 9, 0, stars});
        tamborly::SoundManager* sound = tamborly::SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        ASSERT_EQ(sound->starsSound.size(), 3u);
        const auto playing = sound->oneShotAudioSource->oneShotsPlaying();
        EXPECT_NE(std::find(playing.begin(), playing.end(), sound->starsSound[static_cast<std::size_t>(stars - 1)]), playing.end());
        for (int other = 1; other <= 3; ++other) {
            if (other == stars) continue;
            EXPECT_EQ(std::find(playing.begin(), playing.end(), sound->starsSound[static_cast<std::size_t>(other - 1)]), playing.end()) << other;
        }
        step(240);  // the clips end
    }
}

// The results say why: a loss what was needed against what was earned and what cost most, a
// win what earned its stars (and what held back a star).
TEST_F(LevelCompleteTest, TheResultsSayWhatWasNeededWhatWasEarnedAndWhatCostMost) {
    struct Case {
        Result result;
        int goal, binned, leftWaiting;
        const char* verdict;
        const char* cost;
        float secondsLeft = 0;
    };
    const Case cases[] = {
        {{1, false, 45, 15, 6, 3, 1}, 50, 1, 0, "Needed 50 coins, earned 45 (tips don't count)", "Cost most: 3 customers walked out"},
        {{1, false, 40, 0, 5, 1, 1}, 50, 4, 0, "Needed 50 coins, earned 40 (tips don't count)", "Cost most: 4 items in the bin"},
        {{2, false, 30, 0, 3, 1, 1}, 60, 0, 2, "Needed 60 coins, earned 30 (tips don't count)", "Cost most: the clock, 2 still waiting"},
        {{2, false, 20, 0, 2, 0, 0}, 60, 0, 0, "Needed 60 coins, earned 20 (tips don't count)", "Cost most: the clock, serve faster"},
        {{3, true, 110, 20, 9, 0, 3}, 70, 0, 0, "Earned 110 of the 70 coins needed: 3 stars", ""},
        {{3, true, 75, 10, 8, 1, 1}, 70, 0, 0, "Earned 75 of the 70 coins needed: 1 star", "Cost most: 1 customer walked out"},
        // Ended by its count with time left: those still waiting came beyond the count.
        {{1, true, 100, 15, 10, 0, 2}, 50, 0, 3, "Earned 100 of the 50 coins needed: 2 stars", "Cost most: the clock, serve faster", 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        open();
        push(GameState::SelectionScene);
        manager().currentLevel = c.result.level;
        push(GameState::GamePlay);
        manager().goalCoins = c.goal;
        manager().itemsBinned = c.binned;
        manager().customersLeftWaiting = c.leftWaiting;
        manager().secondsLeft = c.secondsLeft;
        LevelCompletePanel& results = showResults(c.result);
        EXPECT_EQ(results.verdictLabel->text, c.verdict);
        EXPECT_EQ(results.costLabel->text, c.cost);
        EXPECT_EQ(results.leftWaitingLabel->text, std::to_string(c.leftWaiting));
    }
}

TEST_F(LevelCompleteTest, ABalanceThatDoesNotParseCountsAsNothingAndIsLoggedOnce) {
    tamborly::testing::expectErrorLine("is not a number of coins");
    store().setString(keys::TotalPlayerCoins, "12x");
    LevelCompletePanel& results = endLevel({1, true, 60, 10, 10, 0, 2});
    EXPECT_EQ(results.totalEarnedLabel->text, "70");
    EXPECT_EQ(balance(), "70");
    EXPECT_EQ(log.count("coin balance '12x'"), 1u);
}

// The credit belongs to the end of a level, not to the showing of the panel. The loss adds 40 + 10
// to a starting 500.
TEST_F(LevelCompleteTest, ALevelEndCreditsOnceWhateverShowsTheResultsAgain) {
    endLevel({2, false, 40, 10, 8, 3, 1});
    EXPECT_EQ(balance(), "550");

    runner.pressBack();  // not during play: no pause menu that could restart the results
    step(2);
    EXPECT_FALSE(find("PauseMenu"));
    EXPECT_EQ(engine.time().timeScale, 1);

    navigation().PopMenuToState(GameState::LevelComplete);  // the same results made again
    step(2);
    // Stops the test here if the panel was not made again, as the lines below dereference it.
    ASSERT_NE(panel<LevelCompletePanel>(GameState::LevelComplete), nullptr);
    EXPECT_EQ(balance(), "550");
    EXPECT_EQ(panel<LevelCompletePanel>(GameState::LevelComplete)->totalEarnedLabel->text, "550");

    tap("RestartButton", &panel<LevelCompletePanel>(GameState::LevelComplete)->object());
    // The numbers are the same as before on purpose: a second level end must credit 50 again even
    // when its result looks identical.
    showResults({2, false, 40, 10, 8, 3, 1});  // the restarted level's own end
    EXPECT_EQ(balance(), "600");
}

TEST_F(LevelCompleteTest, ButtonsLeadToTheGridARestartOrTheMainMenu) {
    // Looks the panel up at each use, because the results are closed and made again several times
    // in this test.
    auto resultsPanel = [&] { return &panel<LevelCompletePanel>(GameState::LevelComplete)->object(); };
    endLevel({4, true, 90, 10, 12, 1, 2});
    const auto* firstLevel = panel<tamborly::BasePanel>(GameState::GamePlay);
    tap("RestartButton", resultsPanel());
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
    EXPECT_NE(panel<tamborly::BasePanel>(GameState::GamePlay), firstLevel) << "the level starts over";
    EXPECT_EQ(manager().currentLevel, 4);
    EXPECT_EQ(panel<LevelCompletePanel>(GameState::LevelComplete), nullptr);

    showResults({4, true, 90, 10, 12, 1, 2});
    // Freezes the clock so that the later check for 1 proves the button sets it running.
    engine.setTimeScale(0);
    tap("NextButton", resultsPanel());
    // Both the results and the level under them have left the stack.
    EXPECT_EQ(navigation().navigationStack, (std::vector<GameState>{GameState::MainMenu, GameState::SelectionScene}));
    EXPECT_EQ(engine.time().timeScale, 1);
    auto* grid = panel<tamborly::SelectionScreen>(GameState::SelectionScene);
    ASSERT_NE(grid, nullptr);
    // The grid counts from 0, so index 4 is level 5, which the win at level 4 has just unlocked.
    EXPECT_EQ(pictureOf(grid->gridITems[4].get()), "level_button_enabled") << "level 5 is open now";
    EXPECT_EQ(pictureOf(grid->gridITems[4]->child(4)->child(0)), "level_star_empty");

    // Index 3 starts level 4 again from the grid, giving the next results a level to end.
    tap(*grid->gridITems[3]);
    showResults({4, false, 20, 0, 3, 9, 0});
    tap("MainMenuButton", resultsPanel());
    EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu});
}

// Two buttons tapped in one frame, before the advert between the results and the way out has
// closed: the first one chosen is the way out, the second does nothing.
TEST_F(LevelCompleteTest, OneWayOutPerResults) {
    LevelCompletePanel& results = endLevel({4, true, 90, 10, 12, 1, 2});
    platform::SceneObject* next = find("NextButton", &results.object());
    platform::SceneObject* menu = find("MainMenuButton", &results.object());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(menu, nullptr);
    results.onClickNextButton(*next);
    results.onClickMainMenuButton(*menu);
    step(3);
    EXPECT_EQ(navigation().navigationStack, (std::vector<GameState>{GameState::MainMenu, GameState::SelectionScene}));
}

// A level end whose progress cannot be committed (another program holds the file) says so in one
// line, which stays as it is while the store retries each second and turns to saved once a retry
// lands; a level end saved at once says nothing.
TEST_F(LevelCompleteTest, ProgressNotSavedYetIsSaidInOneLineUntilItLands) {
    tamborly::testing::HeldStore file(engine);
    EXPECT_EQ(endLevel({3, true, 70, 15, 9, 1, 3}).saveLabel->text, "");

    file.hold();
    LevelCompletePanel& results = endLevel({4, true, 90, 10, 12, 1, 2});
    EXPECT_EQ(results.saveLabel->text, "Your progress is not saved yet; trying again");
    step(200);  // retried each second meanwhile
    EXPECT_EQ(results.saveLabel->text, "Your progress is not saved yet; trying again");
    EXPECT_EQ(log.count("progress not saved yet"), 1u);
    EXPECT_EQ(log.count("progress saved"), 1u) << "level 3's only";

    file.release();
    step(70);
    EXPECT_EQ(results.saveLabel->text, "Your progress is saved.");
    EXPECT_EQ(file.inFile(keys::LevelLockStatus(4)), 1) << "level 5 is open in the file";
}

}  // namespace
