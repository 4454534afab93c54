// Fries.hpp - a fries portion on child 0 of a fries item (tag "Fries"): dragged as it comes
// from the machine, served or thrown away.
#pragma once

#include "kitchen/CounterItem.hpp"

namespace tamborly {

class Fries : public CounterItem {
public:
    bool isPressed = false;
    int friesPositionNumber = 0;
    int initialDepth = 0;

    Fries();

    void OnPressed() { pressItem(); }
    void OnReleased() { releaseItem(); }

    TAMBORLY_METHODS(platform::bindMethod<&Fries::OnPressed>("OnPressed"),
                     platform::bindMethod<&Fries::OnReleased>("OnReleased"))
};

}  // namespace tamborly
