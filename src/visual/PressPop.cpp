// PressPop.cpp - one swell per press.
#include "visual/PressPop.hpp"

#include "platform/engine.hpp"
#include "platform/scene_object.hpp"

#include <cmath>
#include <numbers>

namespace tamborly {

// A press sets the age to 0 and update runs the swell from there. A press during a swell restarts
// it but keeps the earlier rest scale, so repeated presses don't enlarge the object.
void PressPop::onPress(bool pressed) {
    if (!pressed) return;
    if (age_ < 0) rest_ = object().localScale;
    age_ = 0;
}

void PressPop::update() {
    if (age_ < 0) return;
    age_ += engine().time().deltaTime;
    if (age_ >= seconds) {
        object().localScale = rest_;
        age_ = -1;
        return;
    }
    // Halfway through, the sine is 1: 1 + 0.12 gives 1.12.
    const float grow = 1 + swell * std::sin(std::numbers::pi_v<float> * age_ / seconds);
    object().localScale = {rest_.x * grow, rest_.y * grow, rest_.z};
}

}  // namespace tamborly
