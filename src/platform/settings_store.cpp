// settings_store.cpp - the progress store over SQLite: a map in memory, and one open
// transaction in the file that save(), tick() and the destructor commit. Leans on SQLite 3,
// POSIX (user-only folders and file) and the engine's log.
#include "platform/settings_store.hpp"

#include "platform/log.hpp"
#include "platform/store_stamp.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web_storage.hpp"
#endif

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <optional>
#include <utility>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr double kCommitInterval = 1.0;  // unscaled seconds between commits, and between retries
// How long a commit waits for another writer (another copy of the game, a tool) before it
// leaves its changes pending for the next second: a frame may stall this long, no more.
constexpr int kBusyTimeoutMilliseconds = 100;
#ifndef __EMSCRIPTEN__
constexpr auto kBusyRetryPause = std::chrono::milliseconds(50);  // between the exit's retries
#endif

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kLoad = "SELECT key, value, typeof(value) FROM prefs";
constexpr const char* kPut =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// SQLite's SQLITE_STATIC: the bound text outlives the statement's run.
constexpr sqlite3_destructor_type kTextOutlivesRun = nullptr;

bool openReadOnly = false;  // outlives games: a test hook

// Why a file cannot serve as the store. A damaged one is kept aside; any other problem leaves
// the game playing on in memory.
class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& problem, bool damaged, int code = SQLITE_ERROR)
        : std::runtime_error(problem), damaged_(damaged), code_(code & 0xff) {}
    bool damaged() const { return damaged_; }
    // Held by another writer past the busy timeout: the file is fine, try again later.
    bool busy() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }
    // Refused for writing, or its companions could not be made: reading alone may work.
    bool mayBeReadable() const {
        return !damaged_ && (code_ == SQLITE_CANTOPEN || code_ == SQLITE_READONLY || code_ == SQLITE_PERM);
    }

private:
    bool damaged_;
    int code_;  // SQLite's primary result code
};

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

StoreError systemError(int error, const std::string& what) {
    return StoreError(what + ": " + std::strerror(error), false);
}

// Missing folders are made user-only; existing ones are left as they are.
void createFolders(const std::string& file) {
    fs::path folder;
    for (const fs::path& part : fs::path(file).parent_path()) {
        folder /= part;
#ifdef __EMSCRIPTEN__
        if (fs::is_directory(folder)) continue;  // its mkdir answers EINVAL, not EEXIST, for "/"
#endif
        if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) continue;
        const int error = errno;
        throw systemError(error, "cannot create folder '" + folder.string() + "'");
    }
}

// SQLite would create the file under the umask; progress is for the user alone. SQLite gives
// the -wal and -shm files the permissions of the file itself.
void createFileIfMissing(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ::close(descriptor);
        return;
    }
    const int error = errno;
    if (error != EEXIST) throw systemError(error, "cannot create the file");
}

constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal"};

