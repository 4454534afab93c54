// store_values.cpp - fuzz target: any bytes as the rows of a progress file (a table of the
// game's form or of typed columns, keys and values of every SQLite type), opened as the game
// opens its store, every key read as the game reads it, then written, saved and read again.
//
// Input: byte 0 picks the table's form; then records of [kind byte][key bytes] 0x00
// [value bytes] 0x00, the kind picking the value's SQLite type.
#include "platform/settings_store.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"
#include "state/StoredRange.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr const char* kTables[] = {
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); PRAGMA user_version = 1;",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER);",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value REAL);",
    "CREATE TABLE prefs(value NUMERIC, key TEXT);",
};

// The next 0x00-ended piece of `rest`, or all that is left.
std::string_view piece(std::string_view& rest) {
    const std::size_t end = rest.find('\0');
    const std::string_view taken = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return taken;
}

void bindValue(sqlite3_stmt* insert, unsigned kind, std::string_view value) {
    std::int64_t number = 0;
    if (!value.empty()) std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
    switch (kind % 5) {
        case 0: sqlite3_bind_int64(insert, 2, number); break;
        case 1: sqlite3_bind_double(insert, 2, static_cast<double>(number) / 7.0); break;
        case 2: sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
        case 3: sqlite3_bind_blob(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
        default: sqlite3_bind_null(insert, 2); break;
    }
}

bool writeFile(const fs::path& file, std::string_view input) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return false;
    const unsigned form = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    if (!input.empty()) input.remove_prefix(1);
    sqlite3_exec(db, kTables[form % std::size(kTables)], nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &insert, nullptr);
    for (int rows = 0; !input.empty() && rows < 64 && insert; ++rows) {
        const unsigned kind = static_cast<unsigned char>(input[0]);
        input.remove_prefix(1);
        const std::string_view key = piece(input);
        const std::string_view value = piece(input);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        bindValue(insert, kind, value);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return true;
}

// Every key as the game's readers take it: as an integer, a text, a balance, a count in range.
void readAll(const platform::SettingsStore& store) {
    for (const auto& [key, value] : store.values()) {
        (void)store.getInt(key);
        (void)store.getString(key, "fallback");
        (void)tamborly::storedInRange(store, key, 0, 4);
    }
    (void)tamborly::CoinBalance::read(store, tamborly::keys::TotalPlayerCoins);
}

// A folder of this process's own, in memory where the system has one (a file system that
// syncs to a disk runs a few inputs a second); removed at exit.
const fs::path& folder() {
    static const fs::path made = [] {
        spdlog::set_level(spdlog::level::off);  // a fault in the file logs, every input
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path path = base / ("tamborly-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder(), ignored);
        });
        return path;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = folder() / "progress.db";
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
    if (!writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    {
        platform::SettingsStore store(file.string(), tamborly::keys::storeRules());
        readAll(store);
        tamborly::CoinBalance::add(store, tamborly::keys::TotalPlayerCoins, 70);
        store.setInt(tamborly::keys::unlockedBurgerPan, store.getInt(tamborly::keys::unlockedBurgerPan) + 1);
        store.setInt(tamborly::keys::LevelLockStatus(3), 1);
        (void)store.save();
    }
    platform::SettingsStore again(file.string(), tamborly::keys::storeRules());
    readAll(again);
    return 0;
}
