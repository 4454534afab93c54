// slider.cpp - value, thumb and change events.
#include "platform/ui/slider.hpp"

#include "platform/scene_object.hpp"

namespace platform::ui {

void Slider::setValue(float value) {
    const float clamped = clamp01(value);
    // An unchanged value stops here, so a finger dragging on past the track's end neither moves
    // the thumb nor fires onChange again.
    if (clamped == value_) return;
    value_ = clamped;
    placeThumb();
    onChange.fire(MethodArg::of(object()));
}

void Slider::followPointer(Vec3 worldPoint, Vec3 /*worldDelta*/) {
    if (length <= 0) return;
    const Vec3 local = object().toLocal(worldPoint);
    // With length 400, a local x of 100 gives 0.75. Vertically the sign flips, so the top (y =
    // 200) gives 0.
    setValue(axis == SliderAxis::Horizontal ? local.x / length + 0.5f : 0.5f - local.y / length);
}

void Slider::placeThumb() {
    SceneObject* t = thumb.get();
    if (!t) return;
    const float along = (value_ - 0.5f) * length;
    if (axis == SliderAxis::Horizontal) {
        t->localPosition.x = along;
    } else {
        t->localPosition.y = -along;
    }
}

}  // namespace platform::ui