bool exists(const std::string& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

// "<file>.<why>-<unix seconds>" (damaged, typed), with a counter when that is taken.
std::string freeAsideName(const std::string& file, const char* why = "damaged") {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const std::string base = file + "." + why + "-" + std::to_string(seconds.count());
    std::string name = base;
    for (int counter = 2; exists(name); ++counter) name = base + "-" + std::to_string(counter);
    return name;
}

// The file goes with its -wal, -shm and any rollback journal: a fresh file must not pick up
// the old one's log.
void moveAside(const std::string& file, const std::string& aside) {
    for (const char* suffix : kCompanionSuffixes) {
        const std::string from = file + suffix;
        const std::string to = aside + suffix;
        if (std::rename(from.c_str(), to.c_str()) == 0 || errno == ENOENT) continue;
        const int error = errno;
        throw systemError(error, "cannot move '" + from + "' aside");
    }
}

// A log beside a stamped file whose page 1 carries another stamp was written for another
// database: SQLite would apply it to this one. It is renamed beside the file, which keeps its own
// progress. A file without a stamp, or a log without a page 1, proves nothing and opens as ever.
void setAsideStrayLog(const std::string& file) {
    const std::uint32_t ours = storestamp::ofFile(file);
    if (ours == 0) return;
    const std::string log = file + "-wal";
    const auto theirs = storestamp::ofLog(log);
    if (!theirs || *theirs == ours) return;
    const std::string aside = freeAsideName(log, "stray");
    if (std::rename(log.c_str(), aside.c_str()) != 0) {
        const int error = errno;
        throw systemError(error, "cannot move the write-ahead log of another database aside");
    }
    log::error("settings store '{}': its write-ahead log was written for another database (stamp {:08x}, the file's {:08x}); "
               "kept aside as '{}', the file's own progress kept",
               file, *theirs, ours, aside);
}

// "file:" URI of a path that SQLite reads as never changing: no locks, no shared memory.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// All of `text` as a plain decimal int, as the game writes one.
std::optional<int> wholeNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (std::to_string(number) != text) return std::nullopt;  // "+5", "05", "-0"
    return number;
}

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return text ? std::string(text, bytes) : std::string();
}

}  // namespace

// How a file is opened: for writing, for reading only, or, where SQLite cannot even set up
// its shared-memory file beside it (a read-only folder or filesystem), as a file that nothing
// changes while it is read.
enum class Access { ReadWrite, ReadOnly, Immutable };

// One open file in SQLite, with its statements prepared once it is ready for writing. Every
// failure throws StoreError.
class SettingsStore::Connection {
public:
    // Opens `path` and checks that it is a store (or empty); it is not changed yet.
    Connection(const std::string& path, Access access);

    bool writable() const { return sqlite3_db_readonly(database_.get(), "main") == 0; }
    // The values; a table of typed columns has them converted (see typedValue).
    Opened load(const KeyRules& rules);
    // The file in the game's form: a write-ahead log, the table made or rewritten with the
    // values `load` gave, statements prepared.
    void makeReady(const Values& values);

    // One short write transaction: taken at once (a reader of the file sees it whole), so the
    // values read inside it are the file's until the commit.
    void beginImmediate();
    void put(std::string_view key, const Value& value);
    void deleteAll() { run(deleteAll_.get()); }
    // Writes the file's stamp again inside the write transaction, so that this commit's frames
    // in the log carry page 1; a file without one gets this copy's.
    void stampIdentity();
    void commit();
    void rollbackIfOpen();
    void checkpoint();

private:
    enum class Form { Empty, Own, Typed };

    void checkpointOnClose(bool checkpoint);
    Form recognise();
    void checkIntact();
    void useWriteAheadLog();
    void createTable();
    void rewriteTyped(const Values& values);
    void keepCopyIfRowsCannotMove();
    void prepareStatements();

    Statement prepare(const char* sql);
    Statement firstRow(const char* sql);
    void execute(const char* sql);
    void run(sqlite3_stmt* statement);
    void bindText(sqlite3_stmt* statement, int index, std::string_view text);
    void check(int code) const;

    Database database_;  // first, so the statements are finalized before it closes
    Form form_ = Form::Empty;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement put_;
    Statement deleteAll_;
    std::uint32_t freshStamp_ = storestamp::fresh();  // this copy's, for a file without one
};

// What opening a file gave: its values, and a connection when the file can be written.
struct SettingsStore::Opened {
    std::unique_ptr<Connection> connection;
    Values values;
    std::map<std::string, std::string> unreadable;  // key -> the fault of its value
};

