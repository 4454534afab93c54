// tween.hpp - tweens of position, scale, rotation and opacity. A tween runs while it is
// enabled, from `from` to `to` over `duration` seconds of scaled time (the kitchen and the
// customers) or unscaled time (menus). Once: it stops at the end, disables itself and fires
// `onFinished`; Loop starts over; PingPong goes back and forth and never finishes. Several
// tweens of one kind can sit on one object: SceneObject::getComponents<T>() lists them in order.
#pragma once

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/math.hpp"
#include "platform/ui/handler.hpp"

namespace platform::ui {

enum class TweenStyle : unsigned char { Once, Loop, PingPong };
enum class TweenClock : unsigned char { Scaled, Unscaled };
enum class TweenCurve : unsigned char { Linear, EaseIn, EaseOut, EaseInOut };
enum class TweenSpace : unsigned char { Local, World };

// t (0..1) along the curve.
float ease(TweenCurve curve, float t);

class Tween : public Component, public Animated {
public:
    float duration = 1;  // seconds
    TweenStyle style = TweenStyle::Once;
    TweenClock clock = TweenClock::Scaled;
    TweenCurve curve = TweenCurve::Linear;
    Handler onFinished;  // Once only, when the end is reached in either direction

    // Enables the tween and runs it towards `to` (forward) or `from` (backward), from where it is.
    void playForward() { play(true); }
    void playBackward() { play(false); }
    void play(bool forward);
    // Back to the start of the current direction, applied at once; keeps the enabled state.
    void resetToBeginning();
    // 0 at `from`, 1 at `to`, before easing.
    float factor() const { return factor_; }
    void setFactor(float factor);  // applied at once
    bool playingForward() const { return direction_ > 0; }

protected:
    virtual void apply(float easedFactor) = 0;
    void onEnable() override;
    void onDisable() override;

private:
    void animate(float scaledDelta, float unscaledDelta) override;

    float factor_ = 0;
    float direction_ = 1;
};

class PositionTween : public Tween {
public:
    Vec3 from, to;
    TweenSpace space = TweenSpace::Local;  // world: world units of the UI root

protected:
    void apply(float t) override;
};

class ScaleTween : public Tween {
public:
    Vec3 from{1, 1, 1}, to{1, 1, 1};

protected:
    void apply(float t) override;
};

class RotationTween : public Tween {
public:
    float from = 0, to = 0;  // degrees about z, anticlockwise

protected:
    void apply(float t) override;
};

// Tweens the opacity of the object's drawable (a widget or a label).
class AlphaTween : public Tween {
public:
    float from = 1, to = 1;

protected:
    void apply(float t) override;
};

}  // namespace platform::ui
