// BurgerParent.hpp - the root of a burger item: pressed, released and thrown away with it.
#pragma once

#include "kitchen/CounterItem.hpp"

namespace tamborly {

class BurgerParent : public CounterItem {
public:
    int burgerPositionNumber = 0;  // the bun's plate place, mirrored by the counter
    static inline bool isPressed = false;  // one for every burger root
    int initialDepth = 0;

    BurgerParent();

    void onPressed() { pressItem(); }
    void onReleased() { releaseItem(); }

    TAMBORLY_METHODS(platform::bindMethod<&BurgerParent::onPressed>("onPressed"),
                     platform::bindMethod<&BurgerParent::onReleased>("onReleased"))
};

}  // namespace tamborly