SettingsStore::Connection::Connection(const std::string& path, Access access) {
    sqlite3* database = nullptr;
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    const std::string name = access == Access::Immutable ? immutableUri(path) : path;
    // Only the immutable read names a URI, one built here; a path the player gives is a path,
    // even one that reads "file:...?mode=memory".
    const int uri = access == Access::Immutable ? SQLITE_OPEN_URI : 0;
    // A build of SQLite may read every name beginning "file:" as a URI; "./" keeps it a path.
    const std::string opened = uri == 0 && name.starts_with("file:") ? "./" + name : name;
    const int code = sqlite3_open_v2(opened.c_str(), &database, flags | uri, nullptr);
    database_.reset(database);
    if (!database) throw StoreError(sqlite3_errstr(code), false, code);
    check(code);
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);

    // Until the file proves usable, closing it must neither fold its log into it nor delete
    // the log: a file kept aside is kept byte for byte as it was found.
    checkpointOnClose(false);
    form_ = recognise();
    checkIntact();
    checkpointOnClose(true);
}

void SettingsStore::Connection::checkpointOnClose(bool checkpoint) {
    check(sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1,
                            nullptr));
}

// A store is one table "prefs" of a key and a value column. Ours has untyped values, so each
// keeps the type it was written with; another tool's may declare types, which SQLite then
// converts values to. A newer schema, or any other table, is not ours to change.
SettingsStore::Connection::Form SettingsStore::Connection::recognise() {
    const int version = sqlite3_column_int(firstRow("PRAGMA user_version").get(), 0);
    if (version > kSchemaVersion) {
        throw StoreError("its schema version " + std::to_string(version) +
                             " is newer than this game's " + std::to_string(kSchemaVersion),
                         true);
    }
    const std::string tables = columnText(
        firstRow("SELECT group_concat(name, ',') FROM sqlite_master "
                 "WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")
            .get(),
        0);
    if (tables.empty()) return Form::Empty;
    const std::string columns = columnText(
        firstRow("SELECT group_concat(name, ',') FROM "
                 "(SELECT name FROM pragma_table_info('prefs') ORDER BY name)")
            .get(),
        0);
    if (tables != "prefs" || columns != "key,value") {
        throw StoreError("it holds another program's tables", true);
    }
    // A trigger would run on the game's writes (one that deletes rows empties the progress).
    const int extras = sqlite3_column_int(
        firstRow("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')").get(), 0);
    if (extras > 0) throw StoreError("it holds triggers or views the game does not make", true);
    const std::string schema =
        columnText(firstRow("SELECT sql FROM sqlite_master WHERE name = 'prefs'").get(), 0);
    return version == kSchemaVersion && schema == kCreateTable ? Form::Own : Form::Typed;
}

void SettingsStore::Connection::checkIntact() {
    std::string verdict = columnText(firstRow("PRAGMA quick_check").get(), 0);
    if (verdict == "ok") return;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
    throw StoreError("it is damaged: " + verdict, true);
}

void SettingsStore::Connection::useWriteAheadLog() {
    const std::string mode = columnText(firstRow("PRAGMA journal_mode = WAL").get(), 0);
    if (mode != "wal") {
        log::warning("settings store '{}' cannot use a write-ahead log; journal mode is '{}'",
                     sqlite3_db_filename(database_.get(), "main"), mode);
    }
    // With WAL, NORMAL loses nothing committed when the program dies; only a power cut
    // can take the last commits.
    execute("PRAGMA synchronous = NORMAL");
}

void SettingsStore::Connection::makeReady(const Values& values) {
    useWriteAheadLog();
    if (form_ == Form::Empty) createTable();
    if (form_ == Form::Typed) rewriteTyped(values);
    form_ = Form::Own;
    prepareStatements();
}

// A file keeps its stamp for life. It is read inside the transaction: two copies that both
// opened the file without one keep whichever was written first.
void SettingsStore::Connection::stampIdentity() {
    auto stamp = static_cast<std::uint32_t>(sqlite3_column_int(firstRow("PRAGMA application_id").get(), 0));
    if (stamp == 0) stamp = freshStamp_;
    execute(("PRAGMA application_id = " + std::to_string(static_cast<std::int32_t>(stamp))).c_str());
}

