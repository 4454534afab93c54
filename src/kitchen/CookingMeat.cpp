// CookingMeat.cpp - the cooking routines, the press pattern, buns, the warmer and the bin.
#include "kitchen/CookingMeat.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/Heater.hpp"
#include "kitchen/KitchenItem.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/ToolController.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

using platform::SceneObject;
using platform::ui::Widget;

namespace {

// Children 0 to 3 are the four pictures, so the effects start at 4. The scene must keep this child
// order; a missing effect child is skipped without a message.
constexpr std::size_t kCookingEffect = 4;
constexpr std::size_t kBurningEffect = 5;
constexpr std::size_t kProgressBar = 6;
constexpr std::size_t kReadySteam = 7;
constexpr int kRestingRawDepth = 9;  // raw 9, not ready 10, ready 11, burnt 12

// Each wait paces one fade: notReady from raw to the second picture, ready from there to the done
// picture, which is the time left before burning starts, and burn from done to burnt.
struct LevelTimes {
    float notReady, ready, burn;
};

// Seconds between two fading steps, by level band.
LevelTimes timesFor(int level) {
    // Negative levels land here too. From level 10 to 11 the raw wait drops from 0.05 to 0.04
    // while the ready wait doubles from 0.1 to 0.2, so meat cooks faster but leaves longer to
    // serve it.
    if (level <= 10) return {0.05f, 0.1f, 0.05f};
    if (level <= 20) return {0.04f, 0.2f, 0.04f};
    if (level <= 30) return {0.03f, 0.2f, 0.03f};
    if (level <= 40) return {0.02f, 0.2f, 0.02f};
    return {0.01f, 0.2f, 0.01f};
}

// One step of a cross-fade; false once the outgoing picture is gone. Opacities are not
// clamped here: the step counts of the phases depend on it.
bool fadeStep(Widget* out, Widget* in) {
    // The test comes before the subtraction, so the last step may carry the opacity to 0 or just
    // below. With a step of 0.25, an opacity of 1 gives four true results and the fifth call gives
    // false. A missing outgoing picture ends its phase at once, without a wait.
    if (!out || out->color.a <= 0) return false;
    out->color.a -= CookingMeat::kFadeStep;
    if (in) in->color.a += CookingMeat::kFadeStep;
    return true;
}

SoundManager* sound() { return SoundManager::Instance(); }

}  // namespace

void CookingMeat::onCreate() {
    takeLevelTimes();
    if (SoundManager* s = sound()) s->PlayBurgerPattySound();
    isPressed = false;
    isAlreadyInHeater = false;
    Widget* pictures[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        SceneObject* child = object().child(i);
        pictures[i] = child ? child->getComponent<Widget>() : nullptr;
        if (!pictures[i]) platform::log::errorOnce("CookingMeat.pictures", "meat '" + object().name + "' lacks its four pictures as children 0 to 3; it cooks unseen");
    }
    serveMeatTexture = pictures[0];
    notReadyMeatTexture = pictures[1];
    readyMeatTexture = pictures[2];
    burnMeatTexture = pictures[3];
    if (SceneObject* bar = object().child(kProgressBar)) {
        SceneObject* fill = bar->child(0);
        progressFill_ = fill ? fill->getComponent<Widget>() : nullptr;
    }
    *fields_.state = CookingState::notReady;
    // Started last, because the routine reads the pictures, the progress fill and the waits set
    // above. The handle is kept so the warmer can stop this phase.
    notReadyRoutine_ = startRoutine(startCookingNotReady());
}

void CookingMeat::takeLevelTimes() {
    const GameManager* gm = GameManager::Instance();
    const LevelTimes times = timesFor(gm ? gm->currentLevel : 0);
    notReadyTime = times.notReady;
    readyTime = times.ready;
    burnTime = times.burn;
}

// ---- cooking ----

platform::Routine CookingMeat::startCookingNotReady() {
    *fields_.state = CookingState::notReady;
    while (fadeStep(serveMeatTexture.get(), notReadyMeatTexture.get())) {
        showProgress();
        co_await platform::waitSeconds(notReadyTime);
    }
    // Each phase starts the next one as it ends, so a phase that is paused or stopped also holds
    // back those after it.
    showEffect(kProgressBar, false);
    *fields_.ready = startRoutine(startCookingReady());
}

// The state turns ready before the fade begins: the meat can be served from the first step, and
// the fade is the countdown to burning.
platform::Routine CookingMeat::startCookingReady() {
    if (SoundManager* s = sound()) s->PlayBurgerReadySound();
    startPulse();
    *fields_.state = CookingState::ready;
    showEffects();
    if (SceneObject* raw = rawTouch.get()) raw->setActive(false);  // the meat itself takes touches now
    // Meat first, root second, the same order the cup uses so that the root's volume is the later
    // one and takes the touch.
    kitchen::setTouchable(object(), true);
    kitchen::setTouchable(kitchen::rootOf(object()), true);
    while (fadeStep(notReadyMeatTexture.get(), readyMeatTexture.get())) co_await platform::waitSeconds(readyTime);
    *fields_.burn = startRoutine(startCookingBurn());
}

