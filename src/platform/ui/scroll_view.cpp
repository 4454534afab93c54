// scroll_view.cpp - the content follows the slider.
#include "platform/ui/scroll_view.hpp"

#include "platform/scene_object.hpp"

namespace platform::ui {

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

}  // namespace platform::ui