void SettingsStore::Connection::createTable() {
    execute("BEGIN");
    execute(kCreateTable);
    execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    execute("COMMIT");
}

// The rows move as they are into a table of the game's form, then the values read from them
// are written again with the types the game uses; rows that could not be read stay as found.
void SettingsStore::Connection::rewriteTyped(const Values& values) {
    keepCopyIfRowsCannotMove();
    execute("BEGIN");
    execute("ALTER TABLE prefs RENAME TO prefs_typed");
    execute(kCreateTable);
    execute("INSERT OR REPLACE INTO prefs(key, value) SELECT key, value FROM prefs_typed "
            "WHERE key IS NOT NULL AND value IS NOT NULL");
    execute("DROP TABLE prefs_typed");
    prepareStatements();
    for (const auto& [key, value] : values) put(key, value);
    execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    execute("COMMIT");
    log::info("settings store '{}' had a table of typed columns; rewritten in the game's form",
              sqlite3_db_filename(database_.get(), "main"));
}

// Rows without a key or a value have no place in the game's table: the file is first copied
// aside as it is, so that they are kept as they were.
void SettingsStore::Connection::keepCopyIfRowsCannotMove() {
    const int unmovable = sqlite3_column_int(firstRow("SELECT count(*) FROM prefs WHERE key IS NULL OR value IS NULL").get(), 0);
    if (unmovable == 0) return;
    const std::string file = sqlite3_db_filename(database_.get(), "main");
    const std::string aside = freeAsideName(file, "typed");
    createFileIfMissing(aside);  // user-only, and empty as a copy's target must be
    const Statement copy = prepare("VACUUM INTO ?1");
    bindText(copy.get(), 1, aside);
    run(copy.get());
    log::info("settings store '{}': {} rows without a key or a value cannot join the game's table; the file as it was is kept "
              "as '{}'",
              file, unmovable, aside);
}

void SettingsStore::Connection::prepareStatements() {
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    put_ = prepare(kPut);
    deleteAll_ = prepare(kDeleteAll);
}

namespace {

// A value of a table of typed columns, as the game meant it: SQLite turned numbers into text
// for a TEXT column, reals for a REAL one and number-like text into integers for an INTEGER
// one. Keys the game keeps as text read as text; the others as integers where they are whole
// numbers.
std::optional<std::variant<int, std::string>> typedValue(sqlite3_stmt* row, std::string_view key,
                                                         const std::string& type,
                                                         const SettingsStore::KeyRules& rules) {
    const bool holdsText = rules.holdsText && rules.holdsText(key);
    if (type == "text") {
        std::string text = columnText(row, 1);
        if (holdsText) return text;
        if (const auto number = wholeNumber(text)) return *number;
        return text;
    }
    if (type != "integer" && type != "real") return std::nullopt;
    const double number = sqlite3_column_double(row, 1);
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    const int whole = static_cast<int>(number);
    if (holdsText) return std::to_string(whole);
    return whole;
}

}  // namespace

SettingsStore::Opened SettingsStore::Connection::load(const KeyRules& rules) {
    Opened opened;
    if (form_ == Form::Empty) return opened;
    const Statement rows = prepare(kLoad);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = columnText(rows.get(), 0);
        const std::string type = columnText(rows.get(), 2);
        if (form_ == Form::Typed) {
            if (auto value = typedValue(rows.get(), key, type, rules)) {
                opened.values.emplace(std::move(key), std::move(*value));
            } else {
                opened.unreadable.emplace(std::move(key), "holds a " + type + " value");
            }
            continue;
        }
        if (type == "text") {
            opened.values.emplace(std::move(key), columnText(rows.get(), 1));
            continue;
        }
        if (type != "integer") {
            opened.unreadable.emplace(std::move(key), "holds a " + type + " value");
            continue;
        }
        const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            opened.unreadable.emplace(std::move(key), "holds an integer beyond 32 bits");
            continue;
        }
        opened.values.emplace(std::move(key), static_cast<int>(number));
    }
    check(code);
    return opened;
}

