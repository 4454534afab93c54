// Tomato.hpp - the tomato tool (tag "Tomato"), made by the tomato dispenser for one press:
// let go, it is gone (resting over the dispenser it would take the dispenser's next press).
// Every tomato tool shares one held flag, which the burger bun reads.
#pragma once

#include "kitchen/ToppingTool.hpp"

namespace tamborly {

class Tomato : public ToppingTool {
public:
    std::string tomatoSprite;       // the portion shown while held
    platform::Vec3 resetPosition;   // world, recorded at creation
    static inline bool ispressed = false;

    Tomato() : ToppingTool(&tomatoSprite, &resetPosition, &ispressed, Release::Remove) {}
};

}  // namespace tamborly
