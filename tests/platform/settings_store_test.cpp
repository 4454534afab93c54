// settings_store_test.cpp - the progress store against real SQLite files in a temp folder,
// checked from the outside through a second SQLite connection, as any SQLite tool sees them.
#include "platform/settings_store.hpp"
#include "support/error_lines.hpp"
#include "support/small_filesystem.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using platform::SettingsStore;
namespace fs = std::filesystem;

// A connection of the test's own to the store's file.
class OtherConnection {
public:
    // Opens without the create flag, so the file has to exist already. Tests that need a foreign
    // database write an empty file first, which SQLite takes as an empty database.
    explicit OtherConnection(const fs::path& file) {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
    }
    // Closing rolls back a transaction still open and gives up its locks. It would fail with a
    // statement left open, which is why text() finalizes its own before returning.
    ~OtherConnection() { sqlite3_close(database_); }
    // A copy would close the same handle a second time.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Runs all statements in the text, separated by semicolons, and stops at the first that fails.
    // A failure marks the test failed but lets it go on.
    void execute(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(database_);
    }

    // The first column of the first row, "" when there is none.
    std::string text(const std::string& sql, const std::string& parameter = {}) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(database_);
        // For SQL without a ?1 this call returns an error, which is ignored on purpose of the
        // default argument. The null last argument means SQLite keeps the pointer without copying,
        // so the parameter has to outlive the statement, as it does here.
        sqlite3_bind_text(statement, 1, parameter.c_str(), -1, nullptr);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text is asked for before its length: this call may convert the value to UTF-8,
            // and the byte count must be that of the converted form.
            const auto* bytes = sqlite3_column_text(statement, 0);
            result.assign(reinterpret_cast<const char*>(bytes),
                          static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        return result;
    }

    // "<SQLite type>:<value>" of a key, "" when the file does not hold it.
    std::string stored(const std::string& key) {
        // The type is taken from the column itself, because joining with || turns everything into
        // text. A text 500 gives "text:500" and an integer 500 gives "integer:500", so a value
        // stored under the wrong type shows up.
        return text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = ?1", key);
    }

private:
    sqlite3* database_ = nullptr;
};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& content) {
    // Replaces what the file held. The temporary stream is closed at the end of the statement, so
    // the bytes are in the file when the function returns.
    std::ofstream(file, std::ios::binary) << content;
}

unsigned permissionsOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    // The mode also carries the file type; the mask leaves the nine read, write and execute bits
    // for user, group and others.
    return status.st_mode & 0777u;
}

class SettingsStoreTest : public testing::Test {
protected:
    // Gives each test a folder of its own and swaps the process's default logger for one that
    // writes into logLines_, so the tests can count what the store reports.
    void SetUp() override {
        std::string pattern = testing::TempDir() + "settings_store_test.XXXXXX";
        // mkdtemp replaces the six X characters in the string itself, so pattern holds the real
        // folder name only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logLines_);
        // Each line becomes the level name, a space and the message. errorsLogged() depends on
        // that shape when it looks for lines starting with "error ".
        sink->set_pattern("%l %v");
        previousLogger_ = spdlog::default_logger();
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("store_test", sink));
    }

    void TearDown() override {
        // This switch is static and outlasts a test. It is put back here too, since a failed
        // ASSERT can leave a test before its own reset.
        SettingsStore::openReadOnlyForTests(false);
        // The sink writes into logLines_, a member of this fixture, so it must stop being the
        // default logger before the fixture is destroyed.
        spdlog::set_default_logger(previousLogger_);
        fs::remove_all(folder_);
    }

    fs::path file(const std::string& name = "progress.db") const { return folder_ / name; }

    std::vector<std::string> errorsLogged() const {
        std::vector<std::string> errors;
        std::istringstream lines(logLines_.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("error ")) errors.push_back(line);
        }
        return errors;
    }

    // Tests that loop over cases call this at the start of each, so that counts refer to one case
    // and not to the sum so far.
    void clearLog() { logLines_.str(""); }

    // Counts lines that hold the text, at whatever level, so it also finds notices that
    // errorsLogged() passes over. Two matches in one line count once.
    std::size_t timesLogged(const std::string& text) const {
        std::size_t times = 0;
        std::istringstream lines(logLines_.str());
        for (std::string line; std::getline(lines, line);) times += line.find(text) != std::string::npos ? 1 : 0;
        return times;
    }

    // Files kept aside next to `store`, without their -wal and -shm.
    std::set<fs::path> keptAside(const fs::path& store) const {
        std::set<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm") ||
                                   name.ends_with("-journal");
            if (name.starts_with(store.filename().string() + ".damaged-") && !companion) {
                aside.insert(entry.path());
            }
        }
        return aside;
    }

    fs::path folder_;

private:
    std::ostringstream logLines_;
    std::shared_ptr<spdlog::logger> previousLogger_;
};

using Value = std::variant<int, std::string>;

// One value seen from both sides: set() writes `value` through the store and expectHolds() reads
// it back, while inFile is what OtherConnection::stored() must report for the same key.
struct StoredValue {
    std::string key;
    Value value;
    std::string inFile;  // as the other connection reads it
};

// Texts that look like numbers stay texts; keys that look like SQL stay keys.
const std::vector<StoredValue> kStoredValues = {
    {"TotalPlayerCoins", std::string("500"), "text:500"},
    {"PlayerXpLevel", 1, "integer:1"},
    {"lowest", INT_MIN, "integer:-2147483648"},
    {"highest", INT_MAX, "integer:2147483647"},
    {"IsPlayerScoreSet", std::string(""), "text:"},
    {"VAOpened", std::string("27/02/2025 18:04:00 été"), "text:27/02/2025 18:04:00 été"},
    {"", 7, "integer:7"},
    {"x'); DROP TABLE prefs; --", 3, "integer:3"},
};

void set(SettingsStore& store, const StoredValue& stored) {
    // The type held by the variant picks the setter, not the look of the value: the text "500"
    // goes through setString and must stay text.
    if (const int* number = std::get_if<int>(&stored.value)) {
        store.setInt(stored.key, *number);
    } else {
        store.setString(stored.key, std::get<std::string>(stored.value));
    }
}