void SettingsStore::Connection::beginImmediate() {
    if (sqlite3_get_autocommit(database_.get())) run(begin_.get());
}

void SettingsStore::Connection::commit() { run(commit_.get()); }

void SettingsStore::Connection::rollbackIfOpen() {
    if (sqlite3_get_autocommit(database_.get())) return;
    sqlite3_step(rollback_.get());  // a rollback that fails leaves nothing of the transaction either
    sqlite3_reset(rollback_.get());
}

void SettingsStore::Connection::checkpoint() {
    const int code = sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                               nullptr, nullptr);
    if (code != SQLITE_BUSY) check(code);  // busy: another program reads; the next one folds it
}

void SettingsStore::Connection::put(std::string_view key, const Value& value) {
    bindText(put_.get(), 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        check(sqlite3_bind_int(put_.get(), 2, *number));
    } else {
        bindText(put_.get(), 2, std::get<std::string>(value));
    }
    run(put_.get());
}

// A text of fixed SQL that the game wrote; outside input only ever goes in as a parameter.
Statement SettingsStore::Connection::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    Statement prepared(statement);
    // Our own SQL fails to compile only against a table that is not ours.
    if (code == SQLITE_ERROR) throw StoreError(sqlite3_errmsg(database_.get()), true);
    check(code);
    return prepared;
}

Statement SettingsStore::Connection::firstRow(const char* sql) {
    Statement statement = prepare(sql);
    check(sqlite3_step(statement.get()));
    return statement;
}

void SettingsStore::Connection::execute(const char* sql) { run(prepare(sql).get()); }

void SettingsStore::Connection::run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);  // keeps the error message
    if (code != SQLITE_DONE) check(code);
}

void SettingsStore::Connection::bindText(sqlite3_stmt* statement, int index,
                                         std::string_view text) {
    // An empty view may have no data; SQLite would bind that as NULL.
    const char* data = text.data() ? text.data() : "";
    check(sqlite3_bind_text64(statement, index, data, text.size(), kTextOutlivesRun, SQLITE_UTF8));
}

void SettingsStore::Connection::check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw StoreError(sqlite3_errmsg(database_.get()), isDamage(code), code);
}

SettingsStore::SettingsStore(std::string path, KeyRules rules)
    : path_(std::move(path)), keepsNothing_(path_ == ":memory:"), rules_(std::move(rules)) {
#ifdef __EMSCRIPTEN__
    if (!keepsNothing_) web::setFolderWriter(this, {[this] { closeForTurn(); }, [this](bool pulled) { return commitInTurn(pulled); }});
#endif
    if (!keepsNothing_) connect();
}

SettingsStore::~SettingsStore() {
#ifdef __EMSCRIPTEN__
    web::forgetFolderWriter(this);
#endif
    checkpoint();
    if (!committed()) {
        log::error("settings store '{}': {} changed keys could not be saved before the store closed", path_,
                   changed_.size());
    }
}

const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

int SettingsStore::getInt(std::string_view key) const {
    const Value* value = find(key);
    if (!value) return 0;
    if (const int* number = std::get_if<int>(value)) return *number;
    reportFault(key, "holds a text but is read as an integer");
    return 0;
}

std::string SettingsStore::getString(std::string_view key) const { return getString(key, {}); }

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const Value* value = find(key);
    if (!value) return std::string(fallback);
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    reportFault(key, "holds an integer but is read as a text");
    return std::string(fallback);
}

bool SettingsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void SettingsStore::reportFault(std::string_view key, std::string_view fault) const {
    if (faultReported_.contains(key)) return;
    faultReported_.emplace(key);
    log::error("settings key '{}' in '{}' {}; read as absent", key, path_, fault);
}

