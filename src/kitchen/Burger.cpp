// Burger.cpp - fillings, pictures and the tag of a burger bun.
#include "kitchen/Burger.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/KitchenItem.hpp"
#include "kitchen/Salad.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/Tomato.hpp"
#include "kitchen/UnDoneMeat.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

namespace {

using Kind = Burger::burgerType;

// Kinds by their fillings (meat 1, salad 2, tomato 4).
constexpr Kind kByFillings[8] = {Kind::none, Kind::meat, Kind::salad, Kind::meatSalad, Kind::tomato, Kind::meatTomato, Kind::tomatoSalad, Kind::meatSaladTomato};

unsigned fillingsOf(Kind kind) {
    for (unsigned f = 0; f < 8; ++f) {
        if (kByFillings[f] == kind) return f;
    }
    return 0;
}

// The bun picture index of each kind; `none` keeps the template's picture.
int pictureIndex(Kind kind) {
    switch (kind) {
        case Kind::meat: return 0;
        case Kind::meatSalad: return 1;
        case Kind::meatTomato: return 2;
        case Kind::salad: return 3;
        case Kind::tomato: return 4;
        case Kind::tomatoSalad: return 5;
        case Kind::meatSaladTomato: return 6;
        case Kind::none: break;
    }
    return -1;
}

}  // namespace

Burger::Burger() : CounterItem({&TableItems::resetBurgerValue, false}, {&isPressed, &burgerPositionNumber, &initialDepth}) {}

void Burger::onCreate() {
    TypeOfBurger = burgerType::none;
    CounterItem::onCreate();
}

void Burger::onTriggerEnter(platform::BoxVolume& other) { assemble(other.object()); }

void Burger::assemble(platform::SceneObject& other) {
    if (!kitchen::isLive(other)) return;  // spent elsewhere in this very step
    if (other.tag == "Meat") {
        auto* patty = other.getComponent<UnDoneMeat>();
        if (patty && patty->TypeOfMeat != UnDoneMeat::meatType::burn) {
            add(kMeat);
            patty->onBun(object());
            return;
        }
    }
    if (other.tag == "Tomato" && Tomato::ispressed) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayTomatoSound();
        add(kTomato);
        return;
    }
    if (other.tag == "Salad" && Salad::isPressed) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayCabbageSound();
        add(kSalad);
    }
}

// Fillings only add up; one already there changes nothing but the picture is set again.
void Burger::add(Filling filling) {
    TypeOfBurger = kByFillings[fillingsOf(TypeOfBurger) | filling];
    const int index = pictureIndex(TypeOfBurger);
    if (auto* widget = object().getComponent<platform::ui::Widget>()) widget->setPicture(burgersSprite[static_cast<std::size_t>(index)]);
    invoke("setTag", 0);
}

void Burger::setTag() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    switch (TypeOfBurger) {
        case burgerType::meat: object().tag = gm->meatBurger; break;
        case burgerType::meatSalad: object().tag = gm->meatBurgerSalad; break;
        case burgerType::meatTomato: object().tag = gm->meatBurgerTomato; break;
        case burgerType::meatSaladTomato: object().tag = gm->meatBurgerTomatoSalad; break;
        default: break;  // no meat: still a plain "Burger", which no order takes
    }
}

}  // namespace tamborly
