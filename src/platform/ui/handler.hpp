// handler.hpp - a method by name on a given object: what touch events, sliders, tweens and
// animator states call when something happens.
#pragma once

#include "platform/method_table.hpp"
#include "platform/ref.hpp"
#include "platform/scene_object.hpp"

#include <string>

namespace platform::ui {

struct Handler {
    Ref<SceneObject> target;
    std::string method;

    bool isSet() const { return target && !method.empty(); }
    // Sends the method to every component of the target (ignored when unset or unknown).
    void fire(const MethodArg& arg = {}) const {
        if (SceneObject* t = target.get(); t && !method.empty()) t->sendMessage(method, arg);
    }
};

}  // namespace platform::ui
