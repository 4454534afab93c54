// UnDoneHotDogMeatParent.hpp - a sausage variant: it goes onto a hot dog bun only while not
// held, and glides to the warmer place itself, with no offset. No template carries it.
#pragma once

#include "kitchen/UnDoneHotDogMeat.hpp"

namespace tamborly {

class UnDoneHotDogMeatParent : public UnDoneHotDogMeat {
protected:
    bool takesBunWhileHeld() const override { return false; }
    platform::Vec3 warmerOffset() const override { return {}; }
};

}  // namespace tamborly
