// Salad.hpp - the salad tool (tag "Salad"); every salad tool shares one held flag, which the
// burger bun reads.
#pragma once

#include "kitchen/ToppingTool.hpp"

namespace tamborly {

class Salad : public ToppingTool {
public:
    std::string SaladSprite;        // the portion shown while held
    platform::Vec3 resetPosition;   // world, recorded at creation
    static inline bool isPressed = false;

    Salad() : ToppingTool(&SaladSprite, &resetPosition, &isPressed) {}
};

}  // namespace tamborly