// Runs SQL on the connection; a failure drops it, and the map carries on alone.
template <typename Work>
bool SettingsStore::attempt(Work&& work) {
    try {
        work(*connection_);
        return true;
    } catch (const StoreError& error) {
        fail(error.what());
        return false;
    }
}

void SettingsStore::setInt(std::string_view key, int value) { store(key, value); }

void SettingsStore::setString(std::string_view key, std::string_view value) {
    store(key, std::string(value));
}

void SettingsStore::store(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    if (found == values_.end()) {
        firstWritten_.emplace(std::string(key), value);  // the value this copy created it with
        found = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        found->second = std::move(value);
    }
    if (!keepsNothing_) changed_.emplace(found->first);
}

void SettingsStore::deleteAll() {
    values_.clear();
    synced_.clear();
    changed_.clear();
    firstWritten_.clear();
    if (!keepsNothing_) wipePending_ = true;
}

bool SettingsStore::save() {
    if (keepsNothing_ || !pending()) return true;
#ifdef __EMSCRIPTEN__
    if (inTurn_) return commit() == Outcome::Committed;  // its file is closed while the folder is read in
#endif
    if (!connection_) {
        connect();
        return !pending();
    }
    return commit() == Outcome::Committed;
}

#ifdef __EMSCRIPTEN__
bool SettingsStore::saveWaiting(double) { return save(); }  // the page never blocks; its next frame retries
#else
bool SettingsStore::saveWaiting(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!save()) {
        if (!connection_ && fileRead_) return false;  // cannot be written: waiting will not help
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(kBusyRetryPause);
    }
    return true;
}
#endif

bool SettingsStore::committed() const { return keepsNothing_ || !pending(); }

void SettingsStore::onLateRead(const void* owner, LateReadListener listener) { lateReadListeners_[owner] = std::move(listener); }

void SettingsStore::forgetLateRead(const void* owner) { lateReadListeners_.erase(owner); }

bool SettingsStore::checkpoint() {
    if (!connection_) return save();  // a store not open yet is retried; its log is folded at the next checkpoint
    return commit(Fold::Log) == Outcome::Committed;
}

void SettingsStore::tick(double unscaledSeconds) {
    now_ = unscaledSeconds;
    lastCommitAt_ = std::min(lastCommitAt_, now_);  // a clock that restarted must not stall commits
    if (pending() && now_ - lastCommitAt_ >= kCommitInterval) save();
}

bool SettingsStore::persistent() const { return connection_ != nullptr; }

const std::string& SettingsStore::path() const { return path_; }

void SettingsStore::openReadOnlyForTests(bool readOnly) { openReadOnly = readOnly; }

// Natively the changed keys go to the file at once. In the browser the file is this tab's copy
// of the folder, which another tab may have written over since: the changes wait for the
// folder's next turn (commitInTurn), which commits them onto the folder as storage holds it.
SettingsStore::Outcome SettingsStore::commit(Fold fold) {
    lastCommitAt_ = now_;
#ifdef __EMSCRIPTEN__
    (void)fold;  // every turn folds the log into the file before the folder is written out
    if (pending()) web::keepFolder();
    return connection_ || inTurn_ ? Outcome::Committed : Outcome::Failed;
#else
    const Outcome outcome = pending() ? commitChanges() : Outcome::Committed;
    if (outcome != Outcome::Committed) return outcome;
    if (fold == Fold::Log) attempt([](Connection& connection) { connection.checkpoint(); });
    return connection_ ? Outcome::Committed : Outcome::Failed;
#endif
}

#ifdef __EMSCRIPTEN__
// The file is closed before the folder is read in again: SQLite must not hold a file that is
// replaced under it.
void SettingsStore::closeForTurn() {
    inTurn_ = connection_ != nullptr;
    connection_.reset();
}

