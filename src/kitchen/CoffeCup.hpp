// CoffeCup.hpp - a drink cup on child 0 of a cup item (tag "Cup"). A new cup fills first,
// fewer seconds the higher the level, showing its effect and untouchable; then it can be
// dragged. Released, it always rests at depth 7.
#pragma once

#include "kitchen/CounterItem.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class CoffeCup : public CounterItem {
public:
    static constexpr int kRestingDepth = 7;

    bool isPressed = false;
    float readyTime = 0;  // seconds the cup fills
    int coffeeCupPositionNumber = 0;
    platform::Ref<platform::SceneObject> coffeeParticles;  // shown while filling

    CoffeCup();

    void onPressed() { pressItem(); }
    void onReleased() { releaseItem(); }
    void startMakingCoffee();

    TAMBORLY_METHODS(platform::bindMethod<&CoffeCup::onPressed>("onPressed"),
                     platform::bindMethod<&CoffeCup::onReleased>("onReleased"),
                     platform::bindMethod<&CoffeCup::startMakingCoffee>("startMakingCoffee"))

protected:
    void onCreate() override;

private:
    void setFull(bool full);
};

}  // namespace tamborly
