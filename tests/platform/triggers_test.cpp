// Trigger volumes: enter, stay and leave on physics steps; no leave on disable or destroy;
// an object never touches its own parts.
#include "platform/trigger_world.hpp"
#include "support/engine_fixture.hpp"

#include <map>

namespace {

using tamborly::testing::EngineTest;
using platform::BoxVolume;
using platform::Component;
using platform::SceneObject;

class Contacts : public Component {
public:
    std::map<std::string, int> counts;  // "enter:other" -> times
    std::function<void(BoxVolume&)> onEnter;

    void onTriggerEnter(BoxVolume& other) override {
        ++counts["enter:" + other.object().name];
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(BoxVolume& other) override { ++counts["stay:" + other.object().name]; }
    void onTriggerLeave(BoxVolume& other) override { ++counts["leave:" + other.object().name]; }
    int count(const std::string& key) const {
        auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }
};

class TriggerTest : public EngineTest {
protected:
    struct Body {
        SceneObject* object;
        BoxVolume* volume;
        Contacts* contacts;
    };
    Body body(std::string name, float x, SceneObject* parent = nullptr) {
        SceneObject& o = engine.createObject(std::move(name), parent);
        o.localPosition = {x, 0, 0};
        auto& v = o.addComponent<BoxVolume>();
        v.size = {10, 10, 0};
        auto& c = o.addComponent<Contacts>();
        engine.settle();
        return {&o, &v, &c};
    }
    void physicsSteps(int n) { runner.runFor(n * 0.02); }
};

TEST_F(TriggerTest, OverlapReportsEnterStayLeaveToBothSides) {
    Body a = body("a", 0), b = body("b", 5);
    physicsSteps(5);
    EXPECT_EQ(a.contacts->count("enter:b"), 1);
    EXPECT_EQ(b.contacts->count("enter:a"), 1);
    EXPECT_GE(a.contacts->count("stay:b"), 3);
    b.object->localPosition.x = 50;
    physicsSteps(2);
    EXPECT_EQ(a.contacts->count("leave:b"), 1);
    EXPECT_EQ(b.contacts->count("leave:a"), 1);
}

TEST_F(TriggerTest, DisabledOrDestroyedVolumeLeavesSilently) {
    for (bool destroy : {false, true}) {
        Body a = body("a", 0), b = body("b", 5);
        physicsSteps(2);
        ASSERT_EQ(a.contacts->count("enter:b"), 1);
        if (destroy) {
            engine.destroy(*b.object);
        } else {
            b.volume->setEnabled(false);
        }
        physicsSteps(3);
        EXPECT_EQ(a.contacts->count("leave:b"), 0) << (destroy ? "destroy" : "disable");
        const int stays = a.contacts->count("stay:b");
        physicsSteps(3);
        EXPECT_EQ(a.contacts->count("stay:b"), stays) << "no contact after " << (destroy ? "destroy" : "disable");
        engine.destroy(*a.object);
        if (!destroy) engine.destroy(*b.object);
        step();
    }
}

TEST_F(TriggerTest, AnObjectNeverTouchesItsOwnParts) {
    Body root = body("root", 0);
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
    board.localScale = {2, 0.5f, 1};
    SceneObject& item = engine.createObject("item", &board);
    item.localPosition = {10, 20, 0};
    item.localRotation = platform::Quat::fromDegreesZ(-75);
    const platform::Affine composed = item.worldTransform();
    for (const platform::Vec3 p : {platform::Vec3{0, 0, 0}, platform::Vec3{50, -30, 0}, platform::Vec3{-7, 11, 0}}) {
        const platform::Vec3 walked = item.toWorld(p), mapped = composed.apply(p);
        EXPECT_NEAR(walked.x, mapped.x, 1e-5f);
        EXPECT_NEAR(walked.y, mapped.y, 1e-5f);
    }
}

TEST_F(TriggerTest, DestroyingInsideAContactIsSafe) {
    Body a = body("a", 0);
    body("b", 5);
    body("c", -5);
    a.contacts->onEnter = [&](BoxVolume& other) { engine.destroy(other.object()); };
    physicsSteps(3);
    EXPECT_EQ(engine.countComponents<Contacts>(), 1u) << "both partners were destroyed at the frame's end";
    EXPECT_EQ(a.contacts->count("leave:b") + a.contacts->count("leave:c"), 0);
}

}  // namespace