// The file as storage holds it now, opened again; the changes since the last turn joined to it
// by each key's rule, the log folded in. True when there is something to write out.
bool SettingsStore::commitInTurn(bool pulled) {
    if (!std::exchange(inTurn_, false)) return false;
    try {
        connection_ = openUsable().connection;
    } catch (const StoreError& error) {
        reportFailure(error.what());
        return false;
    }
    if (!connection_) {
        reportFailure("the file is read-only");
        return false;
    }
    if (!pulled || !pending()) return false;
    if (commitChanges() != Outcome::Committed) return false;
    attempt([](Connection& connection) { connection.checkpoint(); });
    return connection_ != nullptr;
}
#endif

// The changed keys, each joined to what the file holds now, in one transaction.
SettingsStore::Outcome SettingsStore::commitChanges() {
    try {
        connection_->beginImmediate();
        connection_->stampIdentity();
        if (wipePending_) connection_->deleteAll();
        const Opened now = connection_->load(rules_);
        for (const std::string& key : changed_) {
            const auto inFile = now.values.find(key);
            const Value& ours = values_.at(key);
            connection_->put(key, inFile == now.values.end() ? ours : joined(key, &inFile->second, ours));
        }
        connection_->commit();
    } catch (const StoreError& error) {
        connection_->rollbackIfOpen();
        if (error.busy()) {
            reportBusy();
            return Outcome::Busy;
        }
        fail(error.what());
        return Outcome::Failed;
    }
    for (const std::string& key : changed_) synced_[key] = values_.at(key);
    changed_.clear();
    wipePending_ = false;
    if (busyReported_ || failureReported_) {
        log::info("settings store '{}' written again; progress saved", path_);
        busyReported_ = failureReported_ = false;
    }
    return Outcome::Committed;
}

// Opens the file, keeping a damaged one aside. Values it holds that this run has not written
// join the map; what this run changed is then committed to it.
void SettingsStore::connect() {
    lastCommitAt_ = now_;
    Opened opened;
    try {
        opened = openUsable();
    } catch (const StoreError& error) {
        if (error.busy()) {
            reportBusy();
        } else {
            reportFailure(error.what());
        }
        return;
    }
    takeFileValues(std::move(opened.values));
    for (const auto& [key, fault] : opened.unreadable) reportFault(key, fault);
    if (!opened.connection) {
        reportFailure("the file is read-only");
        return;
    }
    connection_ = std::move(opened.connection);
    commit();
}

SettingsStore::Opened SettingsStore::openFile() const {
    createFolders(path_);
    if (!openReadOnly) createFileIfMissing(path_);
    setAsideStrayLog(path_);
    auto connection = openConnection();
    Opened opened = connection->load(rules_);
    if (!connection->writable()) return opened;
    connection->makeReady(opened.values);
    opened.connection = std::move(connection);
    return opened;
}

// A file that cannot be opened for writing is read, to be played in memory. A store with a
// write-ahead log needs a shared-memory file beside it; where its folder cannot take one (a
// read-only folder or filesystem), the file is read as unchanging, unless a log beside it
// holds commits that such a read would miss. A file held by another program is never read
// that way: it may be half written.
std::unique_ptr<SettingsStore::Connection> SettingsStore::openConnection() const {
    if (!openReadOnly) {
        try {
            return std::make_unique<Connection>(path_, Access::ReadWrite);
        } catch (const StoreError& error) {
            if (!error.mayBeReadable()) throw;
        }
    }
    try {
        return std::make_unique<Connection>(path_, Access::ReadOnly);
    } catch (const StoreError& error) {
        std::error_code noLog;
        const auto logSize = fs::file_size(path_ + "-wal", noLog);
        if (!error.mayBeReadable() || (!noLog && logSize > 0)) throw;
    }
    return std::make_unique<Connection>(path_, Access::Immutable);
}

SettingsStore::Opened SettingsStore::openUsable() const {
    try {
        return openFile();
    } catch (const StoreError& error) {
        if (!error.damaged()) throw;
        return keepAsideAndStartAfresh(error.what());
    }
}

