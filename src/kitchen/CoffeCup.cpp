// CoffeCup.cpp - filling, then a cup like any other item.
#include "kitchen/CoffeCup.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/KitchenItem.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/scene_object.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

namespace {

// Seconds a new cup fills, by level band; below level 0 no band applies.
float fillSeconds(int level, float otherwise) {
    if (level < 0) return otherwise;
    if (level <= 10) return 5;
    if (level <= 20) return 4;
    if (level <= 30) return 3;
    if (level <= 40) return 2;
    return 1;
}

}  // namespace

CoffeCup::CoffeCup()
    : CounterItem({&TableItems::resetCoffeeValue, false, 0, kRestingDepth}, {&isPressed, &coffeeCupPositionNumber}) {}

void CoffeCup::onCreate() {
    const GameManager* gm = GameManager::Instance();
    readyTime = fillSeconds(gm ? gm->currentLevel : 0, readyTime);
    isPressed = false;
    setFull(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayCoffeeClickedSound();  // the drink runs in
    invoke("startMakingCoffee", readyTime);
}

void CoffeCup::startMakingCoffee() { setFull(true); }

// The cup and its root: untouchable with the effect on while filling, draggable when full.
// The cup first, the root after, so the root is the later volume and takes the touch.
void CoffeCup::setFull(bool full) {
    if (platform::SceneObject* effect = coffeeParticles.get()) effect->setActive(!full);
    kitchen::setTouchable(object(), full);
    kitchen::setTouchable(kitchen::rootOf(object()), full);
}

}  // namespace tamborly
