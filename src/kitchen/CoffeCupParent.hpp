// CoffeCupParent.hpp - the root of a cup item: rises 0.2 world units when picked up and rests
// at depth 7 when released.
#pragma once

#include "kitchen/CounterItem.hpp"

namespace tamborly {

class CoffeCupParent : public CounterItem {
public:
    static constexpr float kLiftOnPress = 0.2f;  // world units
    static constexpr int kRestingDepth = 7;

    bool isPressed = false;
    int coffeeCupPositionNumber = 0;  // the cup's place, mirrored by the counter

    CoffeCupParent();

    void onPressed() { pressItem(); }
    void onReleased() { releaseItem(); }

    TAMBORLY_METHODS(platform::bindMethod<&CoffeCupParent::onPressed>("onPressed"),
                     platform::bindMethod<&CoffeCupParent::onReleased>("onReleased"))

protected:
    void onCreate() override { isPressed = false; }
};

}  // namespace tamborly