SettingsStore::Opened SettingsStore::keepAsideAndStartAfresh(const std::string& problem) const {
    const std::string aside = freeAsideName(path_);
    moveAside(path_, aside);
    log::error("settings store '{}' is unusable ({}); kept aside as '{}', starting afresh", path_,
               problem, aside);
    return openFile();
}

// The file's values join the map. At the first read, a key play wrote before it (the file was
// read late) is joined by its rule and told to the late-read listener; at a later read (after
// a failure) keys this copy has not seen are taken as they are.
void SettingsStore::takeFileValues(Values fromFile) {
    const bool firstRead = !std::exchange(fileRead_, true);
    if (wipePending_) return;
    const bool late = firstRead && !values_.empty();
    if (late) log::info("settings store '{}' read late; play since start joins what it holds", path_);
    std::set<std::string, std::less<>> changedByFile;
    for (auto& [key, inFile] : fromFile) {
        const auto ours = values_.find(key);
        if (ours == values_.end()) {
            values_.emplace(key, inFile);
            if (late) changedByFile.emplace(key);
        } else if (firstRead) {
            Value merged = joined(key, &inFile, ours->second);
            if (merged != ours->second) changedByFile.emplace(key);
            ours->second = std::move(merged);
            if (ours->second == inFile) changed_.erase(key);
        }
        if (!synced_.contains(key)) synced_.emplace(key, std::move(inFile));
    }
    if (!late) return;
    const auto listeners = lateReadListeners_;  // a listener may forget itself
    for (const auto& [owner, listener] : listeners) listener(changedByFile);
}

namespace {

std::optional<long long> asInteger(const std::variant<int, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    const std::string& text = std::get<std::string>(value);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

int saturated(long long number) {
    return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// One key's value from this copy joined to the file's, by the key's rule. The base is what this
// copy last read or wrote in the file (or created the key with): a count adds what this copy
// added since, a lock or star takes the higher, anything else this copy's value if it changed.
SettingsStore::Value SettingsStore::joined(const std::string& key, const Value* inFile, const Value& ours) const {
    if (!inFile) return ours;
    const auto synced = synced_.find(key);
    const auto first = firstWritten_.find(key);
    const Value& base = synced != synced_.end() ? synced->second : first != firstWritten_.end() ? first->second : ours;
    const LateMerge rule = rules_.lateMerge ? rules_.lateMerge(key) : LateMerge::Latest;
    const auto file = asInteger(*inFile), play = asInteger(ours), start = asInteger(base);
    const bool sameKind = inFile->index() == ours.index() && ours.index() == base.index();
    if (rule == LateMerge::Latest || !sameKind || !file || !play || !start) return ours == base ? *inFile : ours;
    long long merged = rule == LateMerge::Add ? *file + (*play - *start) : std::max(*file, *play);
    if (const auto range = rules_.range ? rules_.range(key) : std::nullopt) {
        merged = std::clamp<long long>(merged, range->first, range->second);
    }
    if (std::holds_alternative<int>(ours)) return saturated(merged);
    return std::to_string(saturated(merged));
}

void SettingsStore::fail(const std::string& problem) {
    connection_.reset();  // closing rolls back what was not committed; the map keeps it all
    lastCommitAt_ = now_;
    reportFailure(problem);
}

void SettingsStore::reportBusy() {
    if (busyReported_) return;
    busyReported_ = true;
    log::warning("settings store '{}' is held by another program; progress is kept in memory and written once it is "
                 "free, retrying each second",
                 path_);
}

void SettingsStore::reportFailure(const std::string& problem) {
    if (failureReported_) return;
    failureReported_ = true;
    log::error("settings store '{}' cannot be written ({}); playing on in memory, retrying each "
               "second",
               path_, problem);
}

}  // namespace platform
