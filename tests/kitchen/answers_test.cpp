// Every touch in the kitchen answers within 6 frames (0.1 s) with a sound or a movement of
// what was touched: stations, items (raw meat too), tools and the buttons over the level.
#include "kitchen/kitchen_fixture.hpp"
#include "platform/ui/touch_router.hpp"
#include "platform/ui/widget.hpp"
#include "scene/KitchenCatalogue.hpp"
#include "state/Kitchens.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tamborly::testing {
namespace {

constexpr int kAnswerFrames = 6;
constexpr platform::Vec3 kAway{0, 40, 0};  // canvas px: the counter's front, nothing to touch

struct Pose {
    platform::Vec3 position, scale;
    platform::Quat rotation;
    bool operator==(const Pose&) const = default;
};

class AnswersTest : public KitchenTest {
protected:
    // The touched object, its item (parent and children) as they stand.
    static std::vector<Pose> poses(const platform::SceneObject& touched) {
        std::vector<const platform::SceneObject*> family{&touched};
        if (touched.parent()) family.push_back(touched.parent());
        for (const platform::SceneObject* c : touched.children()) family.push_back(c);
        std::vector<Pose> all;
        for (const platform::SceneObject* o : family) all.push_back({o->localPosition, o->localScale, o->localRotation});
        return all;
    }
    std::size_t soundsPlaying() { return sounds().size(); }

    // Presses at the object's centre (and lets go when `tap`); true when a sound starts or the
    // touched thing moves within the answer's frames.
    bool answers(const platform::SceneObject& object, bool tap) {
        const platform::Vec3 at = canvasOf(object);
        platform::SceneObject* touched = platform::ui::TouchRouter::topmostAt(engine, at.x, at.y);
        if (!touched) return false;
        const std::vector<Pose> before = poses(*touched);
        const std::size_t soundsBefore = soundsPlaying();
        runner.touchDown(at.x, at.y);
        if (tap) {
            step();
            runner.touchUp(at.x, at.y);
        }
        bool answered = false;
        for (int frame = 0; frame < kAnswerFrames && !answered; ++frame) {
            step();
            answered = soundsPlaying() > soundsBefore || (!touched->isBeingDestroyed() && poses(*touched) != before);
        }
        if (!tap) {
            // Let go away from it: a press is tested, not what a click on it would open.
            runner.touchMove(kAway.x, kAway.y);
            step();
            runner.touchUp(kAway.x, kAway.y);
        }
        step(30);
        return answered;
    }
};

// In every kitchen, bought and chosen: a kitchen changes the look, never what a touch does.
class AnswersInEveryKitchen : public AnswersTest, public ::testing::WithParamInterface<int> {};

TEST_P(AnswersInEveryKitchen, EveryTouchableAnswersWithinSixFrames) {
    const int kitchen = GetParam();
    // A first run: the guide's skip button is there too (the topping tools come later).
    openLevel(1, {{keys::KitchenOwned(kitchen), 1}, {keys::KitchenInUse, kitchen}});
    ASSERT_EQ(named("Background").getComponent<platform::ui::Widget>()->pictureName, scenes::kitchenCatalogue()[static_cast<std::size_t>(kitchen)].background);
    struct Case {
        std::string name;
        bool tap;
        std::function<const platform::SceneObject*()> find;
    };
    const auto item = [&](const platform::Ref<platform::SceneObject>& container) -> const platform::SceneObject* {
        const auto items = itemsIn(container);
        return items.empty() ? nullptr : items.front();
    };
    seconds(8);  // the goal popup has gone and a cup has filled
    tapOn("UnDoneMeatButton");
    tapOn("BurgerButton");
    seconds(6);  // the patty is ready
    tapOn("UnDoneHotDogButton");  // a sausage, raw for the next 5 s
    const std::vector<Case> cases{
        {"bun basket", false, [&] { return &named("BurgerButton"); }},
        {"bun basket, its plate full", false, [&] { return &named("BurgerButton"); }},
        {"hot dog basket", false, [&] { return &named("HotDogButton"); }},
        {"patty tray, its pan full", false, [&] { return &named("UnDoneMeatButton"); }},
        {"sausage tray, its pan full", false, [&] { return &named("UnDoneHotDogButton"); }},
        {"a raw sausage", false, [&] { return item(table().undoneHotDogParent); }},
        {"fries machine", false, [&] { return &named("friesMachine"); }},
        {"fries machine, busy", false, [&] { return &named("friesMachine"); }},
        {"dustbin", false, [&] { return &named("DustBin"); }},
        {"a bun", false, [&] { return item(table().burgerParent); }},
        {"a ready patty", false, [&] { return item(table().undoneMeatParent); }},
        {"a full cup", false, [&] { return item(table().coffeeParent); }},
        {"upgrades button", false, [&] { return &named("UpgradesButton"); }},
        {"home button", false, [&] { return &named("MenuButton"); }},
        {"pause button", false, [&] { return &named("PauseButton"); }},
        {"skip button", false, [&] { return &named("SkipButton"); }},
    };
    for (const Case& c : cases) {
        const platform::SceneObject* object = c.find();
        ASSERT_NE(object, nullptr) << c.name << " is not in the kitchen";
        EXPECT_TRUE(answers(*object, c.tap)) << c.name << " gave no answer within " << kAnswerFrames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, AnswersInEveryKitchen, ::testing::Range(0, kitchens::kLastKitchen + 1));

// The kitchen's work is heard: a drink running into each new cup, the fryer dropping its basket in.
TEST_F(AnswersTest, TheFryerAndANewCupAreHeard) {
    openLevel(1);
    const auto playing = [&](const std::string& clip) {
        const auto now = sounds();
        return std::any_of(now.begin(), now.end(), [&](const platform::audio::AudioClip& c) { return c.name == clip; });
    };
    EXPECT_TRUE(runner.runUntil([&] { return playing("sounds/pour.ogg"); }, TableItems::kCupRefillSeconds + 0.5)) << "the first cup filled in silence";
    seconds(6);
    tapOn("friesMachine");
    EXPECT_TRUE(playing("sounds/fries.ogg"));
}

}  // namespace
}  // namespace tamborly::testing
