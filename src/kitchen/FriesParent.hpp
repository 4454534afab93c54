// FriesParent.hpp - the root of a fries item: rises 0.2 world units when picked up, so the
// portion shows above the finger.
#pragma once

#include "kitchen/CounterItem.hpp"

namespace tamborly {

class FriesParent : public CounterItem {
public:
    static constexpr float kLiftOnPress = 0.2f;  // world units

    bool isPressed = false;
    int friesPositionNumber = 0;  // the portion's place, mirrored by the counter
    int initialDepth = 0;

    FriesParent();

    void OnPressed() { pressItem(); }
    void OnReleased() { releaseItem(); }

    TAMBORLY_METHODS(platform::bindMethod<&FriesParent::OnPressed>("OnPressed"),
                     platform::bindMethod<&FriesParent::OnReleased>("OnReleased"))
};

}  // namespace tamborly