void setAll(SettingsStore& store, const std::vector<std::pair<std::string, Value>>& values) {
    // inFile stays empty because set() does not look at it; callers compare the file themselves.
    for (const auto& [key, value] : values) set(store, {key, value, ""});
}

void expectHolds(const SettingsStore& store, const StoredValue& stored) {
    SCOPED_TRACE("key '" + stored.key + "'");
    EXPECT_TRUE(store.hasKey(stored.key));
    if (const int* number = std::get_if<int>(&stored.value)) {
        EXPECT_EQ(store.getInt(stored.key), *number);
    } else {
        // The default "absent" is none of the stored texts. Without it, a lost key would pass for
        // one holding the empty text.
        EXPECT_EQ(store.getString(stored.key, "absent"), std::get<std::string>(stored.value));
    }
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningWithTheirSqliteTypes) {
    {
        SettingsStore store(file().string());
        // The key is written as a text and then, in the loop, as an integer. The last write has to
        // decide both value and type, and the row count below shows that it replaced the row and
        // did not add one.
        store.setString("PlayerXpLevel", "replaced by an integer below");
        for (const StoredValue& stored : kStoredValues) set(store, stored);
    }  // no save(): the destructor commits
    {
        // This block closes the second connection before the store is opened again, so the
        // reopened store has the file to itself.
        OtherConnection other(file());
        for (const StoredValue& stored : kStoredValues) {
            EXPECT_EQ(other.stored(stored.key), stored.inFile);
        }
        EXPECT_EQ(other.text("SELECT count(*) FROM prefs"), std::to_string(kStoredValues.size()));
    }
    SettingsStore reopened(file().string());
    EXPECT_TRUE(reopened.persistent());
    for (const StoredValue& stored : kStoredValues) expectHolds(reopened, stored);
    EXPECT_FALSE(reopened.hasKey("neverWritten"));
    EXPECT_EQ(reopened.getInt("neverWritten"), 0);
    EXPECT_EQ(reopened.getString("neverWritten"), "");
    EXPECT_EQ(reopened.getString("neverWritten", "fallback"), "fallback");
    EXPECT_TRUE(errorsLogged().empty());
}

