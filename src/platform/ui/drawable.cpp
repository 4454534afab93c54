// drawable.cpp - opacity down the hierarchy and touch depth.
#include "platform/ui/drawable.hpp"

#include "platform/scene_object.hpp"

namespace platform::ui {

const Material& Drawable::sharedMaterial() {
    static const Material shared;
    return shared;
}

// Multiplies each ancestor's own color.a, not its worldAlpha(), which would count higher ancestors
// twice. Ancestors without a drawable are passed over: 0.5 under 0.5 gives 0.25.
float Drawable::worldAlpha() const {
    float alpha = color.a;
    for (const SceneObject* o = object().parent(); o; o = o->parent()) {
        if (const auto* above = o->getComponent<Drawable>()) alpha *= above->color.a;
    }
    return alpha;
}

int touchDepth(const SceneObject& object) {
    const auto* drawable = object.getComponent<Drawable>();
    return drawable ? drawable->depth : 0;
}

}  // namespace platform::ui