platform::Routine CookingMeat::startCookingBurn() {
    *fields_.state = CookingState::burn;
    // The state is already burn, so buns and the warmer refuse the meat from here on; the fade
    // that follows is only the picture catching up.
    showEffects();
    stopPulse();
    while (fadeStep(readyMeatTexture.get(), burnMeatTexture.get())) co_await platform::waitSeconds(burnTime);
}

void CookingMeat::startPulse() {
    auto* pulse = object().getComponent<platform::ui::ScaleTween>();
    if (!pulse) return;
    const platform::Vec3 scale = object().localScale;
    const float grow = kind_.pulseGrowth;
    // The growth is added to the current scale on each axis: scale 1 with growth 0.1 swings
    // between 1 and 1.1.
    pulse->from = scale;
    pulse->to = {scale.x + grow, scale.y + grow, scale.z + grow};
    pulse->duration = kPulseSeconds;
    pulse->style = platform::ui::TweenStyle::PingPong;
    pulse->setFactor(0);
    pulse->playForward();
}

// The pulse ends where it began, so a stopped meat keeps its own size.
void CookingMeat::stopPulse() {
    auto* pulse = object().getComponent<platform::ui::ScaleTween>();
    if (!pulse || !pulse->enabled()) return;
    pulse->setFactor(0);
    pulse->setEnabled(false);
}

// The raw picture's fading is the cooking's progress.
void CookingMeat::showProgress() {
    Widget* fill = progressFill_.get();
    const Widget* raw = serveMeatTexture.get();
    // A raw opacity of 0.25 fills the bar to 0.75.
    if (fill && raw) fill->setFillAmount(1 - raw->color.a);
}

// What rises from it: a sizzle while raw, steam once done, smoke once burning; nothing while held.
void CookingMeat::showEffects() {
    const CookingState state = *fields_.state;
    showEffect(kCookingEffect, !isPressed && state == CookingState::notReady);
    showEffect(kReadySteam, !isPressed && state == CookingState::ready);
    showEffect(kBurningEffect, !isPressed && state == CookingState::burn);
}

void CookingMeat::showEffect(std::size_t child, bool shown) {
    if (SceneObject* effect = object().child(child)) effect->setActive(shown);
}

void CookingMeat::setPictureDepths(int raw) {
    Widget* pictures[] = {serveMeatTexture.get(), notReadyMeatTexture.get(), readyMeatTexture.get(), burnMeatTexture.get()};
    for (int i = 0; i < 4; ++i) {
        // Held or resting, the four pictures keep consecutive depths, so a later stage stays above
        // the one it fades in over.
        if (pictures[i]) pictures[i]->depth = raw + i;
    }
}

// ---- touch ----

void CookingMeat::OnTouchedRaw() {
    if (auto* wiggle = object().getComponent<platform::ui::Jolt>()) wiggle->play();
    if (SoundManager* s = sound()) s->PlayClickSound();
}

void CookingMeat::onPressed() {
    // Set before showEffects, which reads it to hide the effect of held meat.
    isPressed = true;
    showEffects();
    stopPulse();
    setPictureDepths(kitchen::kHeldDepth);
    // Held meat stops ageing. With its routine paused the state cannot move on, so onReleased can
    // tell from the state which routine to resume.
    const CookingState state = *fields_.state;
    if (state == CookingState::ready || state == CookingState::burn) {
        fields_.ready->pause();
        fields_.burn->pause();
    }
}

void CookingMeat::onReleased() {
    setPictureDepths(kRestingRawDepth);
    isPressed = false;
    showEffects();
    // enterWarmer stopped the routines but left the state as it was, so the state alone would ask
    // for a resume here.
    if (isAlreadyInHeater) return;  // warmed meat never cooks again
    const CookingState state = *fields_.state;
    if (state == CookingState::burn) fields_.burn->resume();
    if (state == CookingState::ready) fields_.ready->resume();
}

// ---- contacts ----

void CookingMeat::onTriggerEnter(platform::BoxVolume& other) {
    SceneObject& with = other.object();
    if (with.tag == kind_.bunTag) {
        offerToBun(with);
        return;
    }
    // The place must be empty and the meat not yet warmed, so a place holds one meat and a warmed
    // meat does not move on to a second place.
    if (with.tag == "Heater" && !isAlreadyInHeater && *fields_.state != CookingState::burn) {
        auto* place = with.getComponent<Heater>();
        if (place && place->TypeOfHeater == Heater::heaterMode::notFill) enterWarmer(with);
    }
}