TEST_F(SettingsStoreTest, FileIsVersionedWalAndForTheUserAlone) {
    // Under this mask new files would normally come out as 0644 and folders as 0755. The narrower
    // permissions checked below must therefore come from the store, whatever the mask of the
    // machine running the test.
    const mode_t previousMask = ::umask(022);
    const fs::path nested = folder_ / "data" / "tamborly" / "progress.db";
    // Neither "data" nor "tamborly" exists yet, so opening has to create both folders as well as
    // the file.
    SettingsStore store(nested.string());
    store.setInt("PlayerXpLevel", 2);
    store.save();
    ::umask(previousMask);

    OtherConnection other(nested);
    EXPECT_EQ(other.text("PRAGMA user_version"), "1");
    EXPECT_EQ(other.text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(other.text("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    // The log and the shared memory file are there to be checked because the store is still open;
    // the last connection to close normally removes them.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_EQ(permissionsOf(nested.string() + suffix), 0600u) << suffix;
    }
    EXPECT_EQ(permissionsOf(folder_ / "data"), 0700u);
    EXPECT_EQ(permissionsOf(folder_ / "data" / "tamborly"), 0700u);
}

// Overwrites bytes [from, to) of a file with a pattern SQLite cannot take for its own.
void damage(const fs::path& file, std::size_t from, std::size_t to) {
    std::string bytes = contentOf(file);
    // Keeps the loop within the file. A failed ASSERT returns from this function only; the calling
    // test carries on.
    ASSERT_GE(bytes.size(), to);
    // Mixing in the position keeps the damaged range from being one repeated byte: offset 0 gives
    // 0xa5, offset 1 gives 0xa4.
    for (std::size_t i = from; i < to; ++i) bytes[i] = static_cast<char>(0xa5 ^ i);
    writeFile(file, bytes);
}

// Bytes [first, end) of the page holding the key index of the store's table.
std::pair<std::size_t, std::size_t> keyIndexPage(const fs::path& file) {
    OtherConnection other(file);
    const std::size_t pageSize = std::stoul(other.text("PRAGMA page_size"));
    // The primary key makes SQLite build an index by itself, the only one in this file. Pages
    // count from 1, so with pages of 4096 bytes a root page of 3 means bytes 8192 up to, but not
    // including, 12288.
    const std::size_t page =
        std::stoul(other.text("SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
    return {(page - 1) * pageSize, page * pageSize};
}

// In a child process: opens the store, writes, saves, and is killed with the store still open,
// so no destructor or exit handler runs.
void writeSaveAndGetKilled(const fs::path& file, const std::function<void(SettingsStore&)>& write) {
    // The child gets copies of the logger and its buffer, so nothing it logs appears in
    // errorsLogged() of the test. What passes back to the parent is the files alone.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SettingsStore store(file.string());
        write(store);
        store.save();
        ::raise(SIGKILL);
    }
    // Waiting ends the race: when this function returns the child is gone, its locks are released,
    // and its log file can be read, copied or damaged. A child that ended in another way might
    // have closed the store and folded the log in, so the signal is checked.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// `make` leaves an unusable file at the path it is given. It may find a healthy store there from
// the case before, so it either builds on that or overwrites it.
struct UnusableFile {
    std::string name;
    std::function<void(const fs::path&)> make;
};

const std::vector<UnusableFile> kUnusableFiles = {
    {"garbage over the tables",
     [](const fs::path& file) {
         { SettingsStore(file.string()).setInt("PlayerXpLevel", 4); }
         // An SQLite file begins with a header of 100 bytes. That part is left whole, so the file
         // still looks like a database and the damage is met only further in.
         damage(file, 100, fs::file_size(file));
     }},
    {"garbage in the key index only",
     [](const fs::path& file) {
         { SettingsStore(file.string()).setInt("PlayerXpLevel", 4); }
         // The pages holding the rows are untouched, so a plain read through the table could still
         // succeed. The damage shows where the index is used or checked.
         const auto [first, end] = keyIndexPage(file);
         damage(file, first, end);
     }},
    {"damaged, with a log of its own",
     [](const fs::path& file) {
         { SettingsStore(file.string()).setInt("PlayerXpLevel", 4); }
         // The page is located before the child runs. Opening and closing another connection
         // afterwards could fold the log into the file and remove it, and this case needs the log
         // to remain.
         const auto [first, end] = keyIndexPage(file);
         writeSaveAndGetKilled(file,
                               [](SettingsStore& store) { store.setInt("PlayerXpLevel", 5); });
         ASSERT_TRUE(fs::exists(file.string() + "-wal"));
         // The damage comes last, because the child has to open the file as a healthy store to
         // leave a log of commits behind.
         damage(file, first, end);
     }},
    {"not a database", [](const fs::path& file) { writeFile(file, "PlayerXpLevel=4\n"); }},
    {"newer schema",
     [](const fs::path& file) {
         { SettingsStore(file.string()).setInt("PlayerXpLevel", 4); }
         // The store writes version 1, so 2 stands for a file whose layout it cannot know,
         // although nothing in it is damaged.
         OtherConnection(file).execute("PRAGMA user_version = 2");
     }},
    {"another program's database",
     [](const fs::path& file) {
         writeFile(file, "");
         OtherConnection(file).execute("CREATE TABLE scores(name TEXT, points INTEGER)");
     }},
    {"our version, another program's table",
     [](const fs::path& file) {
         writeFile(file, "");
         OtherConnection other(file);
         // The version number matches the store's own, so only a look at the columns can tell that
         // this table is a different one.
         other.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value, changed INTEGER)");
         other.execute("INSERT INTO prefs VALUES ('PlayerXpLevel', 4, 0)");
         other.execute("PRAGMA user_version = 1");
     }},
    {"a prefs table beside others",
     [](const fs::path& file) {
         writeFile(file, "");
         OtherConnection other(file);
         // A typed prefs table on its own is taken over by the store, as a later test shows. Here
         // the second table marks the file as belonging to something else.
         other.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER)");
         other.execute("CREATE TABLE scores(name TEXT, points INTEGER)");
     }},
};

// All cases share one file name, so asides made within one second need the counter.
TEST_F(SettingsStoreTest, UnusableFileIsKeptAsideWithItsLogAndAFreshStoreStarts) {
    // Files kept aside pile up over the cases. Comparing the set before with the set after finds
    // the one this case added, and shows that earlier ones were not overwritten.
    std::set<fs::path> asideBefore;
    for (const UnusableFile& unusable : kUnusableFiles) {
        SCOPED_TRACE(unusable.name);
        clearLog();
        // The log was cleared before this call, so an error logged while making the file would
        // count against the single one expected below.
        unusable.make(file());
        // File and log are read before the store opens, since opening moves them away; afterwards
        // there would be nothing to compare with.
        const std::string original = contentOf(file());
        const std::string log = file().string() + "-wal";
        const bool hadLog = fs::exists(log);
        const std::string originalLog = hadLog ? contentOf(log) : "";

        {
            // The replacement has to be a working store at once, not a fallback in memory. The
            // block closes it so that its value can be looked up in the file.
            SettingsStore store(file().string());
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.hasKey("PlayerXpLevel"));
            store.setInt("PlayerXpLevel", 1);
        }

        const std::set<fs::path> asideAfter = keptAside(file());
        ASSERT_EQ(asideAfter.size(), asideBefore.size() + 1);
        fs::path aside;
        for (const fs::path& path : asideAfter) {
            if (!asideBefore.contains(path)) aside = path;
        }
        EXPECT_EQ(contentOf(aside), original);
        if (hadLog) {
            EXPECT_EQ(contentOf(aside.string() + "-wal"), originalLog);
        }
        const std::vector<std::string> errors = errorsLogged();
        // One line for the whole event, naming both where the file was and where it went, so a
        // player's progress can be found again.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
        EXPECT_EQ(OtherConnection(file()).stored("PlayerXpLevel"), "integer:1");
        asideBefore = asideAfter;
    }
}

// Another tool's prefs table may declare column types, which SQLite converts values to.
TEST_F(SettingsStoreTest, PrefsTableOfTypedColumnsIsReadAndRewrittenInTheGamesForm) {
    // Of the three rules only the middle one is given: it names the keys whose values are texts.
    // It is needed because a typed column may have turned a text such as '1130' into a number, and
    // the value alone no longer tells which it was.
    const SettingsStore::KeyRules rules{
        {}, [](std::string_view key) { return key == "coins" || key == "opened"; }, {}};
    // Each number is the user_version the file will carry. An INTEGER or NUMERIC column turns
    // '1130' into 1130, TEXT turns 5 into '5', and REAL makes them 1130.0 and 5.0. The last table
    // already has the store's form but not its version. The date has no numeric form and the blob
    // is not converted, so those two stay as inserted.
    const std::vector<std::pair<std::string, int>> kTables = {
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER)", 0},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)", 0},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value REAL)", 1},
        {"CREATE TABLE prefs(value NUMERIC, key TEXT)", 1},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", 0},
    };
    for (const auto& [table, version] : kTables) {
        SCOPED_TRACE(table + ", version " + std::to_string(version));
        clearLog();
        const fs::path path = file(std::to_string(&table - &kTables[0].first) + ".db");
        writeFile(path, "");
        {
            OtherConnection other(path);
            other.execute(table);
            other.execute("INSERT INTO prefs(key, value) VALUES ('coins', '1130'), ('xp', 5), "
                          "('opened', '24/12/2026 10:00:00'), ('raw', x'00ff')");
            other.execute("PRAGMA user_version = " + std::to_string(version));
        }
        {
            // Reading must give the same three answers whatever the column did to the values:
            // coins as "1130", not "1130.0", and xp as 5 even where the file holds a text.
            SettingsStore store(path.string(), rules);
            EXPECT_TRUE(store.persistent());
            EXPECT_EQ(store.getString("coins"), "1130");
            EXPECT_EQ(store.getInt("xp"), 5);
            EXPECT_EQ(store.getString("opened"), "24/12/2026 10:00:00");
        }
        // Opened after the store has closed, so this sees the rewritten table: the declared types
        // are gone, the columns are in the store's order and the values have the types the game
        // gave them.
        OtherConnection other(path);
        EXPECT_EQ(other.text("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        EXPECT_EQ(other.text("PRAGMA user_version"), "1");
        EXPECT_EQ(other.stored("coins"), "text:1130");
        EXPECT_EQ(other.stored("xp"), "integer:5");
        EXPECT_EQ(other.text("SELECT hex(value) FROM prefs WHERE key = 'raw'"), "00FF")
            << "a value the game cannot read stays as found";
        EXPECT_TRUE(keptAside(path).empty());
        EXPECT_EQ(errorsLogged().size(), 1u) << "the unreadable value only";
    }
}

TEST_F(SettingsStoreTest, WrongTypeReadsAsAbsentAndIsLoggedOncePerKey) {
    SettingsStore store(file().string());
    store.setString("TotalPlayerCoins", "500");
    store.setInt("PlayerXpLevel", 3);
    // Nine reads of the wrong type, six of them on PlayerXpLevel, must leave two error lines, one
    // for each key. The default plays no part in what counts as the same fault.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(store.getInt("TotalPlayerCoins"), 0);
        EXPECT_EQ(store.getString("PlayerXpLevel"), "");
        EXPECT_EQ(store.getString("PlayerXpLevel", "fallback"), "fallback");
    }
    // The key still counts as present, because the value is a valid one of the other type. Values
    // of a type the store has no getter for are treated differently in the next test.
    EXPECT_TRUE(store.hasKey("TotalPlayerCoins"));
    EXPECT_TRUE(store.hasKey("PlayerXpLevel"));
    const std::vector<std::string> errors = errorsLogged();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'TotalPlayerCoins'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'PlayerXpLevel'"), std::string::npos) << errors[1];
}

