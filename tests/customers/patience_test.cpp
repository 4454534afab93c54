// Patience: 332 waits of a full bar, the mood bands and their edges, the lost customer (slot
// freed at once, penalty 0.6 s later, gone 4 s later), the angry line once, a frozen clock,
// and a completed order that never times out.
#include "support/error_lines.hpp"
#include "customers_fixture.hpp"
#include "platform/ui/tween.hpp"
#include "scene/CustomerScene.hpp"

#include <cmath>
#include <set>

namespace {

using tamborly::Customer;
using tamborly::CustomerHandler;
using tamborly::testing::CustomersTest;

// Hears the penalty broadcast.
class PenaltyProbe : public platform::Component {
public:
    // Holds the engine time of each call, so the size counts the penalties and an entry dates one.
    std::vector<double> heard;
    void DeductMinus5() { heard.push_back(engine().time().time); }
    TAMBORLY_METHODS(platform::bindMethod<&PenaltyProbe::DeductMinus5>("DeductMinus5"))
};

// A fill amount that one patience step turns into `target` exactly, in single precision.
float oneStepAbove(float target) {
    // The sum is rounded to a float, so taking the step off again may miss the target by a few
    // floats. The loops below search around it.
    float fill = target + Customer::kPatienceStep;
    // Starting 64 floats lower and then climbing up to 128 covers both sides of the rounded sum.
    for (int i = 0; i < 64; ++i) fill = std::nextafter(fill, 0.0f);
    // Stops at the first float whose difference equals the target. The bound ends the search for a
    // target that no float reaches, and the check below then reports it.
    for (int i = 0; i < 128 && fill - Customer::kPatienceStep != target; ++i) fill = std::nextafter(fill, 2.0f);
    EXPECT_EQ(fill - Customer::kPatienceStep, target) << "no step lands on it";
    return fill;
}

// The helper waits in two stages, arrival and then settling, because a replaced table has to be in
// place before the first patience wait.
class PatienceTest : public CustomersTest {
protected:
    // The level's first customer once it stands at its slot; `stayingTime` replaces the
    // level's table before its patience starts.
    Customer& firstSettled(CustomerHandler& driver, std::vector<float> stayingTime = {}) {
        runner.runUntil([&] { return !customersOf(driver).empty(); }, 6);
        Customer& customer = *customersOf(driver).front();
        // The table is indexed by level - 1, so a single entry is enough for a test on level 1.
        if (!stayingTime.empty()) customer.cutomerStayingTime = std::move(stayingTime);
        runner.runUntil([&] { return customer.StartProgressBar; }, 5);
        return customer;
    }
    float fill(const Customer& customer) const { return customer.progressBar->fillAmount(); }
};

// At 0.1 s a wait, 332 waits make 33.2 s. From then on the test follows the leaving in order: the
// effects seen in the same frame, the penalty, the walk away, and the character's return to the
// pool.
TEST_F(PatienceTest, AnUnservedCustomerLeavesAfter332WaitsFreeingItsSlotAtOnce) {
    CustomerHandler& driver = openLevel(1);
    driver.cutomerSpawningTime = 1;  // the freed slot is taken again while the customer walks away
    auto& probe = engine.createObject("Probe").addComponent<PenaltyProbe>();
    Customer& customer = firstSettled(driver, {0.1f});
    const double start = now();
    // The root and the character number are taken while the customer exists. The number is a copy
    // because it is compared after the customer has left the scene.
    platform::SceneObject& root = customer.object();
    const std::string character = std::to_string(customer.characterNumber);

    // The 40 s limit leaves room over the expected 33.2 s, so a late customer fails on the
    // measured time below.
    runner.runUntil([&] { return customer.timeOut; }, 40);
    const double leftAt = now();
    EXPECT_NEAR(leftAt - start, 332 * 0.1, 0.05);
    // Patience ends once the bar is under a threshold, so the test compares with that constant and
    // not with zero.
    EXPECT_LT(fill(customer), Customer::kTimedOutBelow);
    EXPECT_TRUE(driver.cutomersSlots[0].isavailable) << "the slot is free at once";
    EXPECT_EQ(manager().customerLost, 1);
    EXPECT_TRUE(root.child(1)->activeSelf()) << "the penalty sign";
    EXPECT_FALSE(customer.orderList->activeSelf()) << "the order is hidden";

    runner.runUntil([&] { return !probe.heard.empty(); }, 1);
    ASSERT_EQ(probe.heard.size(), 1u);
    // The probe noted the time inside the call itself, so one frame is tolerance enough for the
    // 0.6 s delay.
    EXPECT_NEAR(probe.heard[0] - leftAt, 0.6, 1.0 / 60);
    EXPECT_FALSE(root.child(1)->activeSelf());

    // The Ref turns false when the object is gone, which lets the loop below wait for that without
    // touching a destroyed customer.
    const platform::Ref<platform::SceneObject> leaving(root);
    bool slotRetakenWhileLeaving = false;
    runner.runUntil([&] {
        // The tag is the slot index as text, so this looks for another customer at slot 0. The
        // result is gathered over the frames, and the test of the Ref comes first so that get() is
        // compared only while the object exists.
        for (Customer* c : customersOf(driver)) slotRetakenWhileLeaving |= leaving && &c->object() != leaving.get() && c->object().tag == "0";
        return !leaving;
    }, 5);
    EXPECT_NEAR(now() - leftAt, 4, 1.0 / 30) << "walks away for 4 s";
    EXPECT_TRUE(slotRetakenWhileLeaving);
    // A count of one shows that the character was neither lost nor handed back twice.
    EXPECT_EQ(std::count(driver.customerTexture.begin(), driver.customerTexture.end(), character), 1) << "the character is back in the pool";
    EXPECT_EQ(probe.heard.size(), 1u) << "one penalty per lost customer";
}

// Full patience, measured level by level in play: from the order shown to the customer leaving
// unserved. It follows the level's table to within a frame, so it falls as the levels go on,
// never by more than a tenth from one level to the next.
TEST_F(PatienceTest, FullPatienceFallsSmoothlyFromLevelToLevel) {
    // One entry per level: the length of the table decides how many levels are played.
    const auto staying = tamborly::scenes::customerStayingTimes();
    constexpr double kFrame = 1.0 / 60;
    std::vector<double> patience;
    for (int level = 1; level <= static_cast<int>(staying.size()); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        CustomerHandler& driver = openLevel(level);
        Customer& customer = firstSettled(driver);
        driver.cancelInvoke("StopLevelTimer");  // early levels end before a full bar runs out
        const double start = now();
        // An assertion, because the duration of a customer who did not time out would spoil the
        // comparisons below. The 210 s limit leaves room for waits of up to about 0.63 s (210 /
        // 332).
        ASSERT_TRUE(runner.runUntil([&] { return customer.timeOut; }, 210));
        patience.push_back(now() - start);
        const double table = 332.0 * staying[static_cast<std::size_t>(level - 1)];
        EXPECT_GE(patience.back(), table - 1e-3);
        // The time out is seen at a frame, so the measured time may exceed the table by one frame.
        // Falling short is allowed for rounding alone.
        EXPECT_LE(patience.back(), table + kFrame + 1e-3);
    }
    // Index i holds level i + 1, so each pass compares a level with the one before it.
    for (std::size_t i = 1; i < patience.size(); ++i) {
        EXPECT_LE(patience[i], patience[i - 1] + 1e-3) << "level " << i + 1 << " waits longer than level " << i;
        // The drop is relative to the earlier level: after 30 s of patience the next level must
        // keep at least 27 s.
        EXPECT_LE(patience[i - 1] - patience[i], 0.1 * patience[i - 1]) << "a jump from level " << i << " to " << i + 1;
    }
}

TEST_F(PatienceTest, TheMoodFollowsTheBarWithItsBandEdges) {
    CustomerHandler& driver = openLevel(1);
    Customer& customer = firstSettled(driver, {0.1f});
    const std::string character = std::to_string(customer.characterNumber);
    struct Case {
        float fill;
        const char* suffix;
        // A pointer to member names the expected colour field, and the check reads it from the
        // customer under test.
        platform::Color Customer::*color;
    };
    const Case cases[] = {
        {0.9f, "_happy", &Customer::greenColor},           {0.5f, "", &Customer::greenMixwithlessRed},
        {0.36f, "", &Customer::greenMixwithlessRed},       {0.35f, "_sad", &Customer::rednMixwithlessgreen},
        {0.26f, "_sad", &Customer::rednMixwithlessgreen},
        // No step lands on 0.25 itself in single precision: the floats either side of it.
        {std::nextafter(0.25f, 1.0f), "_sad", &Customer::rednMixwithlessgreen},
        {std::nextafter(0.25f, 0.0f), "_angry", &Customer::darkred},
        {0.1f, "_angry", &Customer::darkred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fill " + std::to_string(c.fill));
        const float before = oneStepAbove(c.fill);
        customer.progressBar->setFillAmount(before);
        // Ends at the first change of the bar. Waits of 0.1 s span several frames, so a second
        // step cannot slip in before the checks.
        runner.runUntil([&] { return fill(customer) != before; }, 1);
        EXPECT_EQ(fill(customer), c.fill);
        // The picture name is the character number plus the mood suffix, so character 3 in a happy
        // mood shows "3_happy".
        EXPECT_EQ(pictureOf(customer), character + c.suffix);
        EXPECT_EQ(customer.progressBar->color, customer.*c.color);
    }
}

// One character is played for each voice, and the clips are watched in every frame from arrival
// until the time out.
TEST_F(PatienceTest, TheAngryLineComesOnceAndEveryLineInTheCustomersVoice) {
    tamborly::testing::expectErrorLine("every character is in use");  // the test fills the counter past the character pool
    struct Case {
        const char* character;
        const char* voice;
    };
    for (const Case& c : {Case{"5", "_0.ogg"}, Case{"2", "_1.ogg"}}) {
        SCOPED_TRACE(std::string("character ") + c.character);
        CustomerHandler& driver = openLevel(1);
        // Set before anyone arrives, so the first customer has to be this character.
        driver.customerTexture = {c.character};
        runner.runUntil([&] { return !customersOf(driver).empty(); }, 6);
        Customer& customer = *customersOf(driver).front();
        customer.cutomerStayingTime = {0.1f};
        EXPECT_EQ(customer.iscustomerLady, std::string(c.character) == "5");
        // The peak over all frames: 0 would mean the angry line was not heard, 2 that it
        // overlapped itself.
        std::size_t mostAngryAtOnce = 0;
        std::set<std::string> lines;
        runner.runUntil([&] {
            mostAngryAtOnce = std::max(mostAngryAtOnce, countPlaying(std::string("voices/ehaaaSound") + c.voice));
            for (const std::string& clip : voicesPlaying()) {
                // A prefix test that leaves out sounds that are not voice lines. The set folds
                // together a clip that plays over many frames.
                if (clip.rfind("voices/", 0) == 0) lines.insert(clip);
            }
            return customer.timeOut;
        }, 45);
        EXPECT_EQ(mostAngryAtOnce, 1u);
        EXPECT_TRUE(customer.isPlayedAngerySOund);
        for (const std::string& clip : lines) EXPECT_TRUE(clip.ends_with(c.voice)) << clip;
        const std::string murmurs[] = {std::string("voices/EhummmSound") + c.voice, std::string("voices/ahmmSound") + c.voice};
        EXPECT_TRUE(lines.contains(murmurs[0]) || lines.contains(murmurs[1])) << "the murmur on arrival";
        const std::string complaints[] = {"iAmNotComingBackSound", "AummmSound", "BooSound"};
        // The complaint is drawn at random, so any of the three will do. It is looked for in the
        // frame of the time out, where the loop above stopped.
        EXPECT_TRUE(std::any_of(std::begin(complaints), std::end(complaints),
                                [&](const std::string& line) { return countPlaying("voices/" + line + c.voice) == 1; }))
            << "a complaint on leaving";
    }
}

TEST_F(PatienceTest, AFrozenClockStopsPatienceSpawningAndWalking) {
    CustomerHandler& driver = openLevel(30);  // its time outlasts a full bar
    runner.runUntil([&] { return !customersOf(driver).empty(); }, 6);
    Customer& customer = *customersOf(driver).front();
    // Read right after the arrival, while the customer is still on its way, so an unchanged x
    // shows that the walk has stopped.
    const float walkingAt = customer.object().localPosition.x;
    engine.setTimeScale(0);
    runner.runFor(10);
    EXPECT_EQ(customer.object().localPosition.x, walkingAt);
    EXPECT_EQ(customersOf(driver).size(), 1u) << "nobody else comes";

    engine.setTimeScale(1);
    runner.runUntil([&] { return customer.StartProgressBar; }, 5);
    const double start = now();
    // Drains part of the bar first, so that the freeze falls in the middle of the countdown.
    runner.runFor(3);
    engine.setTimeScale(0);
    const float frozen = fill(customer);
    runner.runFor(120);
    EXPECT_EQ(fill(customer), frozen);
    EXPECT_FALSE(customer.timeOut);

    engine.setTimeScale(1);
    runner.runUntil([&] { return customer.timeOut; }, 150);
    ASSERT_TRUE(customer.timeOut);
    // Level 30 reads entry 29. The clock behind now() stands still at time scale 0, so the 120 s
    // of frozen running add nothing to the difference.
    EXPECT_NEAR(now() - start, 332.0 * customer.cutomerStayingTime[29], 1.0 / 60) << "the frozen minutes did not count";
}

// A full bar lasts 33.2 s here, so the 60 s run below would see the time out if the countdown were
// still going.
TEST_F(PatienceTest, ACompletedOrderNeverTimesOut) {
    CustomerHandler& driver = openLevel(1);
    Customer& customer = firstSettled(driver, {0.1f});
    runner.runFor(5);
    customer.orderCompleted = true;  // as the last serve does
    customer.StartProgressBar = false;
    // Longer than one wait of 0.1 s, so a wait already under way has ended before the fill is
    // read.
    runner.runFor(0.2);
    const float stopped = fill(customer);
    runner.runFor(60);
    EXPECT_EQ(fill(customer), stopped);
    EXPECT_FALSE(customer.timeOut);
    EXPECT_FALSE(driver.cutomersSlots[0].isavailable) << "the slot waits for the coin pile";
}

}  // namespace
