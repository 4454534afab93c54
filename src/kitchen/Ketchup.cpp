// Ketchup.cpp - tilting the bottle.
#include "kitchen/Ketchup.hpp"

#include "kitchen/KitchenItem.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/tween.hpp"

namespace tamborly {

// A bottle without a rotation tween still changes depth: 20 while held, then back to 10, which is
// a fixed value and not a remembered one.
void Ketchup::tilt(bool forward, int depth) {
    if (auto* turn = object().getComponent<platform::ui::RotationTween>()) turn->play(forward);
    kitchen::setDepth(object(), depth);
}

void Ketchup::onPressed() {
    ispressed = true;
    tilt(true, kitchen::kHeldDepth);
}

void Ketchup::onReleased() {
    ispressed = false;
    tilt(false, kRestingDepth);
}

}  // namespace tamborly
