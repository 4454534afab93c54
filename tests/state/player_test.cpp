// The player record: first-start set-up, the score and its refused deductions, the daily
// window across 24 hours (and a stored start that does not parse), and initArray.
#include "app/GameWideState.hpp"
#include "platform/device_clock.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"
#include "state/Player.hpp"
#include "support/engine_fixture.hpp"

#include <any>
#include <chrono>

namespace {

using platform::DeviceClock;
using tamborly::BaseItem;
using tamborly::Player;
using tamborly::testing::EngineTest;
using namespace std::chrono_literals;

// Pins the device clock to one moment, so the daily window can be checked to the second. The pin
// is static and would leak into later tests, hence the destructor lifts it.
class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        tamborly::app::resetGameWideState();
        now = *DeviceClock::parse("2024-05-02 08:00:00");
        DeviceClock::pin(now);
    }
    ~PlayerTest() override { DeviceClock::pin(std::nullopt); }

    // Settling lets the new player start, which is when it reads the store; stored values must
    // therefore be in place before this call.
    Player& createPlayer() {
        Player& player = engine.createObject("Player").addComponent<Player>();
        engine.settle();
        return player;
    }
    platform::SettingsStore& store() { return engine.store(); }

    DeviceClock::TimePoint now;
};

TEST_F(PlayerTest, FirstStartStoresAZeroScoreAndStartsTheWindowNow) {
    Player& player = createPlayer();
    EXPECT_EQ(store().getString("IsPlayerScoreSet"), "True");
    // Checked apart from the score, because a score of 0 alone would not show that the key was
    // written.
    EXPECT_TRUE(store().hasKey("PlayerScore"));
    EXPECT_EQ(player.GetPlayerScore(), 0);
    EXPECT_EQ(store().getString("VAOpened"), "2024-05-02 08:00:00");
    EXPECT_EQ(store().getInt("VAIndex"), 2);
}

TEST_F(PlayerTest, TheStoredScoreIsLoadedAndChangesAreWrittenThrough) {
    store().setString("IsPlayerScoreSet", "True");
    store().setInt("PlayerScore", 42);
    Player& player = createPlayer();
    EXPECT_EQ(player.score, 42);
    // Update adds to the score while Set replaces it: 42 + 8 gives 50, and setting 5 then leaves
    // 5, not 55.
    player.UpdatePlayerScore(8);
    EXPECT_EQ(player.GetPlayerScore(), 50);
    player.SetPlayerScore(5);
    EXPECT_EQ(player.GetPlayerScore(), 5);
}

// A deduction is made in full or not at all: 5 - 5 succeeds and leaves 0, but 4 - 5 returns false
// and leaves 4 rather than stopping at 0. The field and the stored score must agree either way.
TEST_F(PlayerTest, ADeductionBelowZeroIsRefused) {
    struct Case {
        int score, deduct;
        bool done;
        int left;
    };
    const Case cases[] = {{5, 5, true, 0}, {4, 5, false, 4}, {10, 3, true, 7}, {0, 1, false, 0}};
    Player& player = createPlayer();
    for (const Case& c : cases) {
        player.SetPlayerScore(c.score);
        EXPECT_EQ(player.DeductPlayerCoins(c.deduct), c.done) << c.score << " - " << c.deduct;
        EXPECT_EQ(player.score, c.left);
        EXPECT_EQ(player.GetPlayerScore(), c.left);
    }
}

// Elapsed time decides, not the calendar date: 23:30 yesterday is only 8.5 hours back and keeps
// its window, while exactly 24 hours renews it. A start two hours ahead of the pinned clock is
// kept too, but one that cannot be parsed or held is replaced by now.
TEST_F(PlayerTest, AWindowIsRenewedOnlyOnceAWholeDayHasPassed) {
    struct Case {
        const char* stored;  // "VAOpened" before the start
        bool renewed;
    };
    const Case cases[] = {
        {"2024-05-01 08:01:00", false},  // 23 h 59 min ago
        {"2024-05-01 08:00:00", true},   // 24 h ago
        {"2024-04-29 10:00:00", true},   // days ago
        {"2024-05-01 23:30:00", false},  // yesterday's date, 8 h 30 min ago
        {"2024-05-02 10:00:00", false},  // the clock was set back
        {"05/01/2024 8:00 AM", true},    // written with another pattern: a window starts now
        {"", true},
        {" 5", true},                    // hand-edited: years the clock cannot hold start a window now
        {"9999-12-31 23:59:59", true},
        {"1601-01-01 00:00:00", true},
    };
    for (const Case& c : cases) {
        store().setString("IsPlayerScoreSet", "True");
        store().setString("VAOpened", c.stored);
        // A start value other than 2 makes a renewal visible, as renewing sets the index to 2.
        store().setInt("VAIndex", 0);
        Player& player = createPlayer();
        EXPECT_EQ(store().getString("VAOpened"), c.renewed ? "2024-05-02 08:00:00" : c.stored) << c.stored;
        EXPECT_EQ(store().getInt("VAIndex"), c.renewed ? 2 : 0) << c.stored;
        // The player goes before the next case, so each case has a fresh start reading its own
        // stored values.
        engine.destroy(player.object());
        step();
    }
}

TEST_F(PlayerTest, InitArrayCopiesBaseItemsAndKeepsTheArrayOnAForeignElement) {
    tamborly::testing::expectErrorLine("is not a BaseItem");
    std::vector<BaseItem> items{BaseItem("old", "Old", "coin", false, false, 1)};
    const std::vector<std::any> list{BaseItem("pan", "Pan", "pan_patty", false, false, 300), BaseItem("xp", "Xp", "xp_badge", false, true, 50)};
    // A null on either side leaves the items as they were.
    Player::initArray(nullptr, &list);
    Player::initArray(&items, nullptr);
    ASSERT_EQ(items.size(), 1u);

    // The list replaces the old contents instead of being appended, so "old" is gone and two items
    // remain.
    Player::initArray(&items, &list);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "pan");
    EXPECT_EQ(items[1].coin_price, 50);
    EXPECT_TRUE(items[1].isExperiencePoint);
    EXPECT_EQ(items[1].getAtlasName(), "");

    // Element 0 is a valid item and element 1 an int. Nothing is copied, not even the valid one:
    // the array still begins with "pan", so a bad list never leaves it half replaced.
    const std::vector<std::any> mixed{BaseItem("a", "A", "coin", true, false, 5), 7};
    Player::initArray(&items, &mixed);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "pan");
    EXPECT_TRUE(log.contains("initArray: element 1 is not a BaseItem"));
}

}  // namespace
