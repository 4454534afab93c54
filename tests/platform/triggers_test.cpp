// Trigger volumes: enter, stay and leave on physics steps; no leave on disable or destroy;
// an object never touches its own parts.
#include "platform/trigger_world.hpp"
#include "support/engine_fixture.hpp"

#include <functional>
#include <map>

namespace {

using tamborly::testing::EngineTest;
using platform::BoxVolume;
using platform::Component;
using platform::SceneObject;

// Counts the contacts reported to its object by kind and by the partner's name. Partners of the
// same name share one count, so bodies that meet in a test need different names.
class Contacts : public Component {
public:
    std::map<std::string, int> counts;  // "enter:other" -> times
    std::function<void(BoxVolume&)> onEnter;

    void onTriggerEnter(BoxVolume& other) override {
        ++counts["enter:" + other.object().name];
        // Runs after the count, so the contact is on record even if the hook destroys the partner.
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(BoxVolume& other) override { ++counts["stay:" + other.object().name]; }
    void onTriggerLeave(BoxVolume& other) override { ++counts["leave:" + other.object().name]; }
    int count(const std::string& key) const {
        // Looks the key up without adding it, so that asking for a count leaves an empty map
        // empty.
        auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }
};

class TriggerTest : public EngineTest {
protected:
    // Owns nothing: the pointers dangle once the object has been destroyed and the frame has
    // ended.
    struct Body {
        SceneObject* object;
        BoxVolume* volume;
        Contacts* contacts;
    };
    // A 10 x 10 box centred on its object, with `x` relative to the parent. Bodies at 0 and 5 span
    // -5 to 5 and 0 to 10, so they overlap by 5.
    Body body(std::string name, float x, SceneObject* parent = nullptr) {
        SceneObject& o = engine.createObject(std::move(name), parent);
        o.localPosition = {x, 0, 0};
        auto& v = o.addComponent<BoxVolume>();
        v.size = {10, 10, 0};
        auto& c = o.addComponent<Contacts>();
        engine.settle();
        return {&o, &v, &c};
    }
    // Runs whole frames for the time of `n` steps of 0.02 s. Frames and physics steps do not line
    // up, so tests should not count on the exact number of stays.
    void physicsSteps(int n) { runner.runFor(n * 0.02); }
};

TEST_F(TriggerTest, OverlapReportsEnterStayLeaveToBothSides) {
    Body a = body("a", 0), b = body("b", 5);
    physicsSteps(5);
    EXPECT_EQ(a.contacts->count("enter:b"), 1);
    EXPECT_EQ(b.contacts->count("enter:a"), 1);
    // Of the five steps one goes to the enter; asking for 3 stays leaves room for a step that
    // falls past the last frame.
    EXPECT_GE(a.contacts->count("stay:b"), 3);
    // The box now spans 45 to 55, clear of the other one. The leave is reported on a physics step,
    // not by the assignment, and only once though two steps run.
    b.object->localPosition.x = 50;
    physicsSteps(2);
    EXPECT_EQ(a.contacts->count("leave:b"), 1);
    EXPECT_EQ(b.contacts->count("leave:a"), 1);
}

TEST_F(TriggerTest, DisabledOrDestroyedVolumeLeavesSilently) {
    for (bool destroy : {false, true}) {
        Body a = body("a", 0), b = body("b", 5);
        physicsSteps(2);
        // Without a contact to begin with, the missing leave below would prove nothing.
        ASSERT_EQ(a.contacts->count("enter:b"), 1);
        if (destroy) {
            engine.destroy(*b.object);
        } else {
            b.volume->setEnabled(false);
        }
        physicsSteps(3);
        EXPECT_EQ(a.contacts->count("leave:b"), 0) << (destroy ? "destroy" : "disable");
        // Compared with itself later rather than with zero, because the steps before the volume
        // went may have reported stays.
        const int stays = a.contacts->count("stay:b");
        physicsSteps(3);
        EXPECT_EQ(a.contacts->count("stay:b"), stays) << "no contact after " << (destroy ? "destroy" : "disable");
        engine.destroy(*a.object);
        // In the destroy round this object is already gone and its pointer must not be used again.
        if (!destroy) engine.destroy(*b.object);
        // Lets the destruction take effect, so that the next round's bodies do not meet these.
        step();
    }
}

TEST_F(TriggerTest, AnObjectNeverTouchesItsOwnParts) {
    Body root = body("root", 0);
    // Both boxes cover the same place, so only their being parent and part can keep them from
    // touching.
    Body part = body("part", 0, root.object);
    physicsSteps(3);
    EXPECT_TRUE(root.contacts->counts.empty());
    EXPECT_TRUE(part.contacts->counts.empty());
}

TEST_F(TriggerTest, TheComposedWorldTransformMapsPointsAsTheParentsDo) {
    SceneObject& root = engine.createObject("root");
    root.localScale = {1.0f / 360, 1.0f / 360, 1};
    SceneObject& board = engine.createObject("board", &root);
    board.localPosition = {120, -40, 0};
    board.localRotation = platform::Quat::fromDegreesZ(30);
    // An uneven scale above a turned child skews it. A transform composed as just one position,
    // one turn and one scale could not hold that and would fail here.
    board.localScale = {2, 0.5f, 1};
    SceneObject& item = engine.createObject("item", &board);
    item.localPosition = {10, 20, 0};
    item.localRotation = platform::Quat::fromDegreesZ(-75);
    const platform::Affine composed = item.worldTransform();
    for (const platform::Vec3 p : {platform::Vec3{0, 0, 0}, platform::Vec3{50, -30, 0}, platform::Vec3{-7, 11, 0}}) {
        const platform::Vec3 walked = item.toWorld(p), mapped = composed.apply(p);
        // The root shrinks everything by 360, so this tolerance is about 0.004 in the board's
        // parent's units.
        EXPECT_NEAR(walked.x, mapped.x, 1e-5f);
        EXPECT_NEAR(walked.y, mapped.y, 1e-5f);
    }
}

// A kept world transform follows every change above it: each case changes one level of a
// three-level chain after the transform was composed, and the box must be where the points
// walked through the parents now are.
TEST_F(TriggerTest, AKeptWorldTransformFollowsAnyChangeAboveIt) {
    struct Case {
        const char* change;
        std::function<void(SceneObject& root, SceneObject& board, SceneObject& item, SceneObject& elsewhere)> apply;
    };
    const Case cases[] = {
        {"nothing", [](SceneObject&, SceneObject&, SceneObject&, SceneObject&) {}},
        {"the root grows", [](SceneObject& root, SceneObject&, SceneObject&, SceneObject&) { root.localScale.x *= 2; }},
        {"the board moves", [](SceneObject&, SceneObject& board, SceneObject&, SceneObject&) { board.localPosition.y += 7; }},
        {"the board turns", [](SceneObject&, SceneObject& board, SceneObject&, SceneObject&) { board.localRotation = platform::Quat::fromDegreesZ(90); }},
        {"the item itself moves", [](SceneObject&, SceneObject&, SceneObject& item, SceneObject&) { item.localPosition.x = -30; }},
        {"the item goes under another parent", [](SceneObject&, SceneObject&, SceneObject& item, SceneObject& elsewhere) { item.setParent(&elsewhere); }},
        {"the item becomes a root", [](SceneObject&, SceneObject&, SceneObject& item, SceneObject&) { item.setParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SceneObject& root = engine.createObject("root");
        root.localScale = {0.5f, 0.5f, 1};
        SceneObject& board = engine.createObject("board", &root);
        board.localPosition = {100, 0, 0};
        SceneObject& item = engine.createObject("item", &board);
        item.localPosition = {10, 20, 0};
        SceneObject& elsewhere = engine.createObject("elsewhere");
        elsewhere.localPosition = {-200, 50, 0};
        auto& volume = item.addComponent<BoxVolume>();
        volume.size = {40, 20, 0};
        engine.settle();
        (void)volume.worldBox();  // composed and kept

        // Must come after the first worldBox() call: otherwise there would be no kept transform
        // that could be out of date.
        c.apply(root, board, item, elsewhere);
        const platform::Box2 box = volume.worldBox();
        // Opposite corners of the 40 x 20 box. Two are enough because the cases turn only by 90
        // degrees; any slanted turn would need all four. Such a turn swaps the corners' order on
        // one axis, hence the min and max below.
        const platform::Vec3 low = item.toWorld({-20, -10, 0}), high = item.toWorld({20, 10, 0});
        EXPECT_NEAR(box.minX, std::min(low.x, high.x), 1e-3f) << c.change;
        EXPECT_NEAR(box.maxX, std::max(low.x, high.x), 1e-3f) << c.change;
        EXPECT_NEAR(box.minY, std::min(low.y, high.y), 1e-3f) << c.change;
        EXPECT_NEAR(box.maxY, std::max(low.y, high.y), 1e-3f) << c.change;
        // The item is named separately because the case that makes it a root leaves it under
        // neither of the others.
        for (SceneObject* o : {&root, &elsewhere, &item}) engine.destroy(*o);
        physicsSteps(1);
    }
}

TEST_F(TriggerTest, DestroyingInsideAContactIsSafe) {
    Body a = body("a", 0);
    // The returned pointers are dropped, as both bodies are gone before the checks. Each overlaps
    // the first one by 5, from either side.
    body("b", 5);
    body("c", -5);
    // The partner stays valid until the frame's end, so the contact being reported can be finished
    // after this call.
    a.contacts->onEnter = [&](BoxVolume& other) { engine.destroy(other.object()); };
    physicsSteps(3);
    EXPECT_EQ(engine.countComponents<Contacts>(), 1u) << "both partners were destroyed at the frame's end";
    // As with any destroyed volume, the survivor hears no leave.
    EXPECT_EQ(a.contacts->count("leave:b") + a.contacts->count("leave:c"), 0);
}

}  // namespace
