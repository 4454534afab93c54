// Burger.hpp - the burger bun on child 0 of a burger item (tag "Burger" while plain). Meat,
// tomato and salad that touch it add up to one of seven kinds, each with its picture; once it
// has meat its tag becomes the order item name it now is, so it can be served.
#pragma once

#include "kitchen/CounterItem.hpp"

#include <array>
#include <string>

namespace tamborly {

class Burger : public CounterItem {
public:
    enum class burgerType { meat = 0, meatSalad = 1, meatTomato = 2, meatSaladTomato = 3, salad = 4, tomato = 5, tomatoSalad = 6, none = 7 };

    burgerType TypeOfBurger = burgerType::none;
    std::array<std::string, 7> burgersSprite;  // picture names by picture index
    int burgerPositionNumber = 0;
    bool isPressed = false;
    int initialDepth = 0;

    Burger();

    void onPressed() { pressItem(); }
    void onReleased() { releaseItem(); }
    void setTag();
    // The assembly rule for an object touching the bun: a patty that is not burnt, a held
    // tomato or a held salad adds its filling. A patty goes onto the bun through its own rule.
    void assemble(platform::SceneObject& other);

    void onTriggerEnter(platform::BoxVolume& other) override;

    TAMBORLY_METHODS(platform::bindMethod<&Burger::onPressed>("onPressed"),
                     platform::bindMethod<&Burger::onReleased>("onReleased"),
                     platform::bindMethod<&Burger::setTag>("setTag"))

protected:
    void onCreate() override;

private:
    enum Filling : unsigned { kMeat = 1, kSalad = 2, kTomato = 4 };
    void add(Filling filling);
};

}  // namespace tamborly
