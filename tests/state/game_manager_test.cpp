// GameManager's creation, start and destruction steps, its single-instance lookup, and the
// coin balance text.
#include "app/GameWideState.hpp"
#include "platform/settings_store.hpp"
#include "scene/Scenes.hpp"
#include "state/CoinBalance.hpp"
#include "state/GameManager.hpp"
#include "support/engine_fixture.hpp"

#include <limits>

namespace {

using tamborly::GameManager;
using tamborly::testing::EngineTest;

// The fixture for tests that need an engine. GameManager's _instance and applicationIsQuitting are
// static and outlive a test's engine, so the constructor resets the game-wide state before any
// scene is loaded; a flag left by one test would otherwise change what Instance() does in the
// next. Tests then get a manager by loading the UI scene, by calling Instance(), or by adding the
// component themselves.
class GameManagerTest : public EngineTest {
protected:
    GameManagerTest() {
        tamborly::app::resetGameWideState();
        tamborly::scenes::registerAll(engine);
    }
    // Loads the scene and runs two frames, so the manager has started when it is returned.
    // Whatever a test wants the manager to read from the store has to be written before this call.
    GameManager& loadUIScene() {
        engine.loadScene(tamborly::scenes::UIScene);
        step(2);
        GameManager* manager = GameManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    platform::SettingsStore& store() { return engine.store(); }
};

TEST_F(GameManagerTest, FirstRunStoresTheOpeningBalanceAndExperienceLevel) {
    GameManager& manager = loadUIScene();
    EXPECT_EQ(store().getString("TotalPlayerCoins"), "500");
    EXPECT_EQ(store().getInt("PlayerXpLevel"), 1);
    // The field shows what the store held when the manager read it, not the 1 written as the
    // default: it is 0 here, but 4 at once when a 4 was stored beforehand.
    EXPECT_EQ(manager.PlayerXpLevel, 0) << "the field waits for the next level start";
    EXPECT_EQ(manager.currentXpcount, 0);
    // These fields hold names of store keys, not amounts.
    EXPECT_EQ(manager.totalCoins, "TotalPlayerCoins");
    EXPECT_EQ(manager.meatBurgerTomatoSalad, "MeatBurgerTomatoSalad");
    EXPECT_EQ(manager.meatHotDogKetchup, "MeatHotDogKetchup");
    EXPECT_TRUE(manager.object().survivesSceneLoads());
}

TEST_F(GameManagerTest, StoredProgressIsKept) {
    store().setString("TotalPlayerCoins", "1234");
    store().setInt("PlayerXpLevel", 4);
    store().setInt("CurrentXpCount", 17);
    GameManager& manager = loadUIScene();
    EXPECT_EQ(store().getString("TotalPlayerCoins"), "1234");
    EXPECT_EQ(manager.PlayerXpLevel, 4);
    EXPECT_EQ(manager.currentXpcount, 17);
}

TEST_F(GameManagerTest, ASecondCopyFromASceneDestroysItselfAndResetsOnlyTheSoundSwitch) {
    GameManager& first = loadUIScene();
    // Both fields get values that differ from their defaults, so the checks below show which one
    // the arriving copy touches: the switch falls back to false, the level stays 7.
    first.isSoundPaused = true;
    first.currentLevel = 7;
    engine.loadScene(tamborly::scenes::UIScene);  // brings another GameManager object
    step(3);
    EXPECT_EQ(engine.countWithTag("GameManager"), 1u);
    EXPECT_EQ(engine.countComponents<GameManager>(), 1u);
    GameManager* survivor = GameManager::Instance();
    // Comparing addresses proves that the old object stayed and the newcomer went; a count of one
    // would also fit the reverse.
    ASSERT_EQ(survivor, &first);
    EXPECT_FALSE(survivor->isSoundPaused);
    EXPECT_EQ(survivor->currentLevel, 7);
    // Destroying a surplus copy must not raise this flag, since Instance() returns null once it is
    // set.
    EXPECT_FALSE(GameManager::applicationIsQuitting);
}

TEST_F(GameManagerTest, InstanceMakesOneWhenTheSceneHasNoneAndLogsTheLookups) {
    GameManager* made = GameManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name, "(singleton) GameManager");
    EXPECT_TRUE(made->object().survivesSceneLoads());
    EXPECT_TRUE(log.contains("[Singleton] An instance of GameManager"));
    // The count is taken after the creating lookup has logged its lines, so an equal count later
    // means the second lookup was silent.
    const auto linesBefore = log.lines().size();
    EXPECT_EQ(GameManager::Instance(), made);
    EXPECT_EQ(log.lines().size(), linesBefore) << "a later lookup logs nothing";
}

TEST_F(GameManagerTest, TwoInstancesInTheSceneAreReportedAndTheFirstIsUsed) {
    tamborly::testing::expectErrorLine("there should never be more than 1 singleton");
    auto& a = engine.createObject("A").addComponent<GameManager>();
    engine.createObject("B").addComponent<GameManager>();
    engine.settle();
    // Clearing the remembered instance makes the next lookup search the scene again; a remembered
    // one would be returned without the duplicates being noticed.
    GameManager::_instance = {};
    EXPECT_EQ(GameManager::Instance(), &a);
    EXPECT_TRUE(log.contains("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it."));
}

TEST_F(GameManagerTest, AfterTheLastOneIsDestroyedInstanceReturnsNothing) {
    GameManager& manager = loadUIScene();
    // Contrast with a scene that has no manager yet, where Instance() makes one: after this
    // destruction the flag is up and nothing is created.
    engine.destroy(manager.object());
    step();
    EXPECT_TRUE(GameManager::applicationIsQuitting);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_TRUE(log.contains("[Singleton] Instance 'GameManager' already destroyed on application quit. Won't create again - returning null."));
}

TEST_F(GameManagerTest, PauseFreezesTheClockAndUnpauseRestoresIt) {
    GameManager& manager = loadUIScene();
    manager.PauseGame();
    EXPECT_TRUE(manager.isPaused);
    EXPECT_EQ(engine.time().timeScale, 0);
    manager.UnPauseGame();
    EXPECT_FALSE(manager.isPaused);
    EXPECT_EQ(engine.time().timeScale, 1);
}

// Text that does not fit is refused, not clamped: 2147483647 parses, one more gives no value.
// Signs other than a leading minus, blanks, separators and trailing letters are refused as well.
TEST(CoinBalanceTest, ParsesOnlyWholeDecimalThirtyTwoBitText) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"500", 500}, {"0", 0}, {"-25", -25}, {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()},
        {"", std::nullopt}, {"2147483648", std::nullopt}, {"12a", std::nullopt}, {" 5", std::nullopt}, {"+5", std::nullopt},
        {"1,000", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tamborly::CoinBalance::parse(c.text), c.value) << '"' << c.text << '"';
}

