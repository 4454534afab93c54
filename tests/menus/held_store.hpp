// held_store.hpp - a progress file of the test's own as the engine's store, and another
// program's write lock on it when asked, as a second copy of the game or a tool takes it.
#pragma once

#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "state/StoredKeys.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tamborly::testing {

class HeldStore {
public:
    explicit HeldStore(platform::Engine& engine) : engine_(engine) {
        std::string folder = ::testing::TempDir() + "held_store.XXXXXX";
        if (::mkdtemp(folder.data())) folder_ = folder;
        file_ = folder_ + "/progress.db";
        engine_.setStore(std::make_unique<platform::SettingsStore>(file_, keys::storeRules()));
        EXPECT_EQ(sqlite3_open(file_.c_str(), &other_), SQLITE_OK);
    }
    ~HeldStore() {
        release();
        sqlite3_close(other_);
        engine_.setStore(nullptr);
        std::filesystem::remove_all(folder_);
    }
    HeldStore(const HeldStore&) = delete;
    HeldStore& operator=(const HeldStore&) = delete;

    void hold() { EXPECT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void release() {
        if (!sqlite3_get_autocommit(other_)) sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // An integer key as the file holds it, none when it holds no such key.
    std::optional<int> inFile(const std::string& key) {
        sqlite3_stmt* row = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(other_, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr), SQLITE_OK);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<int> value;
        if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int(row, 0);
        sqlite3_finalize(row);
        return value;
    }

private:
    platform::Engine& engine_;
    std::string folder_;
    std::string file_;
    sqlite3* other_ = nullptr;
};

}  // namespace tamborly::testing
