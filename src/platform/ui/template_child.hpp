// template_child.hpp - a fresh instance of a template as a child of `parent`, at the parent's
// origin with no rotation and scale 1, whatever the template's root says.
#pragma once

#include "platform/engine.hpp"

namespace platform::ui {

inline SceneObject& addChild(SceneObject& parent, const Template& what) {
    SceneObject& child = parent.engine().instantiate(what, &parent);
    child.localPosition = {};
    child.localRotation = Quat::identity();
    child.localScale = {1, 1, 1};
    return child;
}

}  // namespace platform::ui
