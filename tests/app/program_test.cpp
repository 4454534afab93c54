// The tamborly program as a player or a script runs it: flags, exit status, the store file.
#include "program_run.hpp"
#include "support/small_filesystem.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using programs::ProgramRun;

// Blocks until the program has exited. A run that hangs is ended by timeout after 100 seconds and
// comes back as status 124, which no test here expects, so it shows as a failure.
ProgramRun tamborly(const std::string& arguments, const std::string& shell = {}) { return programs::run(arguments, shell); }

// Gives each test a directory of its own and a reader for the store. The program runs as a
// separate process, so a test sees only its exit status, its printed text and the files it leaves
// in that directory.
class ProgramTest : public ::testing::Test {
protected:
    // The process id and the test's name together keep tests that run at the same time in separate
    // processes out of each other's files. GoogleTest builds the fixture anew for each test, so
    // the current test's info is already set here.
    ProgramTest() : dir(std::filesystem::temp_directory_path() / ("tamborly-app-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Process ids are reused, so a directory left by an earlier run that was cut short could
        // hold an old store; it is emptied before use.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // Runs after a failed ASSERT too, since that only returns from the test body.
    ~ProgramTest() override { std::filesystem::remove_all(dir); }

    // key -> "value|type", read with SQLite itself, as any tool would.
    std::map<std::string, std::string> prefs(const std::filesystem::path& file) {
        // Stays empty when the file cannot be opened or has no prefs table. Callers look keys up
        // with at(), which then throws, and GoogleTest reports that as a failure of the test.
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        // Read-only, so looking at a store that was never written cannot create it.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
        sqlite3_stmt* statement = nullptr;
        // typeof() is worked out inside the query, so it names the type as stored even though the
        // value is then fetched as text: an integer 1 becomes "1|integer", a text 500 becomes
        // "500|text".
        sqlite3_prepare_v2(db, "SELECT key, value, typeof(value) FROM prefs", -1, &statement, nullptr);
        // A query that could not be prepared leaves the statement null, and the loop is skipped.
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            // Copies at once, because SQLite's pointer is good only until the next step or
            // finalize.
            auto text = [&](int column) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))); };
            rows[text(0)] = text(1) + "|" + text(2);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    std::filesystem::path dir;
};