TEST_F(SettingsStoreTest, ValuesOfOtherTypesWrittenByAnotherToolReadAsAbsent) {
    { SettingsStore(file().string()).setInt("PlayerXpLevel", 3); }
    // A fraction, two to the power of 40, which does not fit an int, and a blob. The temporary
    // connection is closed at the end of the statement, before the store opens the file.
    OtherConnection(file()).execute(
        "INSERT INTO prefs VALUES ('ratio', 0.5), ('huge', 1099511627776), ('raw', x'00ff')");

    SettingsStore store(file().string());
    EXPECT_EQ(store.getInt("PlayerXpLevel"), 3);
    for (const char* key : {"ratio", "huge", "raw"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
        EXPECT_EQ(store.getInt(key), 0) << key;
    }
    // One line for each of the three values, although each key was asked for twice.
    EXPECT_EQ(errorsLogged().size(), 3u);
    // An unreadable value does not block its key: writing an int replaces it, and the type in the
    // file changes from real to integer.
    store.setInt("ratio", 2);
    store.save();
    EXPECT_EQ(OtherConnection(file()).stored("ratio"), "integer:2");
}

struct Obstacle {
    std::string name;
    bool seenAtOpen;  // or only at the first write
    bool isError;     // a file that cannot be written is an error; one held a while is not
    // Makes the file unwritable; returns what makes it writable again.
    std::function<std::function<void()>(const fs::path&)> block;
};

const std::vector<Obstacle> kObstacles = {
    {"read-only file", true, true,
     [](const fs::path&) {
         // The switch acts on stores as they are opened, so it has to be set before the store is
         // constructed, which is why seenAtOpen is true for this case.
         SettingsStore::openReadOnlyForTests(true);
         return std::function<void()>([] { SettingsStore::openReadOnlyForTests(false); });
     }},
    {"file locked by another program", false, false,
     [](const fs::path& file) {
         // The connection must live as long as its transaction. The returned function holds it
         // through a shared_ptr, because std::function needs something it can copy and the
         // connection cannot be copied.
         auto other = std::make_shared<OtherConnection>(file);
         // Takes the write lock at once. With a write-ahead log readers are not held up, so the
         // store still opens and reads the 5, and notices the lock at its first write.
         other->execute("BEGIN IMMEDIATE");
         return std::function<void()>([other] { other->execute("ROLLBACK"); });
     }},
};

TEST_F(SettingsStoreTest, UnwritableFilePlaysInMemoryAndIsWrittenOnceItCanBe) {
    for (const Obstacle& obstacle : kObstacles) {
        SCOPED_TRACE(obstacle.name);
        clearLog();
        const fs::path path = file(obstacle.name + ".db");
        { SettingsStore(path.string()).setInt("PlayerXpLevel", 5); }

        // The obstacle is in place before the store opens, but after the file has been given its
        // progress.
        const std::function<void()> unblock = obstacle.block(path);
        SettingsStore store(path.string());
        EXPECT_EQ(store.getInt("PlayerXpLevel"), 5);
        EXPECT_EQ(store.persistent(), !obstacle.seenAtOpen);
        store.setString("TotalPlayerCoins", "580");
        EXPECT_FALSE(store.committed());
        EXPECT_EQ(store.getString("TotalPlayerCoins"), "580");
        // This is the first attempt to commit, and the retries below are timed from it. 1.6 is 0.6
        // seconds later and too early; 2.2 is 1.2 seconds later and due.
        store.tick(1.0);  // the engine's unscaled clock, in seconds
        EXPECT_FALSE(store.save()) << "a save that did not land says so";
        EXPECT_FALSE(store.committed());
        EXPECT_EQ(store.persistent(), !obstacle.isError) << "a held file keeps its connection";
        // Read through a separate connection, because the store itself answers from memory and
        // would report 580 even though the file has no such row.
        EXPECT_EQ(OtherConnection(path).stored("TotalPlayerCoins"), "");
        EXPECT_EQ(errorsLogged().size(), obstacle.isError ? 1u : 0u);

        unblock();
        store.tick(1.6);
        EXPECT_FALSE(store.committed()) << "retried once a second";
        store.tick(2.2);
        EXPECT_TRUE(store.committed());
        EXPECT_TRUE(store.persistent());
        OtherConnection other(path);
        EXPECT_EQ(other.stored("TotalPlayerCoins"), "text:580");
        EXPECT_EQ(other.stored("PlayerXpLevel"), "integer:5");
        // The count is the same as before the file became writable: the failed attempts in between
        // and the recovery add no error.
        EXPECT_EQ(errorsLogged().size(), obstacle.isError ? 1u : 0u);
    }
}

// Differs from Obstacle in that not even reading is possible, so the store starts with nothing and
// has to join its values with the file's later.
struct LateOpening {
    std::string name;
    bool isError;  // a folder that cannot be made is an error; a file held a while is not
    // Keeps the file from being opened at all; returns what lets it open.
    std::function<std::function<void()>(const fs::path&)> block;
};

const std::vector<LateOpening> kLateOpenings = {
    {"file locked by another program", false,
     [](const fs::path& file) {
         auto other = std::make_shared<OtherConnection>(file);
         // With a write-ahead log an exclusive transaction alone still lets others read. The
         // exclusive locking mode, set before the transaction begins, shuts readers out as well.
         other->execute("PRAGMA locking_mode = EXCLUSIVE");
         other->execute("BEGIN EXCLUSIVE");
         // In this locking mode the end of a transaction does not release the file, so the
         // connection is closed instead of rolled back. Resetting the captured pointer changes it,
         // hence `mutable`.
         return std::function<void()>([other]() mutable { other.reset(); });
     }},
    {"folder that cannot be made yet", true,
     [](const fs::path& file) {
         const fs::path folder = file.parent_path();
         const fs::path moved = folder.string() + ".away";
         // The folder goes away with the progress inside it, and a plain file takes its name, so
         // the store cannot create the folder anew and start an empty file there.
         fs::rename(folder, moved);
         writeFile(folder, "a file where the folder belongs");
         return std::function<void()>([folder, moved] {
             // The placeholder has to go first; a folder cannot be renamed onto a plain file.
             fs::remove(folder);
             fs::rename(moved, folder);
         });
     }},
};

// A run that could not open its file at start played as a fresh game: its defaults must not
// overwrite the progress the file holds, and what it played joins that progress.
TEST_F(SettingsStoreTest, FileOpenedLateKeepsItsProgressAndGainsThePlaySinceStart) {
    // Keys named in neither list fall to Latest, here "opened", "played" and "new".
    const SettingsStore::KeyRules rules{[](std::string_view key) {
        if (key == "coins" || key == "xp") return SettingsStore::LateMerge::Add;
        if (key == "lock" || key == "stars") return SettingsStore::LateMerge::Highest;
        return SettingsStore::LateMerge::Latest;
    }, {}, {}};
    for (const LateOpening& opening : kLateOpenings) {
        SCOPED_TRACE(opening.name);
        clearLog();
        // Every case has a folder of its own, since one of them renames the folder that holds the
        // file.
        const fs::path path = folder_ / opening.name / "progress.db";
        fs::create_directories(path.parent_path());
        using namespace std::string_literals;
        {
            SettingsStore earlier(path.string());
            setAll(earlier, {{"coins", "1130"s}, {"xp", 5}, {"lock", 1}, {"stars", 3}, {"opened", "yesterday"s}, {"played", "before"s}});
        }

        const std::function<void()> unblock = opening.block(path);
        SettingsStore store(path.string(), rules);
        EXPECT_FALSE(store.hasKey("coins")) << "nothing could be read";
        // The defaults of a first run, then play on top of them.
        setAll(store, {{"coins", "200"s}, {"xp", 1}, {"lock", 0}, {"stars", 0}, {"opened", "today"s}, {"played", "before"s},
                       {"new", "only in this run"s}});
        // These writes come after a first value for the same key, and only the change counts as
        // play: coins rose by 70, xp by 1. "opened" keeps its first value and so counts as
        // untouched.
        store.setString("coins", "270");
        store.setInt("xp", 2);
        store.setInt("stars", 2);
        store.setString("played", "since start");
        store.tick(1.0);
        EXPECT_FALSE(store.persistent());

        unblock();
        // One second after the attempt at 1.0, so the next one is due. Opening, joining and
        // writing back all happen within this call.
        store.tick(2.0);
        ASSERT_TRUE(store.persistent());
        // Added: 1130 + 70 = 1200 and 5 + 1 = 6. Highest: 1 against 0 and 3 against 2, so the file
        // wins both. Latest: "opened" was not changed since its default and the file's text stays,
        // "played" was changed and replaces it. "new" is not in the file and is simply added.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"coins", "text:1200"}, {"xp", "integer:6"},         {"lock", "integer:1"},
            {"stars", "integer:3"}, {"opened", "text:yesterday"}, {"played", "text:since start"},
            {"new", "text:only in this run"}};
        OtherConnection other(path);
        for (const auto& [key, inFile] : expected) {
            EXPECT_EQ(other.stored(key), inFile) << key;
        }
        // The running game must see the joined values too; with 270 left in memory, a later commit
        // would work from the wrong amount.
        EXPECT_EQ(store.getString("coins"), "1200");
        EXPECT_EQ(store.getInt("lock"), 1);
        EXPECT_EQ(errorsLogged().size(), opening.isError ? 1u : 0u);
    }
}

