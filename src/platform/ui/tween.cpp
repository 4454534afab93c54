// tween.cpp - the tween clock and the four kinds.
#include "platform/ui/tween.hpp"

#include "platform/ui/drawable.hpp"

#include <algorithm>

namespace platform::ui {

void Tween::play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    setEnabled(true);
}

// After playBackward the start is factor 1, so this puts the tween at `to`.
void Tween::resetToBeginning() { setFactor(direction_ > 0 ? 0.0f : 1.0f); }

void Tween::setFactor(float factor) {
    factor_ = clamp01(factor);
    apply(ease(curve, factor_));
}

void Tween::onEnable() { engine().addAnimated(*this); }

void Tween::onDisable() { engine().removeAnimated(*this); }

void Tween::animate(float scaledDelta, float unscaledDelta) {
    if (!isActiveAndEnabled()) return;
    const float delta = clock == TweenClock::Scaled ? scaledDelta : unscaledDelta;
    // A duration of zero or less covers the whole range in one step.
    const float step = duration > 0 ? delta / duration : 1.0f;
    float next = factor_ + direction_ * step;
    bool finished = false;
    // Landing exactly on 0 or 1 is still within range, so a Once tween finishes on the step that
    // would pass the end, not on the one that reaches it.
    if (next > 1 || next < 0) {
        switch (style) {
            case TweenStyle::Once:
                next = std::clamp(next, 0.0f, 1.0f);
                finished = true;
                break;
            case TweenStyle::Loop:
                // Forward, 1.05 becomes 0.05; backward, -0.05 becomes 0.95.
                next -= direction_;  // wrap to the other end, keeping the overshoot
                break;
            case TweenStyle::PingPong:
                // The overshoot is reflected: 1.1 becomes 0.9 and -0.1 becomes 0.1, and the
                // direction turns round.
                next = next > 1 ? 2 - next : -next;
                direction_ = -direction_;
                break;
        }
    }
    setFactor(next);
    if (!finished) return;
    // Disabling comes before the event, so a handler that calls play again leaves the tween
    // running.
    setEnabled(false);
    onFinished.fire();
}

float ease(TweenCurve curve, float t) {
    // At t = 0.5 EaseIn gives 0.25, EaseOut 0.75 and EaseInOut 0.5.
    switch (curve) {
        case TweenCurve::Linear: return t;
        case TweenCurve::EaseIn: return t * t;
        case TweenCurve::EaseOut: return 1 - (1 - t) * (1 - t);
        case TweenCurve::EaseInOut: return t * t * (3 - 2 * t);
    }
    return t;
}

void PositionTween::apply(float t) {
    const Vec3 at = lerp(from, to, t);
    if (space == TweenSpace::World) {
        object().setWorldPosition(at);
    } else {
        object().localPosition = at;
    }
}

void ScaleTween::apply(float t) { object().localScale = lerp(from, to, t); }

// The angle itself is interpolated, not the quaternion, so 0 to 360 makes a full turn.
void RotationTween::apply(float t) { object().localRotation = Quat::fromDegreesZ(from + (to - from) * t); }

void AlphaTween::apply(float t) {
    if (auto* drawable = object().getComponent<Drawable>()) drawable->setAlpha(from + (to - from) * t);
}

}  // namespace platform::ui