void CookingMeat::onBun(SceneObject& bun) {
    // A bun that carries an order name instead of kind_.bunTag no longer matches, so a further
    // patty is not used up on it.
    if (bun.tag != kind_.bunTag || *fields_.state == CookingState::burn || !kitchen::isLive(object())) return;
    if (!takesBunWhileHeld() && isPressed) return;
    // Meat from the warmer gave up its cooking place on entering, and another meat may lie there
    // by now; only the warmer place is freed for it.
    if (!isAlreadyInHeater) {
        kitchen::freePlace(engine(), kind_.release, *fields_.placeNumber);
    } else if (SceneObject* place = heaterObject.get()) {
        if (auto* heater = place->getComponent<Heater>()) heater->TypeOfHeater = Heater::heaterMode::notFill;
    }
    spend();
    engine().destroy(kitchen::rootOf(object()));
}

// Both levels stop touching anything at once: one meat fills one bun.
void CookingMeat::spend() {
    kitchen::setTouchable(object(), false, true);
    kitchen::setTouchable(kitchen::rootOf(object()), false, true);
}

void CookingMeat::enterWarmer(SceneObject& place) {
    // The cooking place is freed first, so a new meat can use it while this one is still gliding.
    kitchen::freePlace(engine(), kind_.release, *fields_.placeNumber);
    setCooking();
    // The fade may have been stopped halfway; full opacity on the done picture covers the paler
    // one beneath it.
    if (Widget* ready = readyMeatTexture.get()) ready->color.a = 1;
    heaterObject = place;
    isAlreadyInHeater = true;
    // Relies on onTriggerEnter having found a Heater on this place; any other caller must check
    // that first.
    place.getComponent<Heater>()->TypeOfHeater = Heater::heaterMode::fill;
    disableValue();
    glideTo(place.worldPosition() + warmerOffset());
}

// Stops cooking for good. All three handles are stopped because any of them may be the running
// one; the state stays, so ready meat still counts as ready for a bun.
void CookingMeat::setCooking() {
    notReadyRoutine_.stop();
    fields_.ready->stop();
    fields_.burn->stop();
}

// Locked in the warmer for a while: no spring-back (it would pull the meat back to the pan),
// no drag, no contacts.
void CookingMeat::disableValue() {
    for (SceneObject* level : {&object(), &kitchen::rootOf(object())}) {
        if (auto* spring = level->getComponent<ToolController>()) {
            spring->setEnabled(false);
            engine().destroy(*spring);
        }
        kitchen::setTouchable(*level, false);
    }
    // The lock must last at least as long as the glide (kWarmerGlideSeconds), or the meat could be
    // dragged while the tween is still moving it.
    invoke("enableValue", kWarmerLockSeconds);
}

void CookingMeat::glideTo(platform::Vec3 world) {
    SceneObject& root = kitchen::rootOf(object());
    // The root is moved, and the meat travels with it as its child. An existing tween is reused,
    // hence the reset to factor 0 before it plays.
    auto* glide = root.getComponent<platform::ui::PositionTween>();
    if (!glide) glide = &root.addComponent<platform::ui::PositionTween>();
    glide->space = platform::ui::TweenSpace::World;
    glide->from = root.worldPosition();
    // Only x and y come from the warmer; the root keeps its own z.
    world.z = glide->from.z;
    glide->to = world;
    glide->duration = kWarmerGlideSeconds;
    glide->style = platform::ui::TweenStyle::Once;
    glide->setFactor(0);
    glide->playForward();
}

void CookingMeat::enableValue() {
    for (SceneObject* level : {&object(), &kitchen::rootOf(object())}) {
        // disableValue destroyed the old springs, so each level gets a new one, marked as already
        // having its home position.
        level->addComponent<ToolController>().initial_pos_flag = true;  // the warmer is its home now
        kitchen::setTouchable(*level, true);
    }
}

void CookingMeat::onTriggerStay(platform::BoxVolume& other) {
    // Checked on every contact step, not just on entry: burnt meat enters the bin's volume while
    // still held, and the throw has to wait for the release. The live test keeps later contacts
    // from throwing it twice.
    if (!kitchen::isDustBin(other) || isPressed || *fields_.state != CookingState::burn || !kitchen::isLive(object())) return;
    tempBin = other.object();
    // The place passed on is the cooking place: burnt meat cannot be in the warmer, which refuses
    // it on entry and stops the burning of what it takes.
    kitchen::throwIntoDustBin(kitchen::rootOf(object()), other.object(), {kind_.release, *fields_.placeNumber});
}

}  // namespace tamborly