// With no write-ahead log beside it the file is read as unchanging; a log left by a killed
// run holds commits that must be read too.
TEST_F(SettingsStoreTest, StoreOnAReadOnlyFilesystemIsReadAndPlayedInMemory) {
    for (const bool killedRun : {false, true}) {
        SCOPED_TRACE(killedRun ? "with the log of a killed run" : "closed cleanly");
        clearLog();
        // Declared before the stores of this round, so it is destroyed after them and no store has
        // a file open on the mount by then.
        mounts::SmallFilesystem mount(folder_ / (killedRun ? "killed" : "clean"));
        if (!mount.mounted()) GTEST_SKIP() << "mounting a filesystem needs root";
        const fs::path path = folder_ / (killedRun ? "killed" : "clean") / "progress.db";
        {
            SettingsStore store(path.string());
            store.setString("TotalPlayerCoins", "1130");
            store.setInt("PlayerXpLevel", 5);
        }
        if (killedRun) {
            // The second run changes only the level. It must come back as 6 from the log, and the
            // coins from the first run must still be found.
            writeSaveAndGetKilled(path, [](SettingsStore& store) { store.setInt("PlayerXpLevel", 6); });
            ASSERT_GT(fs::file_size(path.string() + "-wal"), 0u);
        }
        ASSERT_TRUE(mount.makeReadOnly());

        SettingsStore store(path.string());
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.getString("TotalPlayerCoins"), "1130");
        EXPECT_EQ(store.getInt("PlayerXpLevel"), killedRun ? 6 : 5);
        store.setString("TotalPlayerCoins", "1200");
        // Three ticks a second apart give the store repeated chances to write. The value in memory
        // must survive them, and the single error expected below covers them all.
        for (double clock = 1.0; clock <= 3.0; clock += 1.0) store.tick(clock);
        EXPECT_EQ(store.getString("TotalPlayerCoins"), "1200");
        EXPECT_EQ(errorsLogged().size(), 1u) << testing::PrintToString(errorsLogged());
    }
}

