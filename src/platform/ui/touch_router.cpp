// touch_router.cpp - pointer events to touch notifications.
#include "platform/ui/touch_router.hpp"

#include "platform/engine.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/drawable.hpp"
#include "platform/ui/pointer_follower.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/touch_area.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// A button that is not interactable takes the touch but passes nothing on.
bool acceptsTouches(const SceneObject& object) {
    const auto* button = object.getComponent<Button>();
    return !button || button->interactable();
}

// Each live component of the object, guarded. Index loop: a handler may add components.
template <typename F>
void forEachComponent(SceneObject& object, const char* step, F&& f) {
    // Held by reference and measured again on each pass, so a component added by a handler is
    // reached in this same loop. `c` below refers to the component itself, not to its slot, and so
    // outlives a growing list.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Checked just before each call: a component that an earlier handler switched off hears
        // nothing.
        if (c.isActiveAndEnabled()) object.engine().guarded(c, step, [&] { f(c); });
    }
}

void follow(SceneObject& object, Vec3 world, Vec3 delta) {
    forEachComponent(object, "followPointer", [&](Component& c) {
        if (auto* follower = dynamic_cast<PointerFollower*>(&c)) follower->followPointer(world, delta);
    });
}

// Looks only at the component's type, so a switched-off follower counts here although follow()
// passes it by.
bool followsPointer(const SceneObject& object) {
    const auto& components = object.components();
    return std::any_of(components.begin(), components.end(), [](const auto& c) { return dynamic_cast<const PointerFollower*>(c.get()) != nullptr; });
}

// The nearest scroll view at or above `object`, or nullptr.
ScrollView* scrollViewOver(SceneObject& object) {
    // The search begins with the object itself, so a press on the view's own background finds the
    // view. A disabled view is passed over and the search goes on upwards.
    for (SceneObject* o = &object; o; o = o->parent()) {
        if (auto* view = o->getComponent<ScrollView>(); view && view->isActiveAndEnabled()) return view;
    }
    return nullptr;
}

}  // namespace

SceneObject* TouchRouter::topmostAt(Engine& engine, float canvasX, float canvasY) {
    // Canvas coordinates have their origin in the middle, so half the size is the limit on either
    // side; a point exactly on the edge is still inside.
    if (std::abs(canvasX) > kCanvasWidth / 2 || std::abs(canvasY) > kCanvasHeight / 2) return nullptr;
    // What is drawn under the finger, topmost first.
    const BoxVolume* under = nullptr;
    int underDepth = 0;
    for (const BoxVolume* volume : engine.triggers().volumes()) {
        // The unpadded box is tested here, so a neighbour's padding can't take a touch from a
        // picture that really lies under the finger.
        if (!volume->isActiveAndEnabled() || !drawnBox(*volume).contains(canvasX, canvasY)) continue;
        const int depth = touchDepth(volume->object());
        // `>=` lets the later volume in the list win a tie, and `!under` lets the first one in
        // whatever its depth.
        if (!under || depth >= underDepth) {
            under = volume;
            underDepth = depth;
        }
    }
    if (under && !under->shield) return &under->object();
    // Beside the pictures: the nearest centre among the padded areas, none of them under a shield.
    const BoxVolume* nearest = nullptr;
    float nearestDistance = 0;
    for (const BoxVolume* volume : engine.triggers().volumes()) {
        if (!volume->isActiveAndEnabled() || volume->shield) continue;
        // What is drawn below the shield stays out of reach; a volume at the shield's own depth
        // still counts.
        if (under && touchDepth(volume->object()) < underDepth) continue;
        const CanvasBox area = touchArea(*volume);
        if (!area.contains(canvasX, canvasY)) continue;
        const float dx = area.centerX() - canvasX, dy = area.centerY() - canvasY;
        // Squared distance is enough for comparing. Two 40-pixel buttons centred at x 0 and 60
        // have padded areas reaching from -44 to 44 and from 16 to 104. A finger at x 25, level
        // with both, is on neither picture but in both areas: 625 against 1225, so the first gets
        // it.
        const float distance = dx * dx + dy * dy;
        if (!nearest || distance <= nearestDistance) {
            nearest = volume;
            nearestDistance = distance;
        }
    }
    if (nearest) return &nearest->object();
    // The shield itself is the answer when no padded area holds the point, so the touch ends there
    // rather than passing through.
    return under ? &under->object() : nullptr;
}

void TouchRouter::route(Engine& engine, const PointerEvent& event) {
    switch (event.type) {
        case PointerEvent::Type::Down: press(engine, event); break;
        case PointerEvent::Type::Move: move(engine, event); break;
        case PointerEvent::Type::Up: release(engine, event); break;
        case PointerEvent::Type::Wheel: wheel(engine, event); break;
    }
}

// The result points into presses_ and is good only until an entry is added or erased.
TouchRouter::Press* TouchRouter::find(int pointerId) {
    auto found = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == pointerId; });
    return found == presses_.end() ? nullptr : &*found;
}

