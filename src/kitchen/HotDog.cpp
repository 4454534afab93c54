// HotDog.cpp - sausage, ketchup, picture and tag of a hot dog bun.
#include "kitchen/HotDog.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/Ketchup.hpp"
#include "kitchen/KitchenItem.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/UnDoneHotDogMeat.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

// The base class gets the addresses of fields declared here. They are initialised after the base,
// so its constructor may keep the pointers but not read through them.
HotDog::HotDog() : CounterItem({&TableItems::resetHotDogValue, false}, {&isPressed, &hotDogPositionNumber, &initialDepth}) {}

void HotDog::onCreate() {
    TypeOfHotDog = HotDogType::none;
    CounterItem::onCreate();
}

void HotDog::onTriggerEnter(platform::BoxVolume& other) { assemble(other.object()); }

void HotDog::assemble(platform::SceneObject& other) {
    if (!kitchen::isLive(other)) return;  // spent elsewhere in this very step
    if (other.tag == "HotDogMeat") {
        auto* sausage = other.getComponent<UnDoneHotDogMeat>();
        // A burnt sausage falls through to the ketchup test, which its tag fails, so neither it
        // nor the bun changes.
        if (sausage && sausage->TypeOfHotDogMeat != UnDoneHotDogMeat::hotDogMeatType::burn) {
            if (TypeOfHotDog == HotDogType::HotDogKetchup) {
                invoke("setTag", 0);
            } else {
                become(HotDogType::hotDogMeat);
            }
            sausage->onBun(object());
            return;
        }
    }
    if (other.tag == "Ketchup" && Ketchup::ispressed) {
        if (TypeOfHotDog == HotDogType::hotDogMeat) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayKetchupSound();
            become(HotDogType::HotDogKetchup);
        } else {
            invoke("setTag", 0);  // no sausage yet, or ketchup already: nothing changes
        }
    }
}

// Takes only hotDogMeat (picture 0) or HotDogKetchup (picture 1); the remaining kind, none, would
// pick picture 1 as well. The tag follows through setTag(), called by name, so the name used here
// must match the one bound in the header.
void HotDog::become(HotDogType kind) {
    TypeOfHotDog = kind;
    const std::size_t index = kind == HotDogType::hotDogMeat ? 0 : 1;
    if (auto* widget = object().getComponent<platform::ui::Widget>()) widget->setPicture(hotDogSprite[index]);
    invoke("setTag", 0);
}

void HotDog::setTag() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // A plain bun matches neither line and keeps the tag it has.
    if (TypeOfHotDog == HotDogType::hotDogMeat) object().tag = gm->meatHotDog;
    if (TypeOfHotDog == HotDogType::HotDogKetchup) object().tag = gm->meatHotDogKetchup;
}

}  // namespace tamborly
