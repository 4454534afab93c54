// Kitchens in whole runs of the program: a kitchen changes no rule (the same bot, the same
// seed, the same figures in every kitchen), and the bot buys one it can afford.
#include "program_run.hpp"
#include "scene/KitchenCatalogue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

class KitchenRunsTest : public ::testing::Test {
protected:
    KitchenRunsTest()
        : dir(std::filesystem::temp_directory_path() / ("tamborly-kitchens-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A directory left by an earlier process with the same id would bring its old stores
        // along, so it is cleared first. The test's name in the path keeps the two tests apart
        // when they run in one process.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~KitchenRunsTest() override { std::filesystem::remove_all(dir); }

    // Runs the statements on a progress file, as any SQLite tool could.
    static void edit(const std::filesystem::path& store, const std::string& sql) {
        sqlite3* db = nullptr;
        // sqlite3_open would create a missing file, without the prefs table, so the program must
        // have run on the store before. ASSERT_EQ needs a function returning void and leaves only
        // this one, not the test that called it.
        ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    static std::string stored(const std::filesystem::path& store, const std::string& key) {
        sqlite3* db = nullptr;
        std::string value;
        // Read-only mode keeps a lookup from creating the file. A store that cannot be opened and
        // a key with no row both give an empty string.
        if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return value;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The text belongs to the statement, so it is copied into value before sqlite3_finalize
        // releases it.
        if (statement && sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    std::filesystem::path dir;
};

// A bot run's report without the coins spent on kitchens, the one figure a kitchen may change.
nlohmann::json rulesOf(const std::filesystem::path& report) {
    auto json = nlohmann::json::parse(std::ifstream(report));
    // The loop takes each level by reference, or the key would be erased from a copy; erasing an
    // absent key does nothing.
    for (auto& level : json.at("levels")) level.erase("coinsSpentOnKitchens");
    return json;
}

TEST_F(KitchenRunsTest, EveryKitchenPlaysTheSameLevelsTheSameWay) {
    std::optional<nlohmann::json> first;
    for (int kitchen = 1; kitchen <= 5; ++kitchen) {
        SCOPED_TRACE("kitchen " + std::to_string(kitchen));
        const auto report = dir / ("report-" + std::to_string(kitchen) + ".json");
        const auto run = programs::run("--headless --autoplay --levels 1-3 --seed 7 --store :memory: --kitchen " + std::to_string(kitchen) + " --report '" +
                                       report.string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        const nlohmann::json rules = rulesOf(report);
        // Without this count, reports that all lacked their levels would compare equal.
        ASSERT_EQ(rules.at("levels").size(), 3u);
        // Kitchen 1 sets the reference, and kitchens 2 to 5 are compared with it.
        if (!first) {
            first = rules;
            continue;
        }
        EXPECT_EQ(rules, *first);
    }
    EXPECT_EQ(programs::run("--headless --kitchen 6 --seconds 0.1 --store :memory:").status, 2) << "there are five kitchens";
}

TEST_F(KitchenRunsTest, TheBotBuysAKitchenItCanAffordAfterItsUpgradesUnlessItBuysNone) {
    const auto& seaside = tamborly::scenes::kitchenCatalogue()[1].offer;
    for (const bool buys : {true, false}) {
        SCOPED_TRACE(buys ? "buying" : "--bot-no-upgrades");
        const auto store = dir / (buys ? "buys.db" : "none.db");
        const auto report = dir / (buys ? "buys.json" : "none.json");
        // A short run creates the store and its prefs table, which edit then writes to.
        ASSERT_EQ(programs::run("--headless --seconds 0.1 --store '" + store.string() + "'").status, 0);
        // Enough for the kitchen after whatever upgrades the bot buys first.
        std::string sql = "INSERT OR REPLACE INTO prefs(key, value) VALUES ('TotalPlayerCoins', '" + std::to_string(seaside.price * 3) + "');";
        // The bound is inclusive. The keys count levels from 0 and --levels counts from 1: with
        // opensAtLevel at 4, Level0 to Level4 are opened and the bot plays level 5.
        for (int index = 0; index <= seaside.opensAtLevel; ++index) {
            sql += "INSERT OR REPLACE INTO prefs(key, value) VALUES ('Level" + std::to_string(index) + "LockStatus', 1);";
        }
        edit(store, sql);
        const std::string level = std::to_string(seaside.opensAtLevel + 1);
        const auto run = programs::run("--headless --autoplay --levels " + level + "-" + level + " --seed 7 --store '" + store.string() + "' --report '" +
                                       report.string() + "'" + (buys ? "" : " --bot-no-upgrades"));
        ASSERT_EQ(run.status, 0) << run.output;
        const auto json = nlohmann::json::parse(std::ifstream(report));
        // One level is played, so entry 0 holds the whole run's spending on kitchens, which must
        // be exactly one price or nothing.
        EXPECT_EQ(json.at("levels")[0].at("coinsSpentOnKitchens").get<int>(), buys ? seaside.price : 0);
        EXPECT_EQ(stored(store, "KitchenInUse"), buys ? "1" : "");
    }
}

}  // namespace
