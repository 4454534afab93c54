// jolt.cpp - the decaying swing.
#include "platform/ui/jolt.hpp"

#include "platform/scene_object.hpp"

#include <cmath>

namespace platform::ui {

void Jolt::play() {
    // Rest is recorded only when no swing is running; otherwise a replay would take a displaced
    // pose as rest and the object would drift.
    if (!playing_) {
        restPosition_ = object().localPosition;
        restRotation_ = object().localRotation;
        restScale_ = object().localScale;
        playing_ = true;
        engine().addAnimated(*this);
    }
    elapsed_ = 0;
}

void Jolt::onDisable() {
    if (playing_) stop();
}

void Jolt::animate(float scaledDelta, float unscaledDelta) {
    elapsed_ += clock == TweenClock::Scaled ? scaledDelta : unscaledDelta;
    const float along = duration > 0 ? elapsed_ / duration : 1;
    if (along >= 1) {
        stop();
        return;
    }
    constexpr float kPi = 3.14159265f;
    // A sine under a falling line. With 3 swings the half waves peak near 0.83, -0.5 and 0.17,
    // crossing zero at one and two thirds of the duration.
    apply(std::sin(kPi * static_cast<float>(swings) * along) * (1 - along));
}

void Jolt::apply(float amount) {
    SceneObject& moved = object();
    if (move != Vec3{}) moved.localPosition = restPosition_ + move * amount;
    if (turnDegrees != 0) moved.localRotation = restRotation_ * Quat::fromDegreesZ(turnDegrees * amount);
    if (grow != 0) moved.localScale = restScale_ * (1 + grow * amount);
}

// Writing amount 0 puts the swung channels back at the recorded rest, also when disabled
// mid-swing.
void Jolt::stop() {
    apply(0);
    playing_ = false;
    engine().removeAnimated(*this);
}

}  // namespace platform::ui
