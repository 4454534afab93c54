// back_button.cpp - finding the back button in front and clicking it.
#include "platform/ui/back_button.hpp"

#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/drawable.hpp"
#include "platform/ui/touch_router.hpp"

namespace platform::ui {

namespace {

// What a tap at the button's centre would reach, and a button that would take it.
bool tappableNow(Engine& engine, const SceneObject& object) {
    const Vec3 at = worldToCanvas(object.worldPosition());
    if (TouchRouter::topmostAt(engine, at.x, at.y) != &object) return false;
    const auto* button = object.getComponent<Button>();
    return !button || button->interactable();
}

}  // namespace

BackButton* BackButton::inFront(Engine& engine) {
    BackButton* front = nullptr;
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        auto* back = object->getComponent<BackButton>();
        if (!back || !back->enabled() || !tappableNow(engine, *object)) continue;
        if (!front || touchDepth(*object) > touchDepth(front->object())) front = back;
    }
    return front;
}

void BackButton::click() {
    SceneObject& button = object();
    const auto& components = button.components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // a handler may add components
        Component& c = *components[i];
        if (c.isActiveAndEnabled()) engine().guarded(c, "onClick", [&] { c.onClick(); });
    }
}

}  // namespace platform::ui