TEST_F(SettingsStoreTest, WipeWhileUnwritableStaysAWipe) {
    { SettingsStore(file().string()).setInt("PlayerXpLevel", 5); }
    SettingsStore::openReadOnlyForTests(true);
    SettingsStore store(file().string());
    // The wipe happens in memory while the file still holds the level 5. When the store can write
    // again it must carry the wipe over, not join the file's old keys as it does for a file opened
    // late.
    store.deleteAll();
    store.setInt("Level0LockStatus", 1);
    SettingsStore::openReadOnlyForTests(false);
    // The file can be opened for writing again from here on, so this save reaches it without
    // waiting for a tick.
    store.save();

    ASSERT_TRUE(store.persistent());
    EXPECT_FALSE(store.hasKey("PlayerXpLevel"));
    OtherConnection other(file());
    EXPECT_EQ(other.stored("PlayerXpLevel"), "");
    EXPECT_EQ(other.stored("Level0LockStatus"), "integer:1");
}

TEST_F(SettingsStoreTest, DeleteAllWipesEveryKeyForGood) {
    {
        SettingsStore store(file().string());
        for (const StoredValue& stored : kStoredValues) set(store, stored);
        // Commits first, so that the wipe has rows in the file to remove and not just values in
        // memory.
        store.save();
        store.deleteAll();
        for (const StoredValue& stored : kStoredValues) EXPECT_FALSE(store.hasKey(stored.key));
        // Written after the wipe and not saved by hand: the closing store has to commit both in
        // the right order, leaving this one row.
        store.setInt("PlayerXpLevel", 1);
    }
    EXPECT_EQ(OtherConnection(file()).text("SELECT count(*) FROM prefs"), "1");
    SettingsStore reopened(file().string());
    EXPECT_EQ(reopened.getInt("PlayerXpLevel"), 1);
    EXPECT_FALSE(reopened.hasKey("TotalPlayerCoins"));
}

TEST_F(SettingsStoreTest, SavedValuesSurviveTheProgramBeingKilled) {
    // Nothing but save() can have brought these values to disk, since the killed child runs no
    // destructor. The text and the integer go in together and both must be found.
    writeSaveAndGetKilled(file(), [](SettingsStore& store) {
        store.setString("TotalPlayerCoins", "1270");
        store.setInt("Level3LockStatus", 1);
    });
    SettingsStore reopened(file().string());
    EXPECT_EQ(reopened.getString("TotalPlayerCoins"), "1270");
    EXPECT_EQ(reopened.getInt("Level3LockStatus"), 1);
}

TEST_F(SettingsStoreTest, TickCommitsOnceASecondHasPassedAndNotBefore) {
    SettingsStore store(file().string());
    OtherConnection other(file());
    // The first commit is due one second after a clock of 0, so 0.99 is too early and 1.01 is not.
    // The second is timed from 1.01: 1.9 is 0.89 seconds later, 2.1 is 1.09.
    const struct {
        int value;
        std::vector<double> clockBefore;  // unscaled seconds, under a second past the last commit
        double clockAfter;                // a second or more past it
    } rounds[] = {{1, {0.5, 0.99}, 1.01}, {2, {1.9}, 2.1}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.value);
        // The file's value from before the change: nothing in the first round, "integer:1" in the
        // second. Each early tick must leave it as it is.
        const std::string before = other.stored("PlayerXpLevel");
        store.setInt("PlayerXpLevel", round.value);
        for (double clock : round.clockBefore) {
            store.tick(clock);
            EXPECT_EQ(other.stored("PlayerXpLevel"), before);
        }
        store.tick(round.clockAfter);
        EXPECT_EQ(other.stored("PlayerXpLevel"), "integer:" + std::to_string(round.value));
    }
}

TEST_F(SettingsStoreTest, MemoryStoreKeepsNothing) {
    const fs::path previousFolder = fs::current_path();
    // A store that took ":memory:" for a file name would create the file in the current folder.
    // Moving into the empty test folder makes such a file show up in the is_empty check below.
    fs::current_path(folder_);
    {
        SettingsStore store(":memory:");
        store.setInt("PlayerXpLevel", 2);
        store.save();
        store.tick(5.0);
        EXPECT_EQ(store.getInt("PlayerXpLevel"), 2);
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.path(), ":memory:");
    }
    // A second store under the same name starts empty, so the two share nothing.
    EXPECT_EQ(SettingsStore(":memory:").getInt("PlayerXpLevel"), 0);
    EXPECT_TRUE(fs::is_empty(folder_));
    // The process has to leave the folder before TearDown deletes it; later tests would otherwise
    // run in a folder that is gone.
    fs::current_path(previousFolder);
    EXPECT_TRUE(errorsLogged().empty());
}

}  // namespace

namespace {

// In order: how a key is joined with the file's value, which keys hold numbers as texts, and the
// range a joined count is kept in. Coins are both added and stored as text; "muted" matches no
// rule and takes the latest value.
const SettingsStore::KeyRules kGameLikeRules{[](std::string_view key) {
                                                 if (key == "coins" || key == "pans") return SettingsStore::LateMerge::Add;
                                                 if (key.starts_with("lock")) return SettingsStore::LateMerge::Highest;
                                                 return SettingsStore::LateMerge::Latest;
                                             },
                                             [](std::string_view key) { return key == "coins"; },
                                             [](std::string_view key) -> std::optional<std::pair<int, int>> {
                                                 if (key == "pans") return std::pair{1, 4};
                                                 return std::nullopt;
                                             }};

}  // namespace

