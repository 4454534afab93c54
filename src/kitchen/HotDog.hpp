// HotDog.hpp - the hot dog bun on child 0 of a hot dog item (tag "HotDog" while plain): a
// sausage makes it a hot dog, and then the held ketchup tool adds ketchup; its tag becomes
// the order item name it now is.
#pragma once

#include "kitchen/CounterItem.hpp"

#include <array>
#include <string>

namespace tamborly {

class HotDog : public CounterItem {
public:
    enum class HotDogType { hotDogMeat = 0, HotDogKetchup = 1, none = 2 };

    HotDogType TypeOfHotDog = HotDogType::none;
    std::array<std::string, 2> hotDogSprite;  // with sausage, with sausage and ketchup
    int hotDogPositionNumber = 0;
    bool isPressed = false;
    int initialDepth = 0;

    HotDog();

    void onPressed() { pressItem(); }
    void onReleased() { releaseItem(); }
    void setTag();
    // The assembly rule for an object touching the bun: a sausage that is not burnt, or the
    // held ketchup once the sausage is in.
    void assemble(platform::SceneObject& other);

    void onTriggerEnter(platform::BoxVolume& other) override;

    TAMBORLY_METHODS(platform::bindMethod<&HotDog::onPressed>("onPressed"),
                     platform::bindMethod<&HotDog::onReleased>("onReleased"),
                     platform::bindMethod<&HotDog::setTag>("setTag"))

protected:
    void onCreate() override;

private:
    void become(HotDogType kind);
};

}  // namespace tamborly
