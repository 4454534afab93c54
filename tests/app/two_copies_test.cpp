// Two copies of the game played by the bot at once on one progress file: the file ends with
// the coins both earned and every level either won.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Test-only: the command is fixed text written by the test itself.
int shell(const std::string& command) {
    // std::system returns a wait status, not an exit code. A command ended by a signal gives -1,
    // so it can't pass for the 0 the test asks for.
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Reads one value over its own read-only connection, after the copies have ended. A file that
// won't open or a key with no row gives an empty string, which then fails the caller's comparison.
std::string stored(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (statement && sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    // SQLite wants the handle closed even when opening failed.
    sqlite3_close(db);
    return value;
}

TEST(TwoCopiesTest, TwoBotRunsOnOneStoreKeepBothCopiesProgress) {
    const fs::path dir = fs::temp_directory_path() / ("tamborly-two-copies-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path store = dir / "progress.db";
    const std::string program = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 200 '" + std::string(TAMBORLY_TAMBORLY_EXE) + "'";
    // One short run has the store to itself first, so neither of the two copies is the first to
    // open it.
    ASSERT_EQ(shell(program + " --headless --seconds 0.1 --store '" + store.string() + "' > /dev/null 2>&1"), 0);
    // The copies share only the store; the seed names each one's report and log.
    const auto copy = [&](int seed) {
        return program + " --headless --autoplay --bot-no-upgrades --levels 1-3 --seed " + std::to_string(seed) + " --store '" + store.string() +
               "' --report '" + (dir / (std::to_string(seed) + ".json")).string() + "' > '" + (dir / (std::to_string(seed) + ".log")).string() + "' 2>&1";
    };
    // Seed 7 runs in the background while seed 8 runs in front. Each exit code is saved at once,
    // because the next command overwrites $?.
    ASSERT_EQ(shell("(" + copy(7) + ") & pid=$!; " + copy(8) + "; mine=$?; wait $pid; other=$?; [ $mine -eq 0 ] && [ $other -eq 0 ]"), 0);

    long long earned = 0;
    int highestWon = 0;
    for (int seed : {7, 8}) {
        const auto report = nlohmann::json::parse(std::ifstream(dir / (std::to_string(seed) + ".json")));
        for (const auto& level : report.at("levels")) {
            earned += level.at("coinsEarned").get<int>() + level.at("tipsEarned").get<int>();
            if (level.at("won").get<bool>()) highestWon = std::max(highestWon, level.at("level").get<int>());
        }
    }
    ASSERT_GT(highestWon, 0) << "neither copy won a level";
    // If the copies earned 300 and 250, the file must hold 1050; a copy writing its own total over
    // the other's would leave 800 or 750.
    EXPECT_EQ(stored(store, "TotalPlayerCoins"), std::to_string(500 + earned)) << "the opening 500 and what both copies earned";
    for (int level = 1; level <= highestWon; ++level) EXPECT_EQ(stored(store, "Level" + std::to_string(level) + "LockStatus"), "1") << level;
    fs::remove_all(dir);
}

}  // namespace
