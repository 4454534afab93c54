// settings_store.hpp - the game's progress: an integer or a text per key, kept in one SQLite
// file (WAL) that any SQLite tool can read. Leans on SQLite 3 and the engine's log.
//
// Reads come from a map loaded at open, never from SQL. Writes change the map and mark their
// key; save(), tick() (at least once a second) and the destructor commit the marked keys in one
// short transaction. A crash of the program loses nothing committed.
//
// Several copies of the game may share one file (two windows, two browser tabs): a commit
// re-reads the file inside its write transaction and writes only the keys this copy changed
// since it last read or wrote them, each joined to the file's value by the key's rule (counts
// add what this copy added, locks and stars take the higher, the rest this copy's value). Keys
// this copy did not change keep what the other copy wrote. A file held by another writer is
// waited for a little (a busy timeout), then retried each second; nothing is lost meanwhile.
//
// In the browser each tab holds its own copy of the kept folder in memory, written out whole,
// so the file alone cannot merge tabs. There a commit is one turn of the folder (see
// web_storage.hpp): under the browser's lock, one tab at a time, the store closes its file, the
// folder is read in as storage holds it now, and the commit above runs on that file (re-read,
// only this tab's changed keys joined by their rule, the log folded in) before the folder is
// written out and the lock let go. save() there is true once the changes are handed to the
// next turn; committed() only once a turn has written them.
//
// Each file carries a stamp, a random number in its header's application id, given at its first
// commit and written again in every commit, so that page 1 is in every commit of its log. A
// write-ahead log names no database; one left beside the file by another database would be
// applied to it. A log whose last committed page 1 carries another stamp than the file's is
// therefore set aside (renamed beside it, logged) and the file's own progress kept. A file
// without a stamp (from a build before stamps) or a log without a page 1 proves nothing and is
// opened as ever, as is the file's own log after a crash, which holds committed progress.
//
// A damaged file (or one holding triggers) is kept aside and a fresh one started; a file that cannot be written leaves the game playing on in
// memory while tick() retries each second. A file first read after play began (it was locked,
// or its folder could not be made) keeps what it holds: the run's first value of a key is taken
// for a default, play since joins the file's value by the key's rule, and whoever read a value
// once at start hears of it (onLateRead) to read it again. The path is a file's path, never a
// URI. One thread only, like the rest of the game.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

class SettingsStore {
public:
    // How a key's value from play joins the value a file read late holds.
    enum class LateMerge {
        Latest,   // play's value if play changed it, else the file's
        Add,      // the file's plus what play added (integers, or integer texts)
        Highest,  // the larger integer
    };
    // What the game knows of its keys that the file cannot tell.
    struct KeyRules {
        std::function<LateMerge(std::string_view key)> lateMerge;  // empty: Latest for all
        // Keys the game keeps as text: a table of typed columns may hold them as numbers.
        std::function<bool(std::string_view key)> holdsText;
        // The range a count must stay in when joined (an upgrade level within its station's
        // places); empty, or no range for a key: any integer.
        std::function<std::optional<std::pair<int, int>>(std::string_view key)> range;
    };

    // path: a file path (missing folders are created, user-only), or ":memory:" (keeps
    // nothing). Never throws for a bad file: it is kept aside or played on in memory.
    explicit SettingsStore(std::string path, KeyRules rules = {});
    ~SettingsStore();  // commits what is pending
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key holding the other type reads as absent (the fault is logged once per key).
    int getInt(std::string_view key) const;             // 0 when absent
    std::string getString(std::string_view key) const;  // "" when absent
    std::string getString(std::string_view key, std::string_view fallback) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteAll();  // --reset-progress

    // Commits now. True once everything written is in the file (nothing pending, or ":memory:"
    // which keeps nothing by design); false while it is pending (the file is held by another
    // writer or cannot be written), to be retried by tick().
    bool save();
    // As save(), waiting up to `seconds` for a file held by another writer (at exit).
    bool saveWaiting(double seconds);
    // Whether everything written has been committed.
    bool committed() const;
    // Called once after a file is first read late, with the keys whose value it changed: a reader
    // that took a value once at start takes it again. One listener per owner; an owner that goes
    // before the store forgets its listener.
    using LateReadListener = std::function<void(const std::set<std::string, std::less<>>& changed)>;
    void onLateRead(const void* owner, LateReadListener listener);
    void forgetLateRead(const void* owner);
    // Commits, then folds the write-ahead log into the file and empties it, so that the log
    // stays small over a long run (at a level's end, at exit).
    bool checkpoint();
    // Called every frame with the unscaled clock (seconds since the engine started): commits
    // once at least 1 s has passed since the last commit, and retries a store that cannot be
    // written each second. A tick with nothing pending does no SQL and allocates nothing.
    void tick(double unscaledSeconds);

    bool persistent() const;  // false while the game plays on in memory (and for ":memory:")
    const std::string& path() const;

    // Test hook: while on, files are opened read-only, as a write-protected file is for any
    // user but root (tests may run as root, where chmod stops no write). Affects later opens.
    static void openReadOnlyForTests(bool readOnly);

    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // Every key as the game sees it now (what a recording starts from).
    const Values& values() const { return values_; }

private:
    class Connection;
    struct Opened;
    enum class Outcome { Committed, Busy, Failed };

    const Value* find(std::string_view key) const;
    void reportFault(std::string_view key, std::string_view fault) const;
    void store(std::string_view key, Value value);
    template <typename Work>
    bool attempt(Work&& work);
    enum class Fold { Nothing, Log };  // whether a commit folds the log into the file after it
    Outcome commit(Fold fold = Fold::Nothing);
    Outcome commitChanges();
#ifdef __EMSCRIPTEN__
    void closeForTurn();
    bool commitInTurn(bool pulled);
    bool inTurn_ = false;  // the file is closed while the folder is read in from storage
#endif
    void connect();
    Opened openFile() const;
    std::unique_ptr<Connection> openConnection() const;
    Opened openUsable() const;
    Opened keepAsideAndStartAfresh(const std::string& problem) const;
    void takeFileValues(Values fromFile);
    Value joined(const std::string& key, const Value* inFile, const Value& ours) const;
    void fail(const std::string& problem);
    void reportFailure(const std::string& problem);
    void reportBusy();
    bool pending() const { return !changed_.empty() || wipePending_; }

    std::string path_;
    bool keepsNothing_;  // ":memory:"
    KeyRules rules_;
    Values values_;      // every key as the game sees it
    Values synced_;      // each key's value when this copy last read or wrote it in the file
    std::set<std::string, std::less<>> changed_;  // keys written since the last commit
    bool fileRead_ = false;  // values_ started from the file's (false until a first open works)
    Values firstWritten_;    // before the file was read: each key's first value, a default
    mutable std::set<std::string, std::less<>> faultReported_;  // keys whose fault was logged
    std::unique_ptr<Connection> connection_;  // empty while the store cannot be written
    bool wipePending_ = false;  // deleteAll() not yet committed
    bool failureReported_ = false;
    bool busyReported_ = false;
    std::map<const void*, LateReadListener> lateReadListeners_;
    double now_ = 0.0;           // unscaled clock at the last tick, seconds
    double lastCommitAt_ = 0.0;  // unscaled clock at the last commit or retry, seconds
};

}  // namespace platform
