// Routines, delayed calls, physics steps and the time scale; methods by name.
#include "platform/ui/tween.hpp"
#include "support/engine_fixture.hpp"

#include <functional>
#include <vector>

namespace {

using tamborly::testing::EngineTest;
using platform::Component;
using platform::Routine;
using platform::RoutineHandle;
using platform::SceneObject;

class Counter : public Component {
public:
    int ticks = 0, physicsSteps = 0, calls = 0;
    int* alsoCounted = nullptr;  // outlives the component
    std::vector<std::string> texts;

    // Never returns by itself: it ends with its handle's stop or with its object. The wait comes
    // before the count, so starting it counts nothing.
    Routine tickEvery(float seconds) {
        for (;;) {
            co_await platform::waitSeconds(seconds);
            ++ticks;
        }
    }
    Routine tickEachPhysicsStep() {
        for (;;) {
            co_await platform::waitPhysicsStep();
            ++physicsSteps;
        }
    }
    // Counts a second time outside the component when asked to, so that a test can still read the
    // result once the component is gone.
    void Ping() {
        ++calls;
        if (alsoCounted) ++*alsoCounted;
    }
    void Say(std::string_view text) { texts.emplace_back(text); }

    // The names by which delayed calls, messages and broadcasts find these methods. A name not
    // listed here counts as unknown, which the tests with misspelled names rely on.
    TAMBORLY_METHODS(platform::bindMethod<&Counter::Ping>("Ping"), platform::bindMethod<&Counter::Say>("Say"))
};

class TimeTest : public EngineTest {
protected:
    // The reference holds only until the object is destroyed; a test that destroys it must copy
    // what it wants to check first.
    Counter& counter(std::string name = "c", SceneObject* parent = nullptr) {
        auto& c = engine.createObject(std::move(name), parent).addComponent<Counter>();
        engine.settle();
        return c;
    }
};

TEST_F(TimeTest, WaitEndsOnTheFirstFrameAfterItElapsed) {
    Counter& c = counter();
    c.startRoutine(c.tickEvery(0.1f));
    // Frames last 1/60 s. The sixth would end right at 0.1 s, where rounding could decide either
    // way, so the checks stand at five and seven frames.
    step(5);  // 0.083 s
    EXPECT_EQ(c.ticks, 0);
    step(2);  // 0.117 s
    EXPECT_EQ(c.ticks, 1);
    runner.runFor(1.0);
    // 67 frames have run by now. A wait that takes six frames gives 11 ticks, one that takes seven
    // gives 9, and both are within the tolerance.
    EXPECT_NEAR(c.ticks, 10, 1) << "one tick per 0.1 s and a frame at most";
}

TEST_F(TimeTest, TimeScaleZeroFreezesWaitsDelaysAndPhysicsButNotUnscaledTweens) {
    Counter& c = counter();
    c.startRoutine(c.tickEvery(0.1f));
    c.startRoutine(c.tickEachPhysicsStep());
    c.invoke("Ping", 0.5f);
    SceneObject& menu = engine.createObject("menu");
    auto& unscaled = menu.addComponent<platform::ui::ScaleTween>();
    unscaled.clock = platform::ui::TweenClock::Unscaled;
    unscaled.from = {1, 1, 1};
    unscaled.to = {2, 2, 2};
    unscaled.duration = 1;
    auto& scaled = engine.createObject("kitchen").addComponent<platform::ui::ScaleTween>();
    scaled.to = {2, 2, 2};
    scaled.duration = 1;

    // Set before the first frame, so no scaled time has passed when the freeze begins and every
    // count below must be exactly zero.
    engine.setTimeScale(0);
    runner.runFor(2.0);
    EXPECT_EQ(c.ticks, 0);
    EXPECT_EQ(c.physicsSteps, 0);
    EXPECT_EQ(c.calls, 0);
    // Tells a call that is still pending from one that was dropped; the zero count above would fit
    // both.
    EXPECT_TRUE(c.isInvoking("Ping"));
    EXPECT_FLOAT_EQ(menu.localScale.x, 2) << "menu tweens run on unscaled time";
    EXPECT_FLOAT_EQ(scaled.factor(), 0);

    engine.setTimeScale(1);
    // Just past the 0.5 s delay, which starts to run only now. The 0.1 s waits take six or seven
    // of these 36 frames each, hence at least 5 ticks, and 0.6 / 0.02 gives the 30 physics steps.
    runner.runFor(0.6);
    EXPECT_EQ(c.calls, 1);
    EXPECT_GE(c.ticks, 5);
    EXPECT_NEAR(c.physicsSteps, 30, 1) << "one step per 0.02 s of scaled time";
}

TEST_F(TimeTest, PausedRoutineKeepsItsPlaceAndResumesWithTheNextStepAtOnce) {
    Counter& c = counter();
    RoutineHandle handle = c.startRoutine(c.tickEvery(1.0f));
    step(10);
    handle.pause();
    EXPECT_TRUE(handle.paused());
    runner.runFor(3.0);
    EXPECT_EQ(c.ticks, 0) << "a paused wait does not run out";
    // Only 10 frames, about 0.17 s, of the 1 s wait had passed at the pause. Resuming does not
    // wait out the rest.
    handle.resume();
    EXPECT_EQ(c.ticks, 1) << "resuming performs the next step at once";
    // A full new wait of 1 s began at the resume: 0.5 s is too short for it, and 0.6 s more makes
    // 1.1 s.
    runner.runFor(0.5);
    EXPECT_EQ(c.ticks, 1);
    runner.runFor(0.6);
    EXPECT_EQ(c.ticks, 2);
    handle.stop();
    EXPECT_FALSE(handle.running());
    runner.runFor(2.0);
    EXPECT_EQ(c.ticks, 2);
    handle.resume();  // a stopped routine stays stopped
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(TimeTest, RoutinesStopWithTheirObject) {
    Counter& c = counter();
    RoutineHandle handle = c.startRoutine(c.tickEvery(0.05f));
    step(10);
    // Copied, since the counter is gone by the time this is checked.
    const int before = c.ticks;
    c.object().setActive(false);
    EXPECT_FALSE(handle.running()) << "deactivation stops routines";
    EXPECT_FALSE(c.startRoutine(c.tickEvery(0.05f))) << "nothing starts on an inactive object";
    c.object().setActive(true);
    handle = c.startRoutine(c.tickEvery(0.05f));
    engine.destroy(c.object());
    // The destroyed object goes at the frame's end, so a frame must pass before the handle is
    // checked. From here on `c` must not be used.
    step();
    EXPECT_FALSE(handle.running());
    EXPECT_GE(before, 1);
    // Neither the deactivated nor the destroyed object may leave a wait behind in the scheduler.
    EXPECT_EQ(engine.routines().waitingCount(), 0u);
}

TEST_F(TimeTest, DelayedCallsFireOnceAndCanBeCancelled) {
    tamborly::testing::expectErrorLine("a delayed call names 'NoSuchMethod'");
    Counter& c = counter();
    c.invoke("Ping", 0.2f);
    // Two calls of one name are pending side by side. At 0.3 s the first has fired; cancelling the
    // name then removes the second before its 0.4 s are up.
    c.invoke("Ping", 0.4f);
    c.invoke("NoSuchMethod", 0.1f);  // ignored
    runner.runFor(0.3);
    EXPECT_EQ(c.calls, 1);
    c.cancelInvoke("Ping");
    runner.runFor(1.0);
    EXPECT_EQ(c.calls, 1);
    int pingsAfterDestroy = 0;
    c.alsoCounted = &pingsAfterDestroy;
    c.invoke("Ping", 0.1f);
    engine.destroy(c.object());
    runner.runFor(0.5);  // the call died with its object: no crash, no call
    EXPECT_EQ(pingsAfterDestroy, 0);
}

TEST_F(TimeTest, SendUpwardsVisitsTheObjectThenEachParentAndBroadcastReachesActiveObjects) {
    Counter& top = counter("top");
    Counter& middle = counter("middle", &top.object());
    Counter& leaf = counter("leaf", &middle.object());
    Counter& elsewhere = counter("elsewhere");
    Counter& asleep = counter("asleep");
    asleep.object().setActive(false);

    engine.sendUpwards(leaf.object(), "Say", {"3"});
    // Comparing the whole list also shows that the message arrived exactly once.
    EXPECT_EQ(leaf.texts, std::vector<std::string>{"3"});
    EXPECT_EQ(middle.texts, std::vector<std::string>{"3"});
    EXPECT_EQ(top.texts, std::vector<std::string>{"3"});
    EXPECT_TRUE(elsewhere.texts.empty());

    engine.broadcast("Ping");
    engine.broadcast("Unknown");  // ignored
    for (Counter* c : {&top, &middle, &leaf, &elsewhere}) EXPECT_EQ(c->calls, 1) << c->object().name;
    EXPECT_EQ(asleep.calls, 0);
}

// A name that nothing it reaches knows is a typo: logged once per sender and name, then
// ignored. A broadcast is meant for the few that know it and logs nothing.
TEST_F(TimeTest, AMethodNameNothingItReachesHasIsLoggedOnceAndIgnored) {
    tamborly::testing::expectErrorLine("which none of its components has; ignored");
    Counter& parent = counter("parent");
    Counter& leaf = counter("leaf", &parent.object());
    struct Case {
        const char* how;
        std::function<void()> send;
        const char* logged;  // nullptr: nothing
    };
    // Each misspelling is used by one case only, so the log counts of the cases cannot mix.
    const Case cases[] = {
        {"message", [&] { leaf.object().sendMessage("Pnig"); }, "a message names 'Pnig' on 'leaf'"},
        {"message upwards", [&] { engine.sendUpwards(leaf.object(), "Sya"); }, "a message sent upwards names 'Sya' on 'leaf'"},
        {"delayed call", [&] { leaf.invoke("Pign", 0); }, "a delayed call names 'Pign' on 'leaf'"},
        {"broadcast", [&] { engine.broadcast("Nobody"); }, nullptr},
        {"known upwards", [&] { engine.sendUpwards(leaf.object(), "Ping"); }, nullptr},
    };
    for (const Case& c : cases) {
        c.send();
        c.send();
        // Gives the delayed calls with a delay of 0 a frame to come due before the log is read.
        step();
        if (c.logged) {
            EXPECT_EQ(log.count(c.logged), 1u) << c.how;
        }
    }
    EXPECT_EQ(log.count("Nobody"), 0u);
    EXPECT_EQ(log.count("'Ping'"), 0u);
    // Two sends to two receivers make 4; the misspelled names must not have added to it.
    EXPECT_EQ(leaf.calls + parent.calls, 4) << "the known name still reaches the leaf and its parent";
}

TEST_F(TimeTest, AFaultInOneComponentIsLoggedOnceAndTheFrameGoesOn) {
    tamborly::testing::expectErrorLine("component fault in update on 'bad'");
    struct Faulty : Component {
        // Throws on each update, about 30 times in the 0.5 s below, yet only one line may reach
        // the log.
        void update() override { throw std::runtime_error("boom"); }
    };
    engine.createObject("bad").addComponent<Faulty>();
    Counter& c = counter();
    c.startRoutine(c.tickEvery(0.05f));
    runner.runFor(0.5);
    // Ten waits of 0.05 s fit into 0.5 s; 8 leaves room for waits that end a frame late.
    EXPECT_GE(c.ticks, 8);
    EXPECT_EQ(log.count("boom"), 1u);
}

}  // namespace