void TouchRouter::press(Engine& engine, const PointerEvent& event) {
    if (find(event.pointerId)) release(engine, event);  // a lost release: close the old press first
    SceneObject* target = topmostAt(engine, event.x, event.y);
    // No entry is stored for a refused touch, so this pointer's later moves count as hovering and
    // its release does nothing.
    if (!target || !acceptsTouches(*target)) return;
    const Vec3 world = canvasToWorld(event.x, event.y);
    // Stored before the handlers run, because handOver() looks for the pressed object among these
    // entries.
    presses_.push_back({event.pointerId, Ref<SceneObject>(target), world, world});
    forEachComponent(*target, "onPress", [](Component& c) { c.onPress(true); });
    // The zero delta tells followers where the finger landed before it has moved. A press handler
    // may have switched the object off, hence the check.
    if (target->activeInHierarchy()) follow(*target, world, {});
    engine.settle();  // an object made by the press handler, and handed the finger, comes alive
    // Looked up afresh, since the press handlers may have changed the entry through handOver(). If
    // the object is still the target, nothing was handed over and the press has already been
    // heard.
    const Press* held = find(event.pointerId);
    SceneObject* handedTo = held ? held->object.get() : nullptr;
    if (!handedTo || handedTo == target || !handedTo->activeInHierarchy()) return;
    forEachComponent(*handedTo, "onPress", [](Component& c) { c.onPress(true); });
    follow(*handedTo, world, {});
}

bool TouchRouter::handOver(Engine& engine, const SceneObject& from, SceneObject& to) {
    auto* router = dynamic_cast<TouchRouter*>(engine.inputRouter());
    if (!router) return false;
    bool handed = false;
    // Moves every finger that holds `from`, not just the first. Start and last points stay as they
    // were, so the next delta carries on from the finger's last place.
    for (Press& held : router->presses_) {
        if (held.object.get() != &from) continue;
        held.object = Ref<SceneObject>(to);
        handed = true;
    }
    return handed;
}

void TouchRouter::move(Engine& engine, const PointerEvent& event) {
    Press* held = find(event.pointerId);
    if (!held) {
        hover(engine, event);
        return;
    }
    const Vec3 world = canvasToWorld(event.x, event.y);
    const Vec3 delta = world - held->lastWorld;
    // Updated even when the object is gone or inactive, so one that becomes active again gets only
    // the newest step and doesn't jump.
    held->lastWorld = world;
    SceneObject* target = held->object.get();
    if (!target || !target->activeInHierarchy()) return;
    // Objects with a follower of their own keep the finger. The distance is measured from where
    // the press began, not from the last move, so a slow creep adds up too; it is turned from
    // world units into canvas pixels to compare with the slop.
    if (!followsPointer(*target) && scrollViewOver(*target) && length(world - held->startWorld) * kCanvasPixelsPerWorldUnit > ScrollView::kTapSlop) {
        scrollInstead(*held, world);
        return;
    }
    follow(*target, world, delta);
}

// The pressed object lets go (no click follows) and the scroll view takes the finger, moved
// at once by all the finger has moved since the press.
void TouchRouter::scrollInstead(Press& held, Vec3 world) {
    // Both dereferences rely on move() having just checked that the object is alive and has a
    // scroll view over it.
    SceneObject& target = *held.object;
    ScrollView& view = *scrollViewOver(target);
    forEachComponent(target, "onPress", [](Component& c) { c.onPress(false); });
    held.object = Ref<SceneObject>(view.object());
    forEachComponent(view.object(), "onPress", [](Component& c) { c.onPress(true); });
    // move() has already set lastWorld to this point, so the next delta starts here and no
    // distance is counted twice.
    follow(view.object(), world, world - held.startWorld);
}

void TouchRouter::wheel(Engine& engine, const PointerEvent& event) {
    SceneObject* over = topmostAt(engine, event.x, event.y);
    if (ScrollView* view = over ? scrollViewOver(*over) : nullptr) view->wheel(event.wheel);
}

void TouchRouter::release(Engine& engine, const PointerEvent& event) {
    Press* held = find(event.pointerId);
    if (!held) return;
    // A copy, because erasing the entry invalidates `held`. The entry goes before any handler
    // runs, so handlers find this finger already free.
    Ref<SceneObject> pressed = held->object;
    std::erase_if(presses_, [&](const Press& p) { return p.pointerId == event.pointerId; });
    SceneObject* target = pressed.get();
    if (!target || !target->activeInHierarchy()) return;
    forEachComponent(*target, "onPress", [](Component& c) { c.onPress(false); });
    if (!pressed || !target->activeInHierarchy()) return;  // the release may have destroyed it
    // The click needs the same object to be topmost now: one that has slid away, or been covered
    // since the press, hears only the release.
    if (topmostAt(engine, event.x, event.y) != target) return;
    forEachComponent(*target, "onClick", [](Component& c) { c.onClick(); });
}

void TouchRouter::hover(Engine& engine, const PointerEvent& event) {
    SceneObject* over = topmostAt(engine, event.x, event.y);
    // Reads as nullptr when the object hovered before has been destroyed, so it is sent no leave.
    SceneObject* before = hovered_.get();
    if (over == before) return;
    auto notify = [](SceneObject* object, bool entered) {
        if (!object || !object->activeInHierarchy()) return;
        forEachComponent(*object, "onHover", [&](Component& c) { c.onHover(entered); });
    };
    // The old object hears the leave before the new one hears the enter.
    notify(before, false);
    notify(over, true);
    hovered_ = over;
}

}  // namespace platform::ui

