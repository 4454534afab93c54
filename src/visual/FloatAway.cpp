// FloatAway.cpp - rising, fading, gone.
#include "visual/FloatAway.hpp"

#include "platform/engine.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/drawable.hpp"

#include <algorithm>

namespace tamborly {

void FloatAway::onStart() { start_ = object().localPosition + lift; }

void FloatAway::update() {
    age_ += engine().time().deltaTime;
    const float t = seconds > 0 ? std::min(age_ / seconds, 1.0f) : 1.0f;
    object().localPosition = start_ + rise * t;
    if (auto* drawn = object().getComponent<platform::ui::Drawable>()) drawn->color.a = 1 - t * t;  // clear at first, gone at the end
    if (t >= 1) engine().destroy(object());
}

}  // namespace tamborly
