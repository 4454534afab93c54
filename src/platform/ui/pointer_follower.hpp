// pointer_follower.hpp - a component that follows the finger while its object is pressed
// (drags, sliders). The touch router calls it on the press and on every move after.
#pragma once

#include "platform/math.hpp"

namespace platform::ui {

class PointerFollower {
public:
    virtual ~PointerFollower() = default;
    // worldPoint: where the finger is; worldDelta: how far it moved since the last call
    // (zero on the press). World units of the UI root.
    virtual void followPointer(Vec3 worldPoint, Vec3 worldDelta) = 0;
};

}  // namespace platform::ui
