// The lifecycle order of components, destruction at the end of the frame, and what inactive
// objects receive.
#include "support/engine_fixture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

using tamborly::testing::EngineTest;
using platform::Component;
using platform::SceneObject;

// Writes each lifecycle step it receives to a shared journal as "label:step", so one list shows
// the order across several components. The journal must be set before the first step, since note()
// does not check it.
class Recorder : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    // The quit test leaves this default in place and counts "r:destroy" by it.
    std::string label = "r";
    // Runs inside the update, after the update has been noted, so a test can add or destroy things
    // while the engine is walking the components.
    std::function<void(Recorder&)> onUpdate;

protected:
    void note(const char* step) { journal->push_back(label + ":" + step); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void physicsStep() override { note("physics"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Outlives the engine, whose teardown still records destruction steps.
struct Journal {
    std::vector<std::string> journal;
};

// The order of the bases matters: they are destroyed in reverse, so the journal named first is
// still there when the engine in EngineTest goes. Swapped, the recorders would write into a vector
// already freed.
class LifecycleTest : public Journal, public EngineTest {
protected:
    // Sets the journal and label right after adding. This is in time because creation waits for
    // settle(), a frame or the object's activation.
    Recorder& add(SceneObject& object, std::string label) {
        auto& r = object.addComponent<Recorder>();
        r.journal = &journal;
        r.label = std::move(label);
        return r;
    }
    // Hands over the steps so far and empties the journal, so each check sees just what happened
    // since the one before.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, StepsComeInTheDocumentedOrder) {
    SceneObject& object = engine.createObject("thing");
    add(object, "a");
    // Runs creation and enabling without a frame, so no start or update is noted yet.
    engine.settle();
    EXPECT_EQ(take(), (std::vector<std::string>{"a:create", "a:enable"}));

    // One 1/60 s frame holds no physics step yet (0.0167 < 0.02); the second holds one.
    struct FrameCase {
        std::vector<std::string> expected;
    };
    const FrameCase frames[] = {
        {{"a:start", "a:update"}},
        {{"a:physics", "a:update"}},
    };
    for (const auto& frame : frames) {
        step();
        EXPECT_EQ(take(), frame.expected);
    }

    object.setActive(false);
    // Disabling takes effect inside setActive() itself, with no frame in between; so does enabling
    // below.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:disable"}));
    step(3);
    EXPECT_TRUE(take().empty()) << "an inactive object receives nothing";
    object.setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:enable"})) << "created and started once only";

    engine.destroy(object);
    EXPECT_TRUE(take().empty()) << "destruction waits for the end of the frame";
    step();
    const auto last = take();
    // Guards the index two from the end.
    ASSERT_GE(last.size(), 2u);
    // The frame's ordinary steps may come before these, so just the tail is compared: disable,
    // then destroy.
    EXPECT_EQ(last[last.size() - 2], "a:disable");
    EXPECT_EQ(last.back(), "a:destroy");
}

// The seen value tells the cases apart: -1 if creation never ran, 0 if it ran as soon as the
// component was added, 42 if it waited for the field.
TEST_F(LifecycleTest, FieldsSetAfterAddingAreSeenByCreation) {
    SceneObject& object = engine.createObject("thing");
    struct Reads : Component {
        int value = 0, seenAtCreation = -1;
        void onCreate() override { seenAtCreation = value; }
    };
    auto& reads = object.addComponent<Reads>();
    reads.value = 42;
    engine.settle();
    EXPECT_EQ(reads.seenAtCreation, 42);
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    SceneObject& parent = engine.createObject("parent");
    SceneObject& child = engine.createObject("child", &parent);
    // The child stays active itself; its parent alone keeps it from being active in the hierarchy.
    parent.setActive(false);
    add(child, "c");
    step(2);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    // The held-back creation runs within the activating call, before another frame.
    EXPECT_EQ(take(), (std::vector<std::string>{"c:create", "c:enable"}));
    step();  // the third frame holds a physics step: the start comes before it
    // Two frames used one physics step of 0.02 s and left about 0.0133 s; the third frame's 0.0167
    // s brings that to 0.03 s, enough for one more.
    EXPECT_EQ(take(), (std::vector<std::string>{"c:start", "c:physics", "c:update"}));
}

TEST_F(LifecycleTest, DestroyingInsideUpdateIsSafeAndTakesEffectAtFrameEnd) {
    // Each case destroys something from inside a frame update; nothing is freed before the
    // frame's end and every destruction step runs.
    enum class Target { Self, Parent, Other };
    for (Target target : {Target::Self, Target::Parent, Target::Other}) {
        SceneObject& parent = engine.createObject("parent");
        SceneObject& self = engine.createObject("self", &parent);
        SceneObject& other = engine.createObject("other");
        add(parent, "p");
        add(other, "o");
        Recorder& r = add(self, "s");
        // These references turn false once their object is gone, so they can be tested after the
        // frame without touching freed objects.
        platform::Ref<SceneObject> selfRef(self), parentRef(parent), otherRef(other);
        bool stillThereAfterDestroy = false;
        // Runs in the child's update and clears itself at the end, so it acts once.
        r.onUpdate = [&](Recorder& me) {
            SceneObject& doomed = target == Target::Self ? me.object() : (target == Target::Parent ? *me.object().parent() : other);
            engine.destroy(doomed);
            engine.destroy(doomed);  // twice: still one destruction
            stillThereAfterDestroy = selfRef && parentRef && otherRef;
            me.onUpdate = nullptr;
        };
        step();
        EXPECT_TRUE(stillThereAfterDestroy);
        const auto steps = take();
        const auto destroyed = std::count_if(steps.begin(), steps.end(), [](const std::string& s) { return s.ends_with(":destroy"); });
        // Destroying the parent takes its child along, giving two; the other two targets have no
        // children and give one.
        EXPECT_EQ(destroyed, target == Target::Other ? 1 : (target == Target::Parent ? 2 : 1));
        // The child goes both when it is the target and when its parent is; it remains only when
        // the unrelated object is destroyed.
        EXPECT_EQ(static_cast<bool>(selfRef), target == Target::Other);
        EXPECT_EQ(static_cast<bool>(otherRef), target != Target::Other);
        // Clears what this case left over. References to destroyed objects give null, and a
        // surviving child is skipped because it goes with its parent.
        for (auto* o : {selfRef.get(), parentRef.get(), otherRef.get()}) {
            if (o && !o->parent()) engine.destroy(*o);
        }
        step();
        // Drops the clean-up's steps, so the next case counts its own destructions alone.
        take();
    }
}

// Frame updates go by the objects as they were made, then each one's components as added,
// however late a component joined (from a test, or from inside another's update), and skip
// what is disabled, without losing its place when enabled again.
TEST_F(LifecycleTest, UpdatesGoByObjectsAsMadeHoweverLateTheirComponentsJoined) {
    SceneObject& first = engine.createObject("first");
    SceneObject& second = engine.createObject("second");
    first.addComponent<Component>();  // a class with no update of its own
    // The second object gets its recorder a frame before the first one does, so order of joining
    // and order of objects differ.
    add(second, "b");
    step();
    add(first, "a");
    Recorder& c = add(second, "c");
    step();
    // When c updates, the walk has already passed the first object, so d waits for the next frame.
    c.onUpdate = [&](Recorder& me) {
        add(first, "d");  // joins while the updates are walked: first called next frame
        me.onUpdate = nullptr;
    };
    // Empties the journal and returns just the labels of the update steps, in order; the other
    // steps are dropped.
    auto updates = [&] {
        std::vector<std::string> seen;
        for (const std::string& s : take()) {
            if (s.ends_with(":update")) seen.push_back(s.substr(0, s.find(':')));
        }
        return seen;
    };
    // Discards the steps of the set-up frames.
    take();
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c"}));
    step();
    // Once in, d stands after a on the first object and ahead of b and c on the second, although
    // it was added last of all.
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "d", "b", "c"}));
    c.setEnabled(false);
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "d", "b"}));
    c.setEnabled(true);
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "d", "b", "c"}));
}