// Two copies of the game on one file, each committing what it changed: counts add up, a won
// level stays open, a copy that only toggled the sound erases nothing, a count stays in range.
TEST_F(SettingsStoreTest, TwoCopiesOnOneFileJoinWhatEachChanged) {
    using namespace std::string_literals;
    {
        SettingsStore seed(file().string(), kGameLikeRules);
        setAll(seed, {{"coins", "500"s}, {"lock1", 0}, {"muted", 0}, {"pans", 3}});
    }
    // Both copies open before either writes, so both work from 500 coins, 3 pans and a locked
    // level. Opened one after the other's save, the second would start from the new values and
    // there would be nothing to join.
    SettingsStore first(file().string(), kGameLikeRules);
    SettingsStore second(file().string(), kGameLikeRules);
    first.setString("coins", "570");  // earned 70
    first.setInt("lock1", 1);         // won level 1
    first.setInt("pans", 4);          // bought a pan
    ASSERT_TRUE(first.save());
    // What is joined is the change, not the total: 450 - 500 = -50, applied to the 570 now in the
    // file, gives 520. For the pans, 4 - 3 = 1 on top of 4 would give 5, and the range brings it
    // back to 4. lock1 was not touched here and stays won.
    second.setString("coins", "450");  // spent 50, not knowing of the 70
    second.setInt("muted", 1);         // toggled the sound in the menu
    second.setInt("pans", 4);          // bought the same pan
    ASSERT_TRUE(second.save());
    // The first copy last wrote 570, so this is a change of 30. On the file's 520 it makes the 550
    // expected below; writing the plain 600 would undo what the second copy spent.
    first.setString("coins", "600");  // 30 more
    ASSERT_TRUE(first.save());

    OtherConnection other(file());
    EXPECT_EQ(other.stored("coins"), "text:550");
    EXPECT_EQ(other.stored("lock1"), "integer:1");
    EXPECT_EQ(other.stored("muted"), "integer:1");
    EXPECT_EQ(other.stored("pans"), "integer:4") << "no pan past the station's four";
}

// A save that cannot land says so, and a store held past the end is reported, not lost quietly.
TEST_F(SettingsStoreTest, ASaveReportsWhetherItLanded) {
    tamborly::testing::expectErrorLine("could not be saved before the store closed");
    { SettingsStore(file().string()).setInt("xp", 1); }
    OtherConnection holder(file());
    // Holds the write lock for the whole life of the store below, so neither call to save nor the
    // closing itself can land.
    holder.execute("BEGIN IMMEDIATE");
    {
        SettingsStore store(file().string());
        store.setInt("xp", 2);
        EXPECT_FALSE(store.save());
        EXPECT_FALSE(store.saveWaiting(0.3));
        EXPECT_FALSE(store.committed());
    }
    // Released only after the store has closed. The value must still be the old 1, and the one
    // error counted is the report that 2 was lost.
    holder.execute("ROLLBACK");
    EXPECT_EQ(OtherConnection(file()).stored("xp"), "integer:1");
    EXPECT_EQ(errorsLogged().size(), 1u);
}

// A path is a path: one that reads as an SQLite URI names a file, and keeps what it is given.
TEST_F(SettingsStoreTest, APathThatReadsAsAUriIsAFile) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder_);
    // With SQLite's URI handling this would mean a database in memory named progress.db, and the
    // value would be gone on closing. Taken as a path, the whole text, question mark included, is
    // the file's name.
    const std::string uri = "file:progress.db?mode=memory";
    { SettingsStore(uri).setInt("xp", 7); }
    EXPECT_TRUE(fs::exists(folder_ / uri));
    // A new store reads the value back, which shows that it came from the file and not from
    // memory.
    EXPECT_EQ(SettingsStore(uri).getInt("xp"), 7);
    fs::current_path(previous);
}

// A trigger on the table would run on the game's writes: the file is kept aside.
TEST_F(SettingsStoreTest, AFileWithATriggerIsKeptAside) {
    tamborly::testing::expectErrorLine("holds triggers or views");
    { SettingsStore(file().string()).setInt("xp", 4); }
    // This trigger empties the table after each insert, so had the file been used as it was,
    // progress would vanish as it was being saved.
    OtherConnection(file()).execute("CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
    {
        SettingsStore store(file().string());
        EXPECT_FALSE(store.hasKey("xp")) << "a fresh store";
        // Two writes, so that a trigger carried over into the fresh file would be noticed: the
        // insert of one would delete the other.
        store.setInt("coins", 5);
        store.setInt("xp", 1);
    }
    EXPECT_EQ(OtherConnection(file()).stored("coins"), "integer:5");
    EXPECT_EQ(OtherConnection(file()).stored("xp"), "integer:1");
    EXPECT_EQ(errorsLogged().size(), 1u);
}

// Rows of a typed table without a value have no place in the game's table: the file as it was
// is copied aside first, so they are kept as they were.
TEST_F(SettingsStoreTest, RowsWithoutAValueAreKeptInACopyOfTheTypedFile) {
    std::ofstream{file()};  // an empty file is an empty database
    {
        OtherConnection tool(file());
        // The value column allows NULL here, unlike the store's own table, so the row 'note'
        // cannot be moved across as it is.
        tool.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER);"
                     "INSERT INTO prefs VALUES ('xp', 4), ('note', NULL);");
    }
    { SettingsStore store(file().string()); EXPECT_EQ(store.getInt("xp"), 4); }
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        // A log left beside the copy would match this prefix too, so finding exactly one name also
        // shows that the copy is complete by itself.
        if (entry.path().filename().string().starts_with("progress.db.typed-")) copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    OtherConnection copy(copies[0]);
    EXPECT_EQ(copy.text("SELECT count(*) FROM prefs WHERE key = 'note' AND value IS NULL"), "1");
    EXPECT_EQ(OtherConnection(file()).stored("xp"), "integer:4");
}

