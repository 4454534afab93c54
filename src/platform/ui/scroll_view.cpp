// scroll_view.cpp - the content follows the slider, the finger, a fling and the wheel.
#include "platform/ui/scroll_view.hpp"

#include "platform/engine.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/canvas.hpp"

#include <cmath>

namespace platform::ui {

namespace {

constexpr float kSpeedSmoothing = 0.5f;  // share of a frame's speed taken into the finger's speed

}  // namespace

// The position the content has at creation is the base for later placements, so it has to be
// stored before followSlider first moves the content.
void ScrollView::onCreate() {
    if (SceneObject* c = content.get()) contentStart_ = c->localPosition;
    if (Slider* s = slider.get()) s->onChange = {Ref<SceneObject>(object()), "followSlider"};
    followSlider();
}

void ScrollView::followSlider() {
    SceneObject* c = content.get();
    Slider* s = slider.get();
    if (!c || !s) return;
    const float offset = s->value() * travel;
    // Starting from the base keeps repeated calls from adding up: a value of 0.5 with travel 300
    // gives 150 pixels, however often it runs.
    c->localPosition = contentStart_;
    if (axis == SliderAxis::Vertical) {
        c->localPosition.y += offset;  // scrolling down lifts the content
    } else {
        c->localPosition.x -= offset;
    }
}

void ScrollView::scrollBy(float canvasPixels) {
    Slider* s = slider.get();
    if (!s || travel <= 0) return;
    s->setValue(s->value() + canvasPixels / travel);
}

void ScrollView::wheel(float notches) {
    flingSpeed_ = 0;
    scrollBy(-notches * kWheelStep);
}

// A finger moving up (vertical) or left (horizontal) brings on what lies further.
float ScrollView::along(Vec3 worldDelta) const {
    const Vec3 canvas = worldDelta * kCanvasPixelsPerWorldUnit;
    return axis == SliderAxis::Vertical ? canvas.y : -canvas.x;
}

void ScrollView::followPointer(Vec3 /*worldPoint*/, Vec3 worldDelta) {
    const float moved = along(worldDelta);
    movedThisFrame_ += moved;
    scrollBy(moved);
}

void ScrollView::onPress(bool pressed) {
    held_ = pressed;
    if (pressed) {
        flingSpeed_ = 0;
        fingerSpeed_ = 0;
        movedThisFrame_ = 0;
        return;
    }
    flingSpeed_ = std::fabs(fingerSpeed_) >= kFlingStopSpeed ? fingerSpeed_ : 0;
}

void ScrollView::update() {
    const float dt = engine().time().unscaledDeltaTime;
    if (dt <= 0) return;
    if (held_) {
        fingerSpeed_ += (movedThisFrame_ / dt - fingerSpeed_) * kSpeedSmoothing;
        movedThisFrame_ = 0;
        return;
    }
    if (flingSpeed_ == 0) return;
    const Slider* s = slider.get();
    const float before = s ? s->value() : 0;
    scrollBy(flingSpeed_ * dt);
    flingSpeed_ *= std::exp(-dt / kFlingTimeConstant);
    const bool stopped = !s || s->value() == before;  // an end of the content reached
    if (stopped || std::fabs(flingSpeed_) < kFlingStopSpeed) flingSpeed_ = 0;
}

}  // namespace platform::ui
