// The level start: the level's numbers per level (level 0 and past the grid's end take the
// nearest table entry), the counters reset, experience shown, equipment loaded before the
// first order menu, the per-level tables, and the intro before customers come.
#include "customers_fixture.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/drawable.hpp"
#include "platform/ui/label.hpp"
#include "scene/CustomerScene.hpp"

namespace {

using tamborly::CustomerHandler;
using tamborly::testing::CustomersTest;

// Opens levels through the real scene and compares what the level start leaves in the manager, the
// driver, the store and the labels. The first openLevel of a test builds the scene and later ones
// restart the gameplay panel, so the loops also prove that a restart sets everything anew. Manager
// and store outlive a restart, which is why cases put their values there before opening the level
// again.
const std::string& textOf(const platform::Ref<platform::ui::Label>& label) { return label->text; }

class LevelStartTest : public CustomersTest {};

TEST_F(LevelStartTest, EachLevelGetsItsGoalCustomerCountAndFirstInterval) {
    const auto intervals = tamborly::scenes::customerSpawningTimes();
    struct Case {
        int level;
        int goal;
        int customers;
        float firstInterval;
    };
    const Case cases[] = {
        {1, 50, 10, intervals[0]},   {2, 60, 11, intervals[1]},   {5, 90, 14, intervals[4]},
        {10, 140, 19, intervals[9]}, {50, 540, 59, intervals[49]},
        {0, 40, 9, intervals[0]},    // no level chosen: the first entry
        {51, 550, 60, intervals[49]},  // past the tables: the last entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        CustomerHandler& driver = openLevel(c.level);
        EXPECT_EQ(manager().goalCoins, c.goal);
        EXPECT_EQ(manager().MaximumCustomerOnScreenThisLevel, c.customers);
        EXPECT_EQ(manager().TotalCustomerOnThisLevel, c.customers);
        EXPECT_EQ(driver.maxCutomer, c.customers);
        EXPECT_EQ(driver.cutomerSpawningTime, c.firstInterval);
        EXPECT_EQ(textOf(driver.currentLevelOnGoalPanel), "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(textOf(driver.goalCoins), std::to_string(c.goal));
        // The goal in words around the coin and the number: "Earn (coin) 50 coins".
        const platform::SceneObject& popup = *driver.goalCoins->object().parent();
        std::string words;
        for (const char* part : {"Earn", "GoalCoins", "CoinsWord"}) words += popup.findChild(part)->getComponent<platform::ui::Label>()->text + " ";
        EXPECT_EQ(words, "Earn " + std::to_string(c.goal) + " coins ");
        EXPECT_NE(popup.findChild("Coin"), nullptr);
        EXPECT_EQ(textOf(driver.GoalNumberOfCustomers), std::to_string(c.customers) + " more");
    }
}

TEST_F(LevelStartTest, CountersStartAtZeroAndTheExperienceOfTheStoreIsShown) {
    struct Case {
        int storedLevel;
        int points;
        std::string level, count;
        float fill;
    };
    const Case cases[] = {
        {3, 12, "3", "XP 12/150", 12.0f / 150},
        {0, 10, "0", "XP 10/50", 10.0f / 50},  // a stored 0 still needs 50 points, never a division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored experience level " + std::to_string(c.storedLevel));
        openLevel(1);
        tamborly::GameManager& gm = manager();
        gm.gameOver = true;
        gm.coinsEarned = gm.tipsEarned = gm.customerServed = gm.customerLost = gm.starsCount = 7;
        gm.currentXpcount = c.points;
        engine.store().setInt("PlayerXpLevel", c.storedLevel);
        const CustomerHandler& restarted = openLevel(1);
        EXPECT_FALSE(gm.gameOver);
        EXPECT_EQ(gm.coinsEarned + gm.tipsEarned + gm.customerServed + gm.customerLost + gm.starsCount, 0);
        EXPECT_EQ(gm.PlayerXpLevel, c.storedLevel);
        EXPECT_EQ(textOf(restarted.playerTotalXpLevel), c.level);
        EXPECT_EQ(textOf(restarted.currentXpCount), c.count);
        EXPECT_FLOAT_EQ(restarted.currentxpBar->fillAmount(), c.fill);
    }
}

TEST_F(LevelStartTest, StoredEquipmentIsLoadedBeforeTheFirstOrderMenu) {
    {
        SCOPED_TRACE("first run: every station once; the first level orders burgers and cups only");
        CustomerHandler& driver = openLevel(1);
        EXPECT_EQ(driver.orderListITemTexts, (std::vector<std::string>{"MeatBurger", "Cup"}));
        for (const char* key : {"unlockedBurgerPlate", "unlockedHotDogsPlate", "unlockedBurgerPan", "unlockedHotDogPan", "unlockedHeater",
                                "unlockedColaCups", "unlockedFries"}) {
            EXPECT_EQ(engine.store().getInt(key), 1) << key;
        }
        EXPECT_EQ(manager().unlockedSalad, 0);
    }
    {
        SCOPED_TRACE("no cups, three burger plates");
        engine.store().setInt("unlockedColaCups", 0);
        engine.store().setInt("unlockedBurgerPlate", 3);
        CustomerHandler& driver = openLevel(tamborly::scenes::dishesFromLevel().hotDog);
        EXPECT_EQ(manager().unlockedBurgerPlate, 3);
        EXPECT_EQ(driver.orderListITemTexts, (std::vector<std::string>{"MeatBurger", "MeatHotDog", "Fries"}));
    }
}

TEST_F(LevelStartTest, TablesCoverEveryLevelAndGetHarderLevelByLevel) {
    const auto intervals = tamborly::scenes::customerSpawningTimes();
    const auto staying = tamborly::scenes::customerStayingTimes();
    ASSERT_EQ(intervals.size(), 50u);
    ASSERT_EQ(staying.size(), 50u);
    constexpr float kWaitsOfAFullBar = 332;
    EXPECT_NEAR(staying.front() * kWaitsOfAFullBar, 200, 5) << "a long wait while the dishes are new";
    EXPECT_NEAR(staying.back() * kWaitsOfAFullBar, 45, 5) << "under a minute in level 50";
    EXPECT_GE(intervals.back(), CustomerHandler::kMinimumSpawningTime);
    for (std::size_t i = 1; i < 50; ++i) {
        EXPECT_LT(staying[i], staying[i - 1]) << "level " << i + 1;
        // Up to level 10 customers come further apart as orders grow; from level 11 on, ever sooner.
        if (i >= 10) {
            EXPECT_LE(intervals[i], intervals[i - 1]) << "level " << i + 1;
        }
    }
}

// Every level can end by its customer count: at the interval the level starts with, all its
// customers have come while there is still time to serve the last one.
TEST_F(LevelStartTest, EveryLevelsCustomersComeInTimeToEndByTheirCount) {
    constexpr double kWalkIn = 2, kToServeTheLast = 15;
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const CustomerHandler& driver = openLevel(level);
        const int needed = driver.maxCutomer;
        float interval = driver.cutomerSpawningTime;
        double lastComes = 0;  // the first comes as customers start
        for (int k = 1; k < needed; ++k) {
            interval = std::max(interval - 0.01f, CustomerHandler::kMinimumSpawningTime);
            lastComes += interval;
        }
        EXPECT_LE(lastComes + kWalkIn + kToServeTheLast, driver.timeLimit());
    }
}

TEST_F(LevelStartTest, TheGoalShowsForTheIntroThenCustomersCome) {
    CustomerHandler& driver = openLevel(3);
    platform::SceneObject* popup = driver.object().findChild("GoalPopUp");
    ASSERT_NE(popup, nullptr);
    step();
    EXPECT_EQ(popup->findChild("GoalCoins")->getComponent<platform::ui::Label>()->text, "70");
    const double start = now();
    // The dark layer goes with the popup, not a moment after it.
    platform::SceneObject& layer = *driver.goalPopUPBalckLayer;
    ASSERT_TRUE(runner.runUntil([&] { return driver.object().findChild("GoalPopUp") == nullptr; }, 10));
    EXPECT_TRUE(layer.activeSelf()) << "the layer still holds touches until customers come";
    EXPECT_EQ(layer.getComponent<platform::ui::Drawable>()->alpha(), 0) << "a dark screen with no popup on it";
    runner.runUntil([&] { return !customersOf(driver).empty(); }, 10);
    EXPECT_NEAR(now() - start, 5, 0.05) << "the first customer comes as the intro ends";
    EXPECT_FALSE(driver.goalPopUPBalckLayer->activeSelf());
}

}  // namespace
