// scroll_view.hpp - a view over content taller (or wider) than itself, moved by a slider:
// value 0 shows the content's start, 1 its end, `travel` canvas pixels further. The content
// also follows a finger: a press on anything inside the view that moves further than
// kTapSlop is handed to the view (the touch router does it, and the press is then no tap);
// let go while moving, the content flings on and eases out. The mouse wheel scrolls it too.
// Menus scroll in real time, whatever the time scale.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/pointer_follower.hpp"
#include "platform/ui/slider.hpp"

namespace platform::ui {

class ScrollView : public Component, public PointerFollower {
public:
    static constexpr float kTapSlop = 14;               // canvas px a press may move and stay a tap
    static constexpr float kWheelStep = 110;            // canvas px per wheel notch
    static constexpr float kFlingTimeConstant = 0.32f;  // seconds for a fling's speed to fall to 37 %
    static constexpr float kFlingStopSpeed = 30;        // canvas px/s under which a fling ends

    Ref<SceneObject> content;
    Ref<Slider> slider;
    float travel = 0;  // canvas pixels the content moves from value 0 to 1
    SliderAxis axis = SliderAxis::Vertical;

    void followSlider();  // places the content for the slider's value
    // Moves the content by `canvasPixels` along the axis: positive shows what lies further on.
    void scrollBy(float canvasPixels);
    void wheel(float notches);  // positive: towards the start, as a wheel turned up
    bool flinging() const { return flingSpeed_ != 0; }

    void followPointer(Vec3 worldPoint, Vec3 worldDelta) override;

    TAMBORLY_METHODS(bindMethod<&ScrollView::followSlider>("followSlider"))

protected:
    void onCreate() override;
    void update() override;
    void onPress(bool pressed) override;

private:
    float along(Vec3 worldDelta) const;  // canvas px further on for a finger's move

    Vec3 contentStart_;
    bool held_ = false;
    float movedThisFrame_ = 0;  // canvas px the finger moved since the last update
    float fingerSpeed_ = 0;     // canvas px/s, smoothed over the last frames
    float flingSpeed_ = 0;      // canvas px/s while flinging
};

}  // namespace platform::ui
