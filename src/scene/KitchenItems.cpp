// KitchenItems.cpp - the counter items' templates: pictures, touch boxes, depths, effects.
#include "scene/KitchenItems.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/SceneParts.hpp"

#include "customers/ServeOnRelease.hpp"
#include "kitchen/Burger.hpp"
#include "kitchen/BurgerParent.hpp"
#include "kitchen/CoffeCup.hpp"
#include "kitchen/CoffeCupParent.hpp"
#include "kitchen/Fries.hpp"
#include "kitchen/FriesParent.hpp"
#include "kitchen/HotDog.hpp"
#include "kitchen/HotDogParent.hpp"
#include "kitchen/Tomato.hpp"
#include "kitchen/ToolController.hpp"
#include "kitchen/UnDoneHotDogMeat.hpp"
#include "kitchen/UnDoneMeat.hpp"
#include "kitchen/UnDoneMeatParent.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/drag_object.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "visual/PressPop.hpp"

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::Vec3;
using platform::ui::Widget;

using parts::child;

// A drag handle: touch box, drag, spring-back home from its start, and a widget.
Widget& handle(SceneObject& object, Vec3 box, int depth, const char* picture = "") {
    object.addComponent<platform::BoxVolume>().size = box;
    object.addComponent<platform::ui::DragObject>();
    object.addComponent<ToolController>().initial_pos_flag = true;
    auto& widget = object.addComponent<Widget>();
    widget.setPicture(picture);
    widget.depth = depth;
    return widget;
}

// The touches of `from` call `press` and `release` on every component of `to`.
void passTouches(SceneObject& from, SceneObject& to, const char* press, const char* release) {
    auto& events = from.addComponent<platform::ui::TouchEvents>();
    events.pressHandler = {to, press};
    events.releaseHandler = {to, release};
}

struct Shape {
    const char* childName;
    const char* tag;
    const char* picture;
    Vec3 box;   // canvas pixels, at least a thumb wide
    int depth;  // of the item's picture; the root's invisible handle sits one above it
    const char* press = "onPressed";
    const char* release = "onReleased";
};

// Root and child 0 of a servable item. The root has no picture: it is the handle the finger
// takes (one depth above the picture, so a touch always finds it), and both levels hear the
// touch; let go over a waiting customer, it is served.
template <typename RootClass, typename ItemClass>
ItemClass& item(SceneObject& root, const Shape& shape) {
    handle(root, shape.box, shape.depth + 1);
    root.addComponent<PressPop>();  // picked up, it swells a moment
    root.addComponent<RootClass>();
    SceneObject& proper = child(root, shape.childName);
    proper.tag = shape.tag;
    handle(proper, shape.box, shape.depth, shape.picture);
    auto& component = proper.addComponent<ItemClass>();
    passTouches(root, root, shape.press, shape.release);
    passTouches(root, proper, shape.press, shape.release);
    root.addComponent<ServeOnRelease>();  // after the release handlers: the item has settled
    return component;
}

void buildBurger(SceneObject& root) {
    auto& bun = item<BurgerParent, Burger>(root, {"bun", "Burger", "bun_burger", {120, 100, 0}, 9});
    bun.burgersSprite = {"burger_meat", "burger_meat_salad", "burger_meat_tomato", "burger_salad",
                         "burger_tomato", "burger_tomato_salad", "burger_meat_salad_tomato"};
}

void buildHotDog(SceneObject& root) {
    auto& bun = item<HotDogParent, HotDog>(root, {"bun", "HotDog", "bun_hotdog", {130, 60, 0}, 9});
    bun.hotDogSprite = {"hotdog_meat", "hotdog_meat_ketchup"};
}

void buildFries(SceneObject& root) { item<FriesParent, Fries>(root, {"portion", "Fries", "fries_portion", {70, 90, 0}, 8, "OnPressed", "OnReleased"}); }

void buildCoffeeCup(SceneObject& root) {
    auto& cup = item<CoffeCupParent, CoffeCup>(root, {"cup", "Cup", "cup_drink", {60, 90, 0}, CoffeCup::kRestingDepth});
    SceneObject& stream = child(*root.child(0), "filling", {0, 62, 0});
    auto& picture = stream.addComponent<Widget>();
    picture.setPicture("drink_stream");
    picture.depth = CoffeCup::kRestingDepth - 1;  // behind the cup: the drink runs into it
    cup.coffeeParticles = stream;
}

// Puffs rising from the meat: `size` canvas px at birth, twice that when they fade.
platform::ui::ParticleEmitter& puffs(SceneObject& object, const char* picture, float rate, float size, float alpha) {
    auto& effect = object.addComponent<platform::ui::ParticleEmitter>();
    effect.pictureName = picture;
    effect.ratePerSecond = rate;
    effect.speedMin = 25;
    effect.speedMax = 55;
    effect.spreadDegrees = 25;
    effect.startSize = size;
    effect.endSize = 2 * size;
    effect.startAlpha = alpha;
    effect.depth = depths::meat::kPuffs;
    return effect;
}

// Child 6: a bar under the raw meat that fills until it is ready, then goes.
void cookingProgress(SceneObject& meat) {
    SceneObject& bar = child(meat, "progress", {0, -38, 0});
    bar.addComponent<Widget>().setPicture("cook_progress_frame");
    bar.getComponent<Widget>()->depth = depths::meat::kProgressFrame;
    auto& fill = child(bar, "fill").addComponent<Widget>();
    fill.setPicture("cook_progress_fill");
    fill.depth = depths::meat::kProgressFill;
    fill.setFillAmount(0);
}

