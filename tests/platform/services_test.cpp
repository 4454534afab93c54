// The device's date and time text, links started without a shell, seeded random numbers, faults logged once.
#include "platform/device_clock.hpp"
#include "platform/links.hpp"
#include "platform/random.hpp"
#include "support/engine_fixture.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

using platform::DeviceClock;

TEST(DeviceClockTest, TextRoundTripsToTheSecondAndRejectsOtherText) {
    // The system clock ticks finer than a second. Cutting the fraction off first lets the exact
    // comparison below hold, since the text carries whole seconds only.
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto back = DeviceClock::parse(DeviceClock::format(now));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, now);
    // The last two start out shaped like a date: one has a thirteenth month, an hour of 99 and a
    // stray letter, the other a valid time with words after it. So parse has to check the text up
    // to its end.
    for (const char* bad : {"", "yesterday", "2026-13-45 99:99:99x", "2026-12-22 10:00:00 trailing"}) {
        EXPECT_FALSE(DeviceClock::parse(bad)) << bad;
    }
}

TEST(DeviceClockTest, PinnedClockFollowsTheVirtualClock) {
    // 1,700,000,000 seconds after the epoch falls in November 2023. The real clock is more than a
    // year past that, which is how the last check tells real time from pinned time.
    const auto start = std::chrono::system_clock::from_time_t(1'700'000'000);
    DeviceClock::pin(start);
    DeviceClock::advancePinned(90.0);
    EXPECT_EQ(DeviceClock::now(), start + std::chrono::seconds(90));
    // The pin belongs to the class, not to this test, so leaving it set would freeze the time for
    // tests that run later in the same process.
    DeviceClock::pin(std::nullopt);
    EXPECT_GT(DeviceClock::now(), start + std::chrono::hours(24 * 365));
}

TEST(LinksTest, TheOpenerGetsTheLinkAsOneArgumentWithNoShell) {
    const auto dir = std::filesystem::temp_directory_path() / ("links-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "opener";
    const auto out = dir / "args";
    {
        // The script prints each argument on a line of its own, so lines in the output count
        // arguments. The block closes the stream before the script is run: its text must be on
        // disk, and Linux refuses to execute a file still open for writing.
        std::ofstream s(script);
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    platform::links::setOpener(script.string());

    // The semicolon, the backquotes and the dollar sign would be acted on by a shell. They have to
    // come back unchanged as part of the one line.
    const std::string link = "mailto:help@example.org?subject=Hi%20there&body=$(touch pwned);`id`";
    ASSERT_TRUE(platform::links::open(link));
    // The script runs apart from the test, so the wait polls for up to 200 times 10 ms, two
    // seconds. The redirection creates the file before anything is printed into it, hence the
    // further pause before reading.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    std::string first, second;
    std::getline(in, first);
    EXPECT_EQ(first, link);
    EXPECT_FALSE(std::getline(in, second)) << "one argument only";
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

    EXPECT_FALSE(platform::links::open("--help")) << "an option-like link is refused";
    platform::links::setOpener((dir / "missing-program").string());
    EXPECT_FALSE(platform::links::open("https://example.org"));
    platform::links::setOpener("");
    std::filesystem::remove_all(dir);
}

TEST(RandomTest, SameSeedSameDrawsAndTheUpperBoundIsExcluded) {
    platform::Random a(7), b(7);
    bool sawLow = false;
    // Both generators are drawn from once per round, so they stay in step; an extra draw from one
    // would shift its whole sequence.
    for (int i = 0; i < 1000; ++i) {
        const int x = a.range(0, 3);
        EXPECT_EQ(x, b.range(0, 3));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);
        sawLow |= x == 0;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its lower bound";
}

}  // namespace

TEST(LogOnceTest, EachEngineLogsAFaultOnceAndTheNextEngineLogsItAgain) {
    tamborly::testing::expectErrorLine("log-once-test fault");
    platform::log::setQuiet(true);
    tamborly::testing::LogCapture log;
    {
        // The expected count runs 1 after the first two calls, 2 after the nested engine's own,
        // and still 2 after the last call, because the outer engine's memory comes back when the
        // nested one ends.
        platform::Engine first{7};
        platform::log::errorOnce("log-once-test", "log-once-test fault");
        platform::log::errorOnce("log-once-test", "log-once-test fault");
        {
            platform::Engine nested{7};  // a test's engine inside another's keeps its own memory
            platform::log::errorOnce("log-once-test", "log-once-test fault");
        }
        platform::log::errorOnce("log-once-test", "log-once-test fault");
        EXPECT_EQ(log.count("log-once-test fault"), 2u) << "once in each engine, the outer one remembering across the inner";
    }
    platform::Engine next{7};
    platform::log::errorOnce("log-once-test", "log-once-test fault");
    EXPECT_EQ(log.count("log-once-test fault"), 3u);
}

TEST(LogOnceTest, AnEngineReplacedByANewOneLeavesTheOuterEngineRemembering) {
    tamborly::testing::expectErrorLine("log-once-replaced fault");
    platform::log::setQuiet(true);
    tamborly::testing::LogCapture log;
    platform::Engine outer{7};
    platform::log::errorOnce("log-once-replaced", "log-once-replaced fault");
    auto game = std::make_unique<platform::Engine>(7);
    // Three engines exist for a moment here, and the middle one is destroyed while a newer one is
    // in use. Engines therefore do not end in strict reverse order, and the outer memory must
    // survive that.
    game = std::make_unique<platform::Engine>(7);  // the new one is made before the old one goes
    platform::log::errorOnce("log-once-replaced", "log-once-replaced fault");
    game.reset();
    platform::log::errorOnce("log-once-replaced", "log-once-replaced fault");
    EXPECT_EQ(log.count("log-once-replaced fault"), 2u) << "once in the outer engine, once in the replacing one";
}