// A log names no database: one left beside the file by another database would replace its
// progress, so it is set aside; the file's own log after a crash holds committed progress and is
// applied, stamped or not.
TEST_F(SettingsStoreTest, OnlyALogProvenAnotherDatabasesIsSetAside) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> makeFile;  // the progress file and what lies beside it
        int coins;                                      // what the store then reads
        bool setAside;
    };
    // The store is a temporary and closes within the statement, which leaves a finished file
    // without a log beside it.
    const auto stampedWithCoins = [](const fs::path& file) { SettingsStore(file.string()).setInt("coins", 100); };
    // Lays one database's log beside another's file under the name SQLite looks for. copy_file
    // fails if the target exists, so the file must not have a log of its own at this point.
    const auto logOf = [](const fs::path& other, const fs::path& file) { fs::copy_file(other.string() + "-wal", file.string() + "-wal"); };
    const std::vector<Case> cases = {
        {"another game file's crash log", [&](const fs::path& file) {
             stampedWithCoins(file);
             const fs::path other = file.string() + ".other";
             // Killing the run is what leaves a log to copy; a store closed normally would have
             // folded it into its file.
             writeSaveAndGetKilled(other, [](SettingsStore& store) { store.setInt("coins", 7); });
             logOf(other, file);
         }, 100, true},
        {"another program's log", [&](const fs::path& file) {
             stampedWithCoins(file);
             const fs::path other = file.string() + ".tool";
             std::ofstream{other};
             OtherConnection tool(other);
             // The journal mode is set first, so the table and its row go through the log, and
             // automatic checkpoints are turned off, so they stay there.
             tool.execute("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); INSERT INTO prefs VALUES ('coins', 3)");
             logOf(other, file);  // while the tool holds it open, its log not yet folded in
         }, 100, true},
        {"its own crash log", [&](const fs::path& file) {
             stampedWithCoins(file);
             writeSaveAndGetKilled(file, [](SettingsStore& store) { store.setInt("coins", 9); });
         }, 9, false},
        {"the crash log of two copies that both found the file without a stamp", [&](const fs::path& file) {
             const fs::path shared = file.string() + ".shared";
             // Both stores open the shared file while it is new. The first commits xp and folds it
             // into the main file, then the second commits coins, which stay in the log. The log
             // must be accepted as the file's own even though another copy wrote it.
             SettingsStore first(shared.string()), second(shared.string());
             first.setInt("xp", 5);
             ASSERT_TRUE(first.checkpoint());
             second.setInt("coins", 9);
             ASSERT_TRUE(second.save());
             for (const char* suffix : {"", "-wal"}) fs::copy_file(shared.string() + suffix, file.string() + suffix);  // as a kill leaves them
         }, 9, false},
        {"its own crash log over a file from before stamps", [](const fs::path& file) {
             {
                 std::ofstream{file};
                 OtherConnection(file).execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); PRAGMA user_version = 1;"
                                               "PRAGMA journal_mode = WAL; INSERT INTO prefs VALUES ('coins', 5)");
             }
             // SQLite reports 0 for an application_id that was not set, which confirms that this
             // file carries no stamp before the killed run opens it.
             ASSERT_EQ(OtherConnection(file).text("PRAGMA application_id"), "0");
             writeSaveAndGetKilled(file, [](SettingsStore& store) { store.setInt("coins", 9); });
         }, 9, false},
    };
    tamborly::testing::expectErrorLine("written for another database");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        const fs::path path = file(std::to_string(&c - cases.data()) + ".db");
        c.makeFile(path);
        // Makes sure the case has set up what it describes; without a log beside the file the
        // checks below would test nothing.
        ASSERT_TRUE(fs::exists(path.string() + "-wal"));
        // Read before the store opens, because opening either applies the log or moves it away.
        const std::string log = contentOf(path.string() + "-wal");
        // Two stores, each opened and closed within its statement. The first decides about the
        // log; the second shows that the decision lasted and that the log is neither applied nor
        // reported again.
        EXPECT_EQ(SettingsStore(path.string()).getInt("coins"), c.coins);
        EXPECT_EQ(SettingsStore(path.string()).getInt("coins"), c.coins) << "and again";
        std::vector<fs::path> strays;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().starts_with(path.filename().string() + "-wal.stray-")) strays.push_back(entry.path());
        }
        EXPECT_EQ(strays.size(), c.setAside ? 1u : 0u);
        if (c.setAside && !strays.empty()) {
            EXPECT_EQ(contentOf(strays[0]), log) << "kept byte for byte";
        }
        EXPECT_EQ(errorsLogged().size(), c.setAside ? 1u : 0u) << "logged once";
    }
}

// A disk that fills mid-run: the commit that does not fit is reported once and retried each
// second without another word, never said saved; once there is room it lands and says so.
TEST_F(SettingsStoreTest, ADiskThatFillsMidRunIsReportedOnceAndNeverSaidSaved) {
    tamborly::testing::expectErrorLine("cannot be written");
    // Declared before the store, so the store closes while its disk is still mounted.
    mounts::SmallFilesystem disk(folder_ / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a filesystem needs root";
    const fs::path path = folder_ / "disk" / "progress.db";
    SettingsStore store(path.string());
    store.setInt("xp", 1);
    // One commit lands while there is room, so what follows is a store that worked and then ran
    // out of space, not one that could not start.
    ASSERT_TRUE(store.save());
    const fs::path filler = folder_ / "disk" / "filler";
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing each block makes a full disk show at once as a failed stream, which ends the
        // loop.
        while (out.write(block.data(), block.size()).flush()) {
        }
    }
    clearLog();
    store.setInt("xp", 2);
    // More than two of the filler's 4096-byte blocks, so the little space that may be left over
    // cannot hold this commit.
    store.setString("note", std::string(9000, 'n'));  // pages the log has no room for
    EXPECT_FALSE(store.save());
    // 300 frames of a sixtieth of a second are five seconds of the store's clock, enough for
    // several retries, all of which fail while the filler is there.
    for (int frame = 1; frame <= 5 * 60; ++frame) store.tick(frame / 60.0);
    EXPECT_FALSE(store.committed());
    EXPECT_EQ(errorsLogged().size(), 1u) << "once, not at each retry: " << testing::PrintToString(errorsLogged());
    EXPECT_EQ(timesLogged("progress saved"), 0u);

    fs::remove(filler);
    // Two more seconds on the same running clock, from just past 5 to 7. A retry comes due within
    // them wherever in its second the last failed one was.
    for (int frame = 5 * 60 + 1; frame <= 7 * 60; ++frame) store.tick(frame / 60.0);
    EXPECT_TRUE(store.committed());
    EXPECT_EQ(timesLogged("written again; progress saved"), 1u);
    // Checked in the file through a second connection, as committed() is only the store's own word
    // for it.
    EXPECT_EQ(OtherConnection(path).stored("xp"), "integer:2");
}
