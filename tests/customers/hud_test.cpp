// The HUD's time left: m:ss of game time from the level's own timer, full until it starts,
// frozen while paused; the last 10 s on a red plate, popping and ticking once a second.
#include "customers/LevelClock.hpp"
#include "customers_fixture.hpp"
#include "platform/ui/label.hpp"

namespace {

using platform::SceneObject;
using tamborly::CustomerHandler;
using tamborly::LevelClock;
using tamborly::testing::CustomersTest;

// The helpers look the clock up in the engine at each call, so a test has to open a level before
// it uses them.
class HudTest : public CustomersTest {
protected:
    LevelClock& clock() { return *engine.findComponent<LevelClock>(); }
    std::string timeShown() { return clock().label->text; }
    std::string plateShown() { return clock().plate->pictureName; }
};

TEST_F(HudTest, TheTimeLeftCountsDownFromTheLevelsOwnTimer) {
    CustomerHandler& driver = openLevel(1);  // 100 s once customers start coming, 5 s in
    step();
    EXPECT_EQ(timeShown(), "1:40") << "all of it until the timer starts";
    runner.runUntil([&] { return driver.isInvoking("StopLevelTimer"); }, 6);
    // 100 - 25.2 leaves 74.8 s, and a started second counts whole, so 75 s show as 1:15. The odd
    // 0.2 keeps the check away from the moment the digits change.
    runner.runFor(25.2);
    EXPECT_EQ(timeShown(), "1:15");
    EXPECT_EQ(plateShown(), "hud_plate_time");

    engine.setTimeScale(0);  // paused
    runner.runFor(5);
    EXPECT_EQ(timeShown(), "1:15") << "frozen while paused";
    engine.setTimeScale(1);
}

TEST_F(HudTest, TheLastTenSecondsAreRedAndTickOnceASecond) {
    CustomerHandler& driver = openLevel(1);
    runner.runUntil([&] { return driver.isInvoking("StopLevelTimer"); }, 6);
    // At 10.5 s left the clock reads 0:11, the last reading before the warning, so the calm plate
    // and the silence are checked right up to it.
    runner.runUntil([&] { return driver.secondsLeft() <= 10.5f; }, 100);
    EXPECT_EQ(timeShown(), "0:11");
    EXPECT_EQ(plateShown(), "hud_plate_time");
    EXPECT_EQ(countPlaying("sounds/tick.ogg"), 0u);

    int ticks = 0;
    float biggest = 0;
    std::size_t playing = 0;
    while (!manager().gameOver) {
        step();
        const std::size_t now = countPlaying("sounds/tick.ogg");
        // The list holds what is playing in this frame, and a tick still sounding is seen again in
        // the next; only a rise in the number counts as new ticks.
        if (now > playing) ticks += static_cast<int>(now - playing);
        playing = now;
        biggest = std::max(biggest, clock().label->object().localScale.x);
        // The first tenth of a second below 10 s and the end itself are left out, so a plate that
        // changes a frame away from the boundary does not fail the test.
        if (driver.secondsLeft() > 0 && driver.secondsLeft() < 9.9f) {
            EXPECT_EQ(plateShown(), "hud_plate_time_warning") << timeShown();
        }
    }
    EXPECT_EQ(ticks, 10) << "0:10 down to 0:01";
    EXPECT_GT(biggest, 1.2f) << "each second pops";
    EXPECT_EQ(timeShown(), "0:00");
    EXPECT_EQ(plateShown(), "hud_plate_time") << "calm again once the level is over";
}

TEST_F(HudTest, ALevelEndedByItsCountKeepsTheTimeItHadLeft) {
    CustomerHandler& driver = openLevel(1);
    runner.runUntil([&] { return driver.isInvoking("StopLevelTimer"); }, 6);
    // 59.8 s are left, shown as 1:00. Were the clock still running, the second after the stop
    // would bring it to 58.8 s and 0:59.
    runner.runFor(40.2);
    driver.StopLevelTimer();
    runner.runFor(1);
    EXPECT_EQ(timeShown(), "1:00");
}

TEST(LevelClockFormat, MinutesAndSecondsWithAStartedSecondCountingWhole) {
    // 59.01 rounds up to 60 and carries into the minute, and a time below zero reads as zero.
    const std::pair<float, const char*> cases[] = {{100, "1:40"}, {59.01f, "1:00"}, {9.5f, "0:10"}, {0.2f, "0:01"}, {0, "0:00"}, {-3, "0:00"}, {600, "10:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelClock::format(seconds), text) << seconds;
}

}  // namespace