TEST(CoinBalanceTest, ArithmeticSaturatesAndUnparsableTextReadsAsZero) {
    tamborly::testing::expectErrorLine("is not a number of coins");
    // No EngineTest base here, so the test quiets the log itself.
    platform::log::setQuiet(true);
    platform::SettingsStore store(":memory:");
    store.setString("TotalPlayerCoins", "0");
    EXPECT_EQ(tamborly::CoinBalance::add(store, "TotalPlayerCoins", 70 + 10), 80);
    EXPECT_EQ(store.getString("TotalPlayerCoins"), "80");
    store.setString("TotalPlayerCoins", "2147483600");
    // 2147483600 + 500 is 2147484100, which is 453 past the largest int, so the sum stops at the
    // limit instead of wrapping to a negative balance.
    EXPECT_EQ(tamborly::CoinBalance::add(store, "TotalPlayerCoins", 500), std::numeric_limits<int>::max());
    store.setString("TotalPlayerCoins", "lots");
    EXPECT_EQ(tamborly::CoinBalance::read(store, "TotalPlayerCoins"), 0);
    // The unreadable text counts as 0, and the sum replaces it, so the store holds a proper number
    // again.
    EXPECT_EQ(tamborly::CoinBalance::add(store, "TotalPlayerCoins", 500), 500);
    EXPECT_EQ(store.getString("TotalPlayerCoins"), "500");
    EXPECT_EQ(tamborly::CoinBalance::saturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
    store.setString("TotalPlayerCoins", "-25");
    EXPECT_EQ(tamborly::CoinBalance::read(store, "TotalPlayerCoins"), 0) << "a hand-edited debt reads as none";
}

}  // namespace