TEST_F(LifecycleTest, OrderlyQuitRunsEveryDestructionStep) {
    // Declared outside the block, so it is still there when the second engine goes at the block's
    // end and its components write their last steps.
    std::vector<std::string> outlived;
    {
        platform::Engine second;
        SceneObject& root = second.createObject("root");
        auto& r = root.addComponent<Recorder>();
        r.journal = &outlived;
        second.createObject("child", &root).addComponent<Recorder>().journal = &outlived;
        second.settle();
    }
    // One for the root and one for the child, which share the default label.
    EXPECT_EQ(std::count(outlived.begin(), outlived.end(), "r:destroy"), 2);
}

// Remembers which engine was being run when it went.
class SeesTheEngineAsItGoes : public Component {
public:
    // Where to write the answer: a variable of the test, as the component itself is gone by the
    // time the answer is read.
    const platform::Engine** seen = nullptr;

protected:
    void onDestroy() override { *seen = platform::Engine::current(); }
};

TEST_F(LifecycleTest, EnginesThatGoInAnyOrderLeaveTheNewestOneCurrent) {
    auto game = std::make_unique<platform::Engine>(7);
    // Kept for comparing addresses; the engine behind it is gone when the check is made.
    const platform::Engine* replaced = game.get();
    const platform::Engine* seenAsItWent = nullptr;
    game->createObject("watcher").addComponent<SeesTheEngineAsItGoes>().seen = &seenAsItWent;
    game->settle();
    // The new engine is complete before the assignment frees the old one, so for a moment both
    // exist. The old one must be current during its own destruction steps, and the new one current
    // again afterwards.
    game = std::make_unique<platform::Engine>(7);  // made before the one it replaces goes
    EXPECT_EQ(seenAsItWent, replaced) << "an engine's destruction steps run in that engine";
    EXPECT_EQ(platform::Engine::current(), game.get());
    game.reset();
    EXPECT_EQ(platform::Engine::current(), &engine) << "the fixture's engine again, not a freed one";
}

TEST_F(LifecycleTest, FindByTagAndComponentSkipInactiveAndDestroyed) {
    SceneObject& a = engine.createObject("a");
    SceneObject& b = engine.createObject("b");
    a.tag = b.tag = "Meat";
    add(a, "a");
    add(b, "b");
    // No frame or settle() has run: objects and components are found as soon as they are added,
    // before their creation step.
    EXPECT_EQ(engine.countWithTag("Meat"), 2u);
    EXPECT_EQ(engine.countComponents<Recorder>(), 2u);
    b.setActive(false);
    EXPECT_EQ(engine.countWithTag("Meat"), 1u);
    EXPECT_EQ(engine.findWithTag("Meat"), &a);
    engine.destroy(a);
    // The first object still exists, as no frame has ended, but it is marked for destruction; the
    // second is inactive, so nothing is left to find.
    EXPECT_EQ(engine.findWithTag("Meat"), nullptr) << "an object on its way out is not found";
}

}  // namespace
