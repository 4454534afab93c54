// HotDogParent.hpp - the root of a hot dog item: pressed, released and thrown away with it.
#pragma once

#include "kitchen/CounterItem.hpp"

namespace tamborly {

class HotDogParent : public CounterItem {
public:
    int hotDogPositionNumber = 0;  // the bun's plate place, mirrored by the counter
    static inline bool isPressed = false;  // one for every hot dog root
    int initialDepth = 0;

    HotDogParent();

    void onPressed() { pressItem(); }
    void onReleased() { releaseItem(); }

    TAMBORLY_METHODS(platform::bindMethod<&HotDogParent::onPressed>("onPressed"),
                     platform::bindMethod<&HotDogParent::onReleased>("onReleased"))
};

}  // namespace tamborly
