// Stored progress through the whole game: what the store file holds after the game has run
// over it, read with SQLite itself.
#include "app/GameWideState.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/settings_store.hpp"
#include "scene/Scenes.hpp"
#include "state/CoinBalance.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"
#include "support/engine_fixture.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tamborly;

class Sqlite {
public:
    explicit Sqlite(const fs::path& file) { sqlite3_open(file.c_str(), &database_); }
    ~Sqlite() { sqlite3_close(database_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    void execute(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(database_);
    }
    // "<type>:<value>" of a key, "" when absent.
    std::string stored(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, "SELECT typeof(value) || ':' || value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* database_ = nullptr;
};

class StoredProgressTest : public tamborly::testing::EngineTest {
protected:
    StoredProgressTest() : folder(fs::temp_directory_path() / ("tamborly-stored-progress-" + std::to_string(::getpid()))) {
        tamborly::app::resetGameWideState();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~StoredProgressTest() override { fs::remove_all(folder); }

    fs::path folder;
};

// Another copy of the game holds the file when this one starts: it plays a fresh game, opens
// the level grid, earns 70 coins and buys a pan, and only then gets the file. What the game read
// once at start (the experience points) is read again; a count stays within its station.
TEST_F(StoredProgressTest, ProgressInAFileLockedAtStartSurvivesAndGainsThePlay) {
    const fs::path file = folder / "progress.db";
    {
        platform::SettingsStore earlier(file.string());
        earlier.setString(keys::TotalPlayerCoins, "1130");
        earlier.setInt(keys::PlayerXpLevel, 4);
        for (int index = 0; index <= 4; ++index) earlier.setInt(keys::LevelLockStatus(index), 1);
        for (int index = 0; index < 4; ++index) earlier.setInt(keys::LevelNumberofStars(index), 3);
        earlier.setInt(keys::unlockedBurgerPan, 4);
        earlier.setInt(keys::CurrentXpCount, 300);
    }
    auto holder = std::make_unique<Sqlite>(file);
    holder->execute("PRAGMA locking_mode = EXCLUSIVE");
    holder->execute("BEGIN EXCLUSIVE");

    engine.setStore(std::make_unique<platform::SettingsStore>(file.string(), keys::storeRules()));
    scenes::registerAll(engine);
    engine.loadScene(scenes::UIScene);
    step(2);
    GameNavigationController::Instance()->PushPanel(GameState::SelectionScene);  // the menu's play button
    runner.runFor(3.0);
    platform::SettingsStore& store = engine.store();
    ASSERT_FALSE(store.persistent());
    ASSERT_EQ(store.getString(keys::TotalPlayerCoins), "500") << "a fresh game, as the file could not be read";
    ASSERT_TRUE(store.hasKey(keys::LevelLockStatus(4)));
    ASSERT_EQ(store.getInt(keys::LevelLockStatus(4)), 0);
    CoinBalance::add(store, keys::TotalPlayerCoins, 70);
    store.setInt(keys::unlockedBurgerPan, 1);  // the kitchen's default, then a pan bought
    store.setInt(keys::unlockedBurgerPan, 2);
    GameManager::Instance()->currentXpcount += 6;  // two piles collected

    holder.reset();
    runner.runFor(1.5);
    ASSERT_TRUE(store.persistent());
    Sqlite after(file);
    EXPECT_EQ(after.stored(keys::TotalPlayerCoins), "text:1200");
    EXPECT_EQ(after.stored(keys::PlayerXpLevel), "integer:4");
    EXPECT_EQ(after.stored(keys::LevelLockStatus(4)), "integer:1");
    EXPECT_EQ(after.stored(keys::LevelLockStatus(5)), "integer:0");
    EXPECT_EQ(after.stored(keys::LevelNumberofStars(3)), "integer:3");
    EXPECT_EQ(after.stored(keys::unlockedBurgerPan), "integer:4") << "a pan past the station's four";
    EXPECT_EQ(GameManager::Instance()->currentXpcount, 306) << "the file's points and the run's";
    EXPECT_EQ(log.count("is held by another program"), 1u);
}

}  // namespace
