// jolt.hpp - a short swing about an object's rest pose that dies away and ends exactly at
// rest: a shake (position), a wiggle (rotation) or a pop (scale). It answers a touch that can
// do nothing else yet, or shows a place that has just opened. Only the channels it swings are
// written, so a spring-back or a drag may move the rest of the pose meanwhile.
#pragma once

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/math.hpp"
#include "platform/ui/tween.hpp"

namespace platform::ui {

class Jolt : public Component, public Animated {
public:
    Vec3 move;               // canvas px at the first swing's peak
    float turnDegrees = 0;   // about z, at the first peak
    float grow = 0;          // share of the scale added at the first peak
    float duration = 0.35f;  // seconds
    int swings = 3;          // half waves
    TweenClock clock = TweenClock::Scaled;

    // Starts the swing again; a jolt still swinging keeps the rest pose it started from.
    void play();
    bool playing() const { return playing_; }

protected:
    void onDisable() override;

private:
    void animate(float scaledDelta, float unscaledDelta) override;
    void apply(float amount);
    void stop();

    Vec3 restPosition_;
    Quat restRotation_;
    Vec3 restScale_{1, 1, 1};
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace platform::ui
