// slider.hpp - a value from 0 to 1 set by dragging along a track of `length` canvas pixels
// centred on the object (left to right, or top to bottom). Moves its thumb and fires
// onChange (with the slider's object) whenever the value changes.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/handler.hpp"
#include "platform/ui/pointer_follower.hpp"

namespace platform::ui {

enum class SliderAxis : unsigned char { Horizontal, Vertical };

class Slider : public Component, public PointerFollower {
public:
    float length = 400;  // canvas pixels
    SliderAxis axis = SliderAxis::Horizontal;
    Ref<SceneObject> thumb;
    Handler onChange;

    float value() const { return value_; }
    void setValue(float value);  // kept within 0 and 1

    void followPointer(Vec3 worldPoint, Vec3 worldDelta) override;

protected:
    void onStart() override { placeThumb(); }

private:
    void placeThumb();
    float value_ = 0;
};

}  // namespace platform::ui
