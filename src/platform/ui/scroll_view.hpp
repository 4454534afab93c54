// scroll_view.hpp - a view over content taller (or wider) than itself, moved by a slider:
// value 0 shows the content's start, 1 its end, `travel` canvas pixels further.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/slider.hpp"

namespace platform::ui {

class ScrollView : public Component {
public:
    Ref<SceneObject> content;
    Ref<Slider> slider;
    float travel = 0;  // canvas pixels the content moves from value 0 to 1
    SliderAxis axis = SliderAxis::Vertical;

    void followSlider();  // places the content for the slider's value

    TAMBORLY_METHODS(bindMethod<&ScrollView::followSlider>("followSlider"))

protected:
    void onCreate() override;

private:
    Vec3 contentStart_;
};

}  // namespace platform::ui
