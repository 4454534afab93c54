// GuideScene.cpp - the guide's pictures and where they sit: the words over the empty middle of
// the counter (one customer comes at a time, at the first slot), the skip button beside them.
#include "scene/GuideScene.hpp"

#include "customers/CustomerHandler.hpp"
#include "guide/FirstLevelGuide.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/ui/tween.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/SceneParts.hpp"

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr Vec3 kCaptionAt{60, 215, 0};
constexpr Vec3 kSkipAt{470, 215, 0};
constexpr Vec3 kHandFingertip{-32, 52, 0};  // canvas px from the hand picture's centre

using parts::child;
using parts::picture;

void hand(SceneObject& guide, FirstLevelGuide& component) {
    SceneObject& shown = child(guide, "Hand");
    picture(shown, "guide_hand", depths::guide::kHand);
    // Left off with only its curve chosen; no end points are given here, so it must get them
    // before it is switched on.
    auto& motion = shown.addComponent<platform::ui::PositionTween>();
    motion.curve = platform::ui::TweenCurve::EaseInOut;
    motion.setEnabled(false);
    component.hand = shown;
    component.fingertip = kHandFingertip;
}

void caption(SceneObject& guide, FirstLevelGuide& component) {
    SceneObject& plate = child(guide, "Caption", kCaptionAt);
    picture(plate, "hint_plate", depths::guide::kPlate);
    component.caption = parts::boxed(parts::label(child(plate, "Words", {0, 4, 0}), {}, 30, depths::guide::kWords), 560, 60);  // the plate's face
}

void skipButton(SceneObject& guide, FirstLevelGuide& component) {
    constexpr float kScale = 0.85f;  // room for the longest language's word
    SceneObject& skip = parts::button(guide, "SkipButton", kSkipAt, "button_wide_orange", depths::guide::kPlate, {guide, "Skip"}, kScale);
    const platform::ui::Widget& face = *skip.getComponent<platform::ui::Widget>();
    parts::boxed(parts::label(child(skip, "Label", {0, 3, 0}), parts::tr("SKIP"), 28, depths::guide::kWords, parts::kDeepInk), face.width - 44 * kScale,
                 face.height - 16 * kScale);
    component.skipButton = skip;
}

}  // namespace

// The component goes on first because the three helpers at the end store their objects in its
// fields. The targets are only stored, not changed.
void addFirstLevelGuide(SceneObject& panel, const GuideTargets& targets) {
    SceneObject& guide = child(panel, "FirstLevelGuide");
    auto& component = guide.addComponent<FirstLevelGuide>();
    component.bunBasket = targets.bunBasket;
    component.pattyTray = targets.pattyTray;
    component.dustbin = targets.dustbin;
    component.counter = targets.tableItems.getComponent<TableItems>();
    // The driver is looked up by name among the panel's children. If it is not there yet, driver
    // and coinPiles stay unset and the guide is still built, which is why the order of calls
    // matters.
    if (SceneObject* driver = panel.findChild("CustomerHandler")) {
        component.driver = driver->getComponent<CustomerHandler>();
        component.coinPiles = driver->findChild("CoinPiles");
    }
    caption(guide, component);
    skipButton(guide, component);
    hand(guide, component);
}

}  // namespace tamborly::scenes