// Pins both the opening values and their stored types: coins are kept as text, the level as an
// integer. A change of type would fail here even if the number stayed the same.
TEST_F(ProgramTest, HeadlessRunCreatesAPrivateWalStoreWithTheOpeningProgress) {
    const auto store = dir / "progress.db";
    const ProgramRun run = tamborly("--headless --seconds 5 --store '" + store.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto rows = prefs(store);
    EXPECT_EQ(rows.at("TotalPlayerCoins"), "500|text");
    EXPECT_EQ(rows.at("PlayerXpLevel"), "1|integer");

    struct stat info {};
    ASSERT_EQ(::stat(store.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::ifstream header(store, std::ios::binary);
    // Twenty bytes reach just past the two version bytes of the SQLite header, at offsets 18
    // (write) and 19 (read).
    std::array<char, 20> bytes{};
    header.read(bytes.data(), bytes.size());
    EXPECT_EQ(bytes[18], 2) << "write version 2: WAL";
}

// Three runs share one store. The balance is changed between the first two to a value the program
// does not start with, so 777 afterwards shows that the second run kept it, and 500 after the
// third shows that the reset took effect.
TEST_F(ProgramTest, ProgressSurvivesARunAndResetForgetsIt) {
    const auto store = dir / "progress.db";
    const std::string storeFlag = " --store '" + store.string() + "'";
    ASSERT_EQ(tamborly("--headless --seconds 3" + storeFlag).status, 0);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
        // The quotes keep the new balance a text, the type the later check expects.
        sqlite3_exec(db, "UPDATE prefs SET value = '777' WHERE key = 'TotalPlayerCoins'", nullptr, nullptr, nullptr);
        // Closed before the next run, so this connection holds no lock on the file while the
        // program uses it.
        sqlite3_close(db);
    }
    ASSERT_EQ(tamborly("--headless --seconds 3" + storeFlag).status, 0);
    EXPECT_EQ(prefs(store).at("TotalPlayerCoins"), "777|text");
    ASSERT_EQ(tamborly("--headless --seconds 3 --reset-progress" + storeFlag).status, 0);
    EXPECT_EQ(prefs(store).at("TotalPlayerCoins"), "500|text");
}

// --reset-progress on a file that cannot be written (a read-only filesystem, or under root's
// reach only a write-protected file) says it could not, fails, and leaves the file as it was.
TEST_F(ProgramTest, ResetProgressOfAFileThatCannotBeWrittenSaysSoAndFails) {
    // Where the small filesystem cannot be mounted, the test falls back to a store directly in the
    // test's directory and takes away its write permission instead.
    mounts::SmallFilesystem card(dir / "card");
    const auto store = (card.mounted() ? dir / "card" : dir) / "progress.db";
    const std::string storeFlag = " --store '" + store.string() + "'";
    // The store has to be made while the place is still writable; the protection comes only after
    // its bytes have been read.
    ASSERT_EQ(tamborly("--headless --seconds 2" + storeFlag).status, 0);
    const auto content = [&] {
        std::ifstream in(store, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = content();
    // A missing file also reads as empty, and two empty readings would match at the end, so the
    // test insists on real content first.
    ASSERT_FALSE(before.empty());
    if (card.mounted()) {
        ASSERT_TRUE(card.makeReadOnly());
    } else {
        // Replaces the whole mode, leaving 0400: the owner may read and nobody may write.
        std::filesystem::permissions(store, std::filesystem::perms::owner_read);
    }
    const ProgramRun reset = tamborly("--headless --seconds 1 --reset-progress" + storeFlag);
    EXPECT_EQ(reset.status, 1) << reset.output;
    // The success message must be absent as well as the failure message present, so a run that
    // prints both does not pass.
    EXPECT_EQ(reset.output.find("progress reset"), std::string::npos) << reset.output;
    EXPECT_NE(reset.output.find("could not be reset"), std::string::npos) << reset.output;
    EXPECT_EQ(content(), before);
}

// Each entry goes through the shell as written, so '' reaches the program as an empty argument.
// The list mixes unknown flags, missing values, reversed or open ranges and flags that do not go
// together, such as --level 2 with --levels 1-3. 1e308 and 2e6 are finite numbers, so a check for
// nan and inf alone would let them through.
TEST_F(ProgramTest, BadFlagsExitWithStatusTwoAndOneLine) {
    for (const char* flags : {"--no-such-flag", "--seconds lots", "--seconds -3", "--seed", "--levels 0-3", "--levels 4-2", "--levels 1-51",
                              "--levels 1-", "--levels one", "--level 2 --levels 1-3",
                              "--autoplay --bot-pace fast", "--bot-pace person", "--bot-no-upgrades",
                              "--headless --seconds 1 --kitchen-speed fast", "--headless --seconds nan",
                              "--headless --seconds inf", "--headless --seconds 1e308", "--headless --seconds -1e308",
                              "--headless --seconds 2e6", "--headless --seconds 1 --store ''", "--headless --seconds 1 --report ''",
                              "--headless --seconds 1 --dump-scene ''", "--headless --seconds 1 --screenshot ''"}) {
        const ProgramRun run = tamborly(flags);
        EXPECT_EQ(run.status, 2) << flags;
        // Standard error is merged into the output, so exactly one newline means one line on both
        // streams together: no usage text and no log lines beside it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << flags << ": " << run.output;
        EXPECT_LT(run.output.size(), 100u) << flags << ": " << run.output;
    }
    const ProgramRun help = tamborly("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    const ProgramRun version = tamborly("--version");
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the program's name.
    EXPECT_EQ(version.output.rfind("tamborly ", 0), 0u) << version.output;
}

// A full disk (/dev/full, or a file size limit of nothing) fails each output: exit 1, the
// reason logged, and no file left half written.
TEST_F(ProgramTest, OutputsThatCannotBeWrittenFailTheRunAndLeaveNoHalfFile) {
    // Three failures for each output flag: a device that opens but refuses the data, a file that
    // may not grow, and a folder that does not exist. The store stays in memory, so the limits
    // strike the output and not a database file.
    for (const char* flag : {"--report", "--dump-scene", "--screenshot"}) {
        SCOPED_TRACE(flag);
        const std::string run = std::string("--headless --level 1 --seconds 1 --store :memory: ") + flag + " ";
        const ProgramRun full = tamborly(run + "/dev/full");
        EXPECT_EQ(full.status, 1) << full.output;
        EXPECT_NE(full.output.find("not written: No space left on device"), std::string::npos) << full.output;

        const auto file = dir / "output";
        // A file size limit of 0 makes the first write to a file fail. By default the system also
        // sends XFSZ, which would kill the program before it could report anything; the ignored
        // signal is inherited by the program, so the write returns an error instead. The output
        // read here comes through a pipe, which the limit does not touch.
        const ProgramRun limited = tamborly(run + "'" + file.string() + "'", "trap '' XFSZ; ulimit -f 0;");
        EXPECT_EQ(limited.status, 1) << limited.output;
        EXPECT_FALSE(std::filesystem::exists(file));

        const auto nowhere = dir / "missing" / "output";
        // The run asks for 300 seconds, yet no "first frame" may appear in its output: the path
        // has to be tried before the game starts, not when the run is over.
        const ProgramRun early = tamborly(std::string("--headless --seconds 300 --store :memory: ") + flag + " '" + nowhere.string() + "'");
        EXPECT_EQ(early.status, 1) << early.output;
        EXPECT_EQ(early.output.find("first frame"), std::string::npos) << "refused before the run";
    }
}

TEST_F(ProgramTest, HeadlessScreenshotIsAFullCanvasPng) {
    const auto shot = dir / "kitchen.png";
    const ProgramRun run = tamborly("--headless --level 1 --seconds 1 --store :memory: --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream png(shot, std::ios::binary);
    // Enough for the PNG signature (8 bytes), the first chunk's length and type (4 each), then the
    // width at offset 16 and the height at 20.
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    // A read that comes up short sets the stream's fail state, so this catches a missing file and
    // one under 24 bytes alike.
    ASSERT_TRUE(png) << "no PNG written";
    EXPECT_EQ(header[1], 'P');
    // PNG stores numbers with the highest byte first. Width bytes 0, 0, 5, 0 give 5 * 256 = 1280;
    // height bytes 0, 0, 2, 208 give 2 * 256 + 208 = 720.
    auto bigEndian = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(bigEndian(16), 1280);
    EXPECT_EQ(bigEndian(20), 720);
    // A canvas of one flat colour compresses to far less than this, so the size stands in for
    // looking at the picture.
    EXPECT_GT(std::filesystem::file_size(shot), 20'000u) << "a kitchen, not an empty frame";
}

// Both ends of the second are written, so ten frames a second for one second gives 11 files,
// numbered 0 to 10.
TEST_F(ProgramTest, FramesAreWrittenTenASecondOfTheClock) {
    const auto frames = dir / "frames";
    const ProgramRun run = tamborly("--headless --level 2 --seconds 1 --store :memory: --frames '" + frames.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(frames)) names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order. The numbers are padded with zeros, so sorting by
    // name is sorting by time.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 11u) << "0.0 s to 1.0 s";
    EXPECT_EQ(names.front(), "frame-00000.png");
    EXPECT_EQ(names.back(), "frame-00010.png");
    EXPECT_GT(std::filesystem::file_size(frames / names.back()), 20'000u) << "a kitchen, not an empty frame";

    // No folder can be made under /proc, even by root. Unlike --report, --dump-scene and
    // --screenshot, a frames folder that cannot be had does not fail the run.
    const ProgramRun nowhere = tamborly("--headless --seconds 0.5 --store :memory: --frames /proc/no-such-folder");
    EXPECT_EQ(nowhere.status, 0) << nowhere.output;
    // The first and the last match are at the same place only if the message is printed once, not
    // again for each frame. Both would also be equal if it were missing, which the next check
    // rules out.
    EXPECT_EQ(nowhere.output.find("no folder '/proc/no-such-folder' for the frames"), nowhere.output.rfind("no folder")) << nowhere.output;
    EXPECT_NE(nowhere.output.find("no folder '/proc/no-such-folder' for the frames"), std::string::npos) << nowhere.output;
}

// The run stops while the level is still being played, so the report must include a level that has
// neither ended nor been won. The total is compared as a string, as the store keeps it.
TEST_F(ProgramTest, ReportGivesTheRunningLevelsOwnFiguresAndTheBalance) {
    const auto report = dir / "report.json";
    const ProgramRun run = tamborly("--headless --level 3 --seconds 4 --store :memory: --report '" + report.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto json = nlohmann::json::parse(std::ifstream(report));
    ASSERT_EQ(json.at("levels").size(), 1u);
    const auto& level = json.at("levels")[0];
    EXPECT_EQ(level.at("level"), 3);
    EXPECT_EQ(level.at("ended"), false);
    EXPECT_EQ(level.at("won"), false);
    EXPECT_NEAR(level.at("seconds").get<double>(), 4.0, 0.1) << "scaled time since the kitchen opened";
    for (const char* counter : {"stars", "coinsEarned", "tipsEarned", "customerServed", "customerLost"}) EXPECT_TRUE(level.contains(counter)) << counter;
    EXPECT_EQ(json.at("totalCoins"), "500");
}

TEST_F(ProgramTest, SceneDumpListsTheActiveObjects) {
    const auto dump = dir / "scene.json";
    const ProgramRun run = tamborly("--headless --seconds 3 --store :memory: --dump-scene '" + dump.string() + "'");  // past the splash
    ASSERT_EQ(run.status, 0) << run.output;
    const auto json = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(json.at("scene"), "UIScene");
    // Set inside the loop and checked after it, so a dump without any GameManager object fails
    // instead of passing unexamined.
    bool sawManager = false;
    for (const auto& object : json.at("objects")) {
        if (object.at("tag") == "GameManager") {
            sawManager = true;
            EXPECT_NE(std::find(object.at("components").begin(), object.at("components").end(), "GameManager"), object.at("components").end());
        }
    }
    EXPECT_TRUE(sawManager);
}

}  // namespace

// The bot's run through the menus: each level won, the next unlocked, the balance as reported.
TEST_F(ProgramTest, LevelsAreWonThroughTheMenusAndStoredAsReported) {
    const auto store = dir / "progress.db";
    const auto report = dir / "report.json";
    // The fixed seed keeps the customers and orders the same from run to run, so whether the bot
    // wins does not vary.
    const ProgramRun run = tamborly("--headless --autoplay --levels 1-2 --seed 7 --store '" + store.string() + "' --report '" + report.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto json = nlohmann::json::parse(std::ifstream(report));
    ASSERT_EQ(json.at("levels").size(), 2u);
    // Starts from the opening 500 and follows the report: coins and tips earned are added, coins
    // spent are taken off. The result must match both the report's total and the store.
    int balance = 500;
    for (int i = 0; i < 2; ++i) {
        const auto& level = json.at("levels")[static_cast<std::size_t>(i)];
        EXPECT_EQ(level.at("level"), i + 1);
        EXPECT_TRUE(level.at("ended").get<bool>() && level.at("won").get<bool>());
        // The store counts levels from 0 and the report from 1, so level 1's stars are under
        // Level0NumberofStars.
        EXPECT_EQ(prefs(store).at("Level" + std::to_string(i) + "NumberofStars"), std::to_string(level.at("stars").get<int>()) + "|integer");
        balance += level.at("coinsEarned").get<int>() + level.at("tipsEarned").get<int>() - level.at("coinsSpent").get<int>();
    }
    EXPECT_GT(json.at("levels")[0].at("coinsSpent").get<int>(), 0) << "upgrades bought at the first level's start";
    EXPECT_EQ(json.at("totalCoins"), std::to_string(balance));
    const auto stored = prefs(store);
    EXPECT_EQ(stored.at("TotalPlayerCoins"), std::to_string(balance) + "|text");
    // Index 2 is level 3, opened by winning level 2. Index 3 is level 4, which stays at 0, so a
    // win opens one level and not more.
    EXPECT_EQ(stored.at("Level2LockStatus"), "1|integer") << "level 3 opened";
    EXPECT_EQ(stored.at("Level3LockStatus"), "0|integer");
}

// A casual hand in a relaxed kitchen: the choice is stored as the options store it, and the
// report gives the level's binned items, seconds left and seconds with the counter full.
TEST_F(ProgramTest, ARelaxedCasualRunIsStoredAndReportsTheLevelsClockAndCounter) {
    const auto store = dir / "progress.db";
    const auto report = dir / "report.json";
    // No --seconds is given: the run ends by itself once the one level in the range is done.
    const ProgramRun run = tamborly("--headless --autoplay --bot-pace casual --kitchen-speed relaxed --levels 1-1 --seed 7 --store '" + store.string() +
                                    "' --report '" + report.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(prefs(store).at("KitchenSpeed"), "1|integer");
    const auto json = nlohmann::json::parse(std::ifstream(report));
    const auto& level = json.at("levels").at(0);
    EXPECT_TRUE(level.at("won").get<bool>());
    const double seconds = level.at("seconds").get<double>();
    EXPECT_GT(level.at("secondsLeft").get<double>(), 0) << "ended by its count, before the clock";
    EXPECT_LT(level.at("secondsLeft").get<double>(), 100);
    EXPECT_GE(level.at("secondsCounterFull").get<double>(), 0);
    // The time with a full counter is part of the level's own time, so it must stay below the
    // level's seconds.
    EXPECT_LT(level.at("secondsCounterFull").get<double>(), seconds);
    EXPECT_GE(level.at("itemsBinned").get<int>(), 0);
}

// The whole scene after a seeded bot run, hashed: every object, where it is, what it shows.
TEST_F(ProgramTest, SameSeedGivesTheSameSceneAndAnotherSeedAnother) {
    // Returns a value, so its checks are EXPECT: an ASSERT would need a function returning void.
    // Each run starts from an empty store in memory, which leaves the seed as the only difference
    // between them.
    const auto sceneAfter = [&](int seed) -> std::size_t {
        const auto dump = dir / ("scene-" + std::to_string(seed) + ".json");
        const ProgramRun run =
            tamborly("--headless --autoplay --levels 1-1 --seed " + std::to_string(seed) + " --store :memory: --dump-scene '" + dump.string() + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(dump);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // Guards against equal hashes of two nearly empty dumps.
        EXPECT_GT(nlohmann::json::parse(text).at("objects").size(), 100u) << "the kitchen under the results";
        return std::hash<std::string>{}(text);
    };
    const std::size_t first = sceneAfter(8);
    // This run writes over the first dump of seed 8; only the hash of the earlier one was kept.
    EXPECT_EQ(sceneAfter(8), first);
    EXPECT_NE(sceneAfter(9), first) << "another seed, other customers and orders";
}

TEST_F(ProgramTest, DevelopersDebugLinesShowOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        const ProgramRun run = tamborly(std::string("--headless --autoplay --levels 1-1 --seed 7 --store :memory:") + (verbose ? " --verbose" : ""));
        ASSERT_EQ(run.status, 0) << run.output;
        // Compares presence with the flag, so one line checks both directions: shown with
        // --verbose, absent without it.
        EXPECT_EQ(run.output.find("[debug] coinsProgress") != std::string::npos, verbose) << (verbose ? "--verbose" : "by default");
        EXPECT_NE(run.output.find("[info]"), std::string::npos) << "information lines show either way";
    }
}

// Level 1 lies far above the newest open level, where the grid opens: the bot scrolls to it.
// A locked level ends the run with nothing more played.
TEST_F(ProgramTest, BotScrollsTheGridAndStopsAtALockedLevel) {
    const auto store = dir / "progress.db";
    const std::string storeFlag = " --store '" + store.string() + "'";
    // A short run first, so that the program itself creates the prefs table the rows go into.
    ASSERT_EQ(tamborly("--headless --seconds 3" + storeFlag).status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    // Indexes 0 to 29 open levels 1 to 30. Level 31, at index 30, is left locked for the second
    // part of the test.
    for (int index = 0; index < 30; ++index) {
        const std::string row = "INSERT OR REPLACE INTO prefs VALUES ('Level" + std::to_string(index) + "LockStatus', 1)";
        sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    // The results of the inserts are not looked at above; finding the last row shows they arrived.
    ASSERT_EQ(prefs(store).at("Level29LockStatus"), "1|integer");

    const auto report = dir / "report.json";
    const ProgramRun run = tamborly("--headless --autoplay --levels 1-1 --seconds 300 --report '" + report.string() + "'" + storeFlag);
    ASSERT_EQ(run.status, 0) << run.output;
    // Takes a copy of the list, since the parsed document is a temporary that is gone after this
    // line.
    const auto first = nlohmann::json::parse(std::ifstream(report)).at("levels");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].at("level"), 1);
    EXPECT_TRUE(first[0].at("ended").get<bool>());

    // The very first level asked for is locked, so the bot plays none. That is a normal end with
    // status 0, and the report, written over the earlier one, lists no levels.
    const ProgramRun locked = tamborly("--headless --autoplay --levels 31-32 --seconds 300 --report '" + report.string() + "'" + storeFlag);
    ASSERT_EQ(locked.status, 0) << locked.output;
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(report)).at("levels").empty());
}

namespace {

// A file that cannot be opened reads as an empty string.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The frames of a recording with the first touch taken out.
void dropFirstTouch(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::istringstream lines(contentOf(from));
    std::ofstream out(to);
    bool dropped = false;
    for (std::string line; std::getline(lines, line);) {
        // Only a frame line that holds a " d " entry counts, and only the first such line is
        // changed; a recording without one is copied as it is.
        if (!dropped && line.starts_with("f ") && line.find(" d ") != std::string::npos) {
            // Cuts at the first space after the second field, so "f 12 d 300 200" becomes "f 12".
            // The frame itself stays, and the recording keeps its number of frames.
            line = line.substr(0, line.find(' ', 2));
            dropped = true;
        }
        out << line << '\n';
    }
}

}  // namespace

// Records a bot's level, replays it, and compares the two scene dumps as whole texts. The second
// half shows that the replay's own comparison can fail: with one touch missing, the program must
// notice the difference and exit with 1.
TEST_F(ProgramTest, ABotLevelReplaysToTheSameSceneAndAChangedRecordingDoesNot) {
    const auto recording = dir / "level.replay", changed = dir / "changed.replay";
    const auto recordedScene = dir / "recorded.json", replayedScene = dir / "replayed.json";
    const ProgramRun recorded = tamborly("--headless --autoplay --levels 1-1 --seed 4 --store :memory: --record '" + recording.string() +
                                         "' --dump-scene '" + recordedScene.string() + "'");
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    // The replay is given neither seed nor level, only the recording.
    const ProgramRun replayed = tamborly("--replay '" + recording.string() + "' --dump-scene '" + replayedScene.string() + "'");
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("as recorded"), std::string::npos) << replayed.output;
    EXPECT_EQ(contentOf(replayedScene), contentOf(recordedScene));

    dropFirstTouch(recording, changed);
    const ProgramRun diverged = tamborly("--replay '" + changed.string() + "'");
    EXPECT_EQ(diverged.status, 1) << diverged.output;
    EXPECT_NE(diverged.output.find("differs from the recorded"), std::string::npos) << diverged.output;
}

TEST_F(ProgramTest, MonkeyFindsNothingInAHealthyGameAndLeavesNoRecording) {
    // The assignment stands directly before the command, without a semicolon, so it sets TMPDIR
    // for this one run. Temporary files then land in the test's directory, where the last check
    // can see whether one was left.
    const ProgramRun run = tamborly("--headless --monkey 3000 --seed 9 --store :memory:", "TMPDIR='" + dir.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // Pins only how the figure begins: 3000 would match, and so would 3004.
    EXPECT_NE(run.output.find("monkey (seed 9): 30"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("every invariant held"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "the monkey's own recording is left in " << dir;
}

// A store edited by hand breaks an invariant at once: the monkey stops there, names the seed
// and frame, keeps the recording, and the replay stops at the same frame.
TEST_F(ProgramTest, AMonkeyBreakIsSavedAsAReplayThatBreaksTheSameWay) {
    const auto store = dir / "progress.db", recording = dir / "break.replay";
    ASSERT_EQ(tamborly("--headless --seconds 1 --store '" + store.string() + "'").status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    // The row is added after the program has closed the store, so the bad value is there when the
    // monkey's run starts. The insert is asserted because without that row the monkey would have
    // nothing to find.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('Level7LockStatus', 7)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const ProgramRun monkey = tamborly("--headless --monkey 100000 --seed 3 --store '" + store.string() + "' --record '" + recording.string() + "'");
    EXPECT_EQ(monkey.status, 1) << monkey.output;
    // Shared by both checks, so the monkey and the replay must name the same seed, frame, key and
    // value; only the word before it differs.
    const std::string broken = "(seed 3): at frame 1 'Level7LockStatus' holds 7";
    EXPECT_NE(monkey.output.find("monkey " + broken), std::string::npos) << monkey.output;
    // No --store is passed, so the broken value has to reach the replay through the recording.
    const ProgramRun replay = tamborly("--replay '" + recording.string() + "'");
    EXPECT_EQ(replay.status, 1) << replay.output;
    EXPECT_NE(replay.output.find("replay " + broken), std::string::npos) << replay.output;
}