// Raw, not ready, ready and burnt pictures cross-fade as children 0 to 3 (raw shown at first),
// then the cooking (a sizzle) and the burning effect (smoke), the progress bar, and the steam
// of ready meat. Meat cannot be picked up until it is ready.
void meatLevels(SceneObject& meat, const char* (&pictures)[4], Vec3 box) {
    for (int i = 0; i < 4; ++i) {
        auto& picture = child(meat, pictures[i]).addComponent<Widget>();
        picture.setPicture(pictures[i]);
        picture.depth = depths::meat::kPictures + i;
        picture.color.a = i == 0 ? 1.0f : 0.0f;
    }
    puffs(child(meat, "cooking"), "steam_puff", 4, 14, 0.45f);  // a faint sizzle while raw
    SceneObject& burning = child(meat, "burning", {0, 10, 0});  // puffs rise from its top, the meat shows under them
    puffs(burning, "smoke_puff", 12, 28, 0.9f);
    burning.setActive(false);
    cookingProgress(meat);
    SceneObject& readySteam = child(meat, "readySteam", {0, 10, 0});  // child 7: done, it steams
    puffs(readySteam, "steam_puff", 8, 24, 0.75f).speedMax = 75;
    readySteam.setActive(false);
    meat.addComponent<platform::BoxVolume>().size = box;
    meat.addComponent<platform::ui::DragObject>();
    meat.addComponent<ToolController>().initial_pos_flag = true;
    meat.addComponent<platform::ui::ScaleTween>().setEnabled(false);  // the pulse, set up when ready
    auto& wiggle = meat.addComponent<platform::ui::Jolt>();  // the answer to a touch while raw
    wiggle.turnDegrees = 9;
    wiggle.duration = 0.35f;
    wiggle.swings = 4;
}

// Over the raw meat, which cannot be touched yet: a touch there makes it wiggle.
SceneObject& rawTouch(SceneObject& root, SceneObject& meat, Vec3 box) {
    SceneObject& area = child(root, "RawTouch");
    area.addComponent<platform::BoxVolume>().size = box;
    area.addComponent<Widget>().depth = depths::meat::kHandle;  // touched like the handle it stands in for
    area.addComponent<platform::ui::TouchEvents>().pressHandler = {meat, "OnTouchedRaw"};
    return area;
}

// `rootTakesTouches`: the root has rules of its own for a press (the patty's parent; the
// sausage's root has none).
template <typename MeatClass>
void meatItem(SceneObject& root, const char* tag, const char* (&pictures)[4], Vec3 box, bool rootTakesTouches) {
    root.addComponent<platform::BoxVolume>().size = box;
    root.addComponent<PressPop>();
    root.addComponent<platform::ui::DragObject>();
    root.addComponent<ToolController>().initial_pos_flag = true;
    root.addComponent<Widget>().depth = depths::meat::kHandle;
    SceneObject& meat = child(root, "meat");
    meat.tag = tag;
    meatLevels(meat, pictures, box);
    meat.addComponent<MeatClass>().rawTouch = rawTouch(root, meat, box);
    if (rootTakesTouches) passTouches(root, root, "onPressed", "onReleased");
    passTouches(root, meat, "onPressed", "onReleased");
    for (SceneObject* level : {&root, &meat}) {
        level->getComponent<platform::BoxVolume>()->setEnabled(false);
        level->getComponent<platform::ui::DragObject>()->setEnabled(false);
    }
}

void buildUndoneMeat(SceneObject& root) {
    static const char* pictures[4] = {"patty_raw", "patty_cooking", "patty_ready", "patty_burnt"};
    meatItem<UnDoneMeat>(root, "Meat", pictures, {90, 56, 0}, true);
    root.addComponent<UnDoneMeatParent>();
}

void buildUndoneHotDog(SceneObject& root) {
    static const char* pictures[4] = {"sausage_raw", "sausage_cooking", "sausage_ready", "sausage_burnt"};
    meatItem<UnDoneHotDogMeat>(root, "HotDogMeat", pictures, {96, 52, 0}, false);
}

void buildTomatoTool(SceneObject& root) {
    root.tag = "Tomato";
    handle(root, {96, 72, 0}, Tomato::kRestingDepth);
    root.addComponent<Tomato>().tomatoSprite = "tomato_portion";
    passTouches(root, root, "onPressed", "onReleased");
}

}  // namespace

const platform::Template& simpleBurger() {
    static const platform::Template t{"simpleBurger", buildBurger};
    return t;
}
const platform::Template& simpleHotDog() {
    static const platform::Template t{"simpleHotDog", buildHotDog};
    return t;
}
const platform::Template& simpleUndoneMeat() {
    static const platform::Template t{"simpleUndoneMeat", buildUndoneMeat};
    return t;
}
const platform::Template& simpleUndoneHotDog() {
    static const platform::Template t{"simpleUndoneHotDog", buildUndoneHotDog};
    return t;
}
const platform::Template& simpleFries() {
    static const platform::Template t{"simpleFries", buildFries};
    return t;
}
const platform::Template& simpleCoffeeCup() {
    static const platform::Template t{"simpleCoffeeCup", buildCoffeeCup};
    return t;
}
const platform::Template& tomatoTool() {
    static const platform::Template t{"tomatoObject", buildTomatoTool};
    return t;
}

}  // namespace tamborly::scenes
