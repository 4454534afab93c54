// What the program writes besides the store: outputs never write over the progress or each
// other, a failed write removes only a file the program made, every JSON text is valid UTF-8,
// and a recording's start line is held to the ranges of the flags.
#include "program_run.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using programs::ProgramRun;

// Runs the program with these arguments. The second text is shell set-up for that run, such as a
// limit or an environment variable.
ProgramRun tamborly(const std::string& arguments, const std::string& shell = {}) { return programs::run(arguments, shell); }

// A file that is missing reads as empty, and empty text is not valid JSON, so an output that was
// never written also fails the parse checks.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Edits a store directly, behind the program's back. Call it between runs, when no program has the
// file open.
void sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class OutputsTest : public ::testing::Test {
protected:
    // Process id and test name together give each test a folder of its own, even when tests run
    // side by side. It is emptied first, in case an earlier process with the same id left one
    // behind.
    OutputsTest() : dir(fs::temp_directory_path() / ("tamborly-outputs-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~OutputsTest() override { fs::remove_all(dir); }
    // Quotes a path for the shell, so spaces in it do no harm. The path itself must not contain a
    // single quote.
    std::string quoted(const fs::path& file) const { return "'" + file.string() + "'"; }
    fs::path dir;
};

TEST_F(OutputsTest, AnOutputThatIsTheStoreOrAnotherOutputIsRefusedBeforeTheRun) {
    const fs::path store = dir / "progress.db";
    // A short first run makes a real store; its bytes are the reference for each refused run
    // below.
    ASSERT_EQ(tamborly("--headless --seconds 0.1 --store " + quoted(store)).status, 0);
    const std::string progress = contentOf(store);
    const fs::path link = dir / "link.db";
    fs::create_symlink(store, link);
    const fs::path twice = dir / "twice.json";
    // The same file under different guises: the store by its own name, through a symbolic link,
    // and as the -wal file SQLite keeps beside a database. In the last case two outputs meet in
    // one file, spelled once with an extra "." step, so comparing the path texts would not notice.
    for (const std::string& outputs : {"--report " + quoted(store), "--record " + quoted(store), "--screenshot " + quoted(store),
                                       "--dump-scene " + quoted(link), "--report " + quoted(store.string() + "-wal"),
                                       "--report " + quoted(twice) + " --dump-scene " + quoted(dir / "." / "twice.json")}) {
        SCOPED_TRACE(outputs);
        const ProgramRun run = tamborly("--headless --seconds 1 --store " + quoted(store) + " " + outputs);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("not written over"), std::string::npos) << run.output;
        // Status 1 alone could also come from a run that played and failed at the end; the absent
        // first frame shows the refusal came earlier.
        EXPECT_EQ(run.output.find("first frame"), std::string::npos) << "refused before the run";
        EXPECT_EQ(contentOf(store), progress);
        // Checked in every case, but it matters for the last one: neither of the two clashing
        // outputs may have been created.
        EXPECT_FALSE(fs::exists(twice));
    }
}

// What a failed write may remove: a file the program itself made, nothing else. Through a link
// to a full device, the link stays; a file of the kernel's fails the run without a crash.
TEST_F(OutputsTest, AFailedRecordingRemovesOnlyAFileItMade) {
    const fs::path link = dir / "full";
    // On Linux /dev/full opens normally and every write to it fails with "no space left", so the
    // failure comes during writing, not on opening.
    fs::create_symlink("/dev/full", link);
    const ProgramRun full = tamborly("--headless --seconds 0.5 --store :memory: --record " + quoted(link));
    EXPECT_EQ(full.status, 1) << full.output;
    // is_symlink looks at the link itself and does not follow it; the next check looks at the
    // device.
    EXPECT_TRUE(fs::is_symlink(link)) << "the link to the device was removed";
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    const ProgramRun kernel = tamborly("--headless --seconds 0.5 --store :memory: --record /proc/version");
    EXPECT_EQ(kernel.status, 1) << kernel.output;
    // "terminate" is what the C++ runtime prints when an exception is not caught, so its absence
    // means the failure was handled.
    EXPECT_EQ(kernel.output.find("terminate"), std::string::npos) << kernel.output;

    const fs::path made = dir / "made.replay";
    // Past the file size limit a process gets SIGXFSZ, which would kill it. With the signal
    // ignored the write returns an error instead, and the program has to deal with it. A limit of
    // one block lets the recording begin but not finish.
    const ProgramRun limited = tamborly("--headless --seconds 0.5 --store :memory: --record " + quoted(made), "trap '' XFSZ; ulimit -f 1;");
    EXPECT_EQ(limited.status, 1) << limited.output;
    EXPECT_FALSE(fs::exists(made)) << "a recording the program made and could not finish stays half written";
}

TEST_F(OutputsTest, AFrameThatCannotBeWrittenFailsTheRun) {
    const fs::path frames = dir / "frames";
    // A limit of 0 means no regular file can receive a single byte, so the first frame's picture
    // already fails.
    const ProgramRun run = tamborly("--headless --seconds 1 --store :memory: --frames " + quoted(frames), "trap '' XFSZ; ulimit -f 0;");
    EXPECT_EQ(run.status, 1) << run.output;
    // A second of play has far more than eight frames, so a message repeated for each would go
    // over this count.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n') < 8, true) << "one line, not one a frame:\n" << run.output;
    EXPECT_NE(run.output.find("the capture ends there"), std::string::npos) << run.output;
}

// A stored text edited by hand into bytes that are not UTF-8 reaches the report, the
// recording's start and the monkey's recording: each is written, the bytes replaced.
TEST_F(OutputsTest, TextThatIsNotUtf8IsWrittenAsValidJson) {
    const fs::path store = dir / "progress.db";
    ASSERT_EQ(tamborly("--headless --seconds 0.1 --store " + quoted(store)).status, 0);
    // The bytes ff and c0 occur nowhere in valid UTF-8, and 80 is a continuation byte with nothing
    // before it. The cast marks them as text without changing them. The UPDATE needs the row to
    // exist already, from the run above; the INSERT works either way.
    sql(store, "UPDATE prefs SET value = CAST(x'ff3530c0' AS TEXT) WHERE key = 'TotalPlayerCoins';"
               "INSERT OR REPLACE INTO prefs VALUES ('VAOpened', CAST(x'80' AS TEXT));");
    const fs::path report = dir / "report.json", recording = dir / "run.replay", scene = dir / "scene.json";
    const ProgramRun run = tamborly("--headless --seconds 1 --store " + quoted(store) + " --report " + quoted(report) + " --record " + quoted(recording) +
                             " --dump-scene " + quoted(scene));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NO_THROW((void)nlohmann::json::parse(contentOf(report)));
    EXPECT_NO_THROW((void)nlohmann::json::parse(contentOf(scene)));
    // A recording is read by lines: the first is a header, the second the start as JSON. Only the
    // start is parsed here, as it carries the stored texts.
    std::istringstream lines(contentOf(recording));
    std::string header, start;
    std::getline(lines, header);
    std::getline(lines, start);
    EXPECT_NO_THROW((void)nlohmann::json::parse(start));
    EXPECT_NE(run.output.find("not valid UTF-8"), std::string::npos) << run.output;

    // TMPDIR points into the test's folder, so temporary files the run puts there are removed with
    // it.
    const ProgramRun monkey = tamborly("--headless --monkey 300 --seed 2 --store " + quoted(store), "TMPDIR=" + quoted(dir));
    EXPECT_EQ(monkey.status, 0) << monkey.output;
}

// A start line out of the flags' ranges is refused with a clear reason, as the flags are.
TEST_F(OutputsTest, AReplayWhoseStartIsOutOfRangeIsRefused) {
    const fs::path recording = dir / "run.replay";
    // A good recording is the base for every case, so that each refusal can only be due to the one
    // value changed.
    ASSERT_EQ(tamborly("--headless --level 2 --seconds 0.5 --store :memory: --record " + quoted(recording)).status, 0);
    std::istringstream lines(contentOf(recording));
    std::string header, startLine, rest;
    std::getline(lines, header);
    std::getline(lines, startLine);
    // Takes everything after the start line as it is, to be put back unchanged behind the altered
    // one.
    rest.assign(std::istreambuf_iterator<char>(lines), {});
    const nlohmann::json start = nlohmann::json::parse(startLine);
    // One bad start: the field to change, its new value as JSON text, and the words the refusal
    // must contain.
    struct Case {
        const char* field;
        const char* value;
        const char* said;
    };
    // Values at and beyond the edges of the number types: 4294967296 is 2^32, one more than 32
    // unsigned bits hold, and 18446744073709551615 is 2^64 - 1, which still parses as an integer.
    // Cut down to 32 bits, the first would become a harmless-looking 0.
    for (const Case& c : {Case{"level", "2147483647", "its level"}, Case{"level", "-2147483648", "its level"}, Case{"level", "0", "its level"},
                          Case{"clock", "18446744073709551615", "its clock"}, Case{"clock", "1e300", "its clock"}, Case{"clock", "-1", "its clock"},
                          Case{"seed", "1e20", "its seed"}, Case{"seed", "-1", "its seed"}, Case{"seed", "4294967296", "its seed"}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        nlohmann::json changed = start;
        // Parsed, not assigned as a string, so the field gets a JSON number of the matching kind:
        // 1e300 a floating one, -1 a signed integer.
        changed[c.field] = nlohmann::json::parse(c.value);
        const fs::path bad = dir / "bad.replay";
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the program reads it.
        std::ofstream(bad) << header << '\n' << changed.dump() << '\n' << rest;
        const ProgramRun run = tamborly("--replay " + quoted(bad));
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(std::string("cannot be played: ") + c.said), std::string::npos) << run.output;
    }
    nlohmann::json storedTooLarge = start;
    // The same 2^32, now inside the stored values the recording carries, which are held to a
    // 32-bit range with a message of their own.
    storedTooLarge["store"]["PlayerXpLevel"] = 4294967296LL;
    std::ofstream(dir / "stored.replay") << header << '\n' << storedTooLarge.dump() << '\n' << rest;
    const ProgramRun stored = tamborly("--replay " + quoted(dir / "stored.replay"));
    EXPECT_EQ(stored.status, 1) << stored.output;
    EXPECT_NE(stored.output.find("past a 32-bit integer"), std::string::npos) << stored.output;
}

}  // namespace
