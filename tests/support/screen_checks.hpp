// screen_checks.hpp - what a phone held in the hand needs of any screen, checked on the screen
// as it stands: every thing a finger presses takes that finger over a thumb's square around its
// centre, every order can be served by a dish let go over such a square, and every text is
// drawn at least 24 canvas px high. Each finding names the object, so a failure says what to
// mend. Touches are asked of the real router, as a finger would find them.
#pragma once

#include "customers/Customer.hpp"
#include "customers/OrderListITem.hpp"
#include "platform/engine.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/pointer_follower.hpp"
#include "platform/ui/touch_area.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/touch_router.hpp"
#include "visual/PressPop.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tamborly::testing {

inline constexpr float kSmallestText = 24;  // canvas pixels

inline std::string pathOf(const platform::SceneObject& object) {
    std::vector<const platform::SceneObject*> chain;
    for (const platform::SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
    std::ostringstream path;
    for (auto o = chain.rbegin(); o != chain.rend(); ++o) path << (o == chain.rbegin() ? "" : "/") << (*o)->name;
    return path.str();
}

// Drawn on the game's screen, adverts included: alive and active.
inline bool onScreen(const platform::SceneObject& object) { return object.activeInHierarchy() && !object.isBeingDestroyed(); }

// Something a finger presses for an answer (a button, a station, a thing to drag), not a
// volume that only meets others (an order place, the warmer) nor a shield.
inline bool isTouchTarget(const platform::SceneObject& object) {
    const auto* volume = object.getComponent<platform::BoxVolume>();
    if (!volume || !volume->isActiveAndEnabled() || volume->shield) return false;
    for (const auto& component : object.components()) {
        const platform::Component* c = component.get();
        if (dynamic_cast<const platform::ui::Button*>(c) || dynamic_cast<const platform::ui::TouchEvents*>(c) ||
            dynamic_cast<const platform::ui::PointerFollower*>(c) || dynamic_cast<const PressPop*>(c)) {
            return true;
        }
    }
    return false;
}

inline bool sameThing(const platform::SceneObject& a, const platform::SceneObject& b) {
    return &a == &b || a.isDescendantOf(b) || b.isDescendantOf(a);
}

// The points of a thumb's square about (x, y), 8 px apart, its edges included; those beyond
// the canvas's edge are left out (the screen ends there, or a side bar holds nothing).
template <typename F>
void forThumbSquare(float x, float y, F&& f) {
    constexpr float half = platform::ui::kThumbSide / 2 - 0.5f;
    for (float dy = -half; dy <= half + 0.01f; dy += (2 * half) / 11) {
        for (float dx = -half; dx <= half + 0.01f; dx += (2 * half) / 11) {
            if (std::abs(x + dx) <= platform::ui::kCanvasWidth / 2 && std::abs(y + dy) <= platform::ui::kCanvasHeight / 2) f(x + dx, y + dy);
        }
    }
}

// Where targets may stand closer than a thumb, each group under its own object: the counter's
// stations and tools keep their places, and the seven upgrade rows share one popup's height
// (68 px apart). There the padded areas meet and the nearer centre takes the finger.
inline constexpr std::array<std::string_view, 2> kCloserThanAThumb{"Kitchen", "kitchenPanel"};

inline bool inGroupCloserThanAThumb(const platform::SceneObject& a, const platform::SceneObject& b) {
    for (const platform::SceneObject* o = a.parent(); o; o = o->parent()) {
        const bool group = std::find(kCloserThanAThumb.begin(), kCloserThanAThumb.end(), o->name) != kCloserThanAThumb.end();
        if (group) return b.isDescendantOf(*o);
    }
    return false;
}

// Each touch target that a finger reaches at its centre must take the finger everywhere on
// the thumb's square about that centre, except where something else is drawn under the finger
// (a neighbour's picture, a bar over a scrolled list: the finger is on what it sees), and, in
// a group closer than a thumb, where a neighbour's centre is nearer. One line per target that
// falls short.
inline std::vector<std::string> thumbShortfalls(platform::Engine& engine) {
    using platform::ui::TouchRouter;
    std::vector<std::string> found;
    for (const auto& owned : engine.objects()) {
        const platform::SceneObject& target = *owned;
        if (!onScreen(target) || !isTouchTarget(target)) continue;
        const platform::ui::CanvasBox area = platform::ui::touchArea(*target.getComponent<platform::BoxVolume>());
        const float x = area.centerX(), y = area.centerY();
        const platform::SceneObject* atCentre = TouchRouter::topmostAt(engine, x, y);
        if (!atCentre || !sameThing(*atCentre, target)) continue;  // covered: not a target on this screen
        int lost = 0;
        std::ostringstream example;
        forThumbSquare(x, y, [&](float px, float py) {
            const platform::SceneObject* taken = TouchRouter::topmostAt(engine, px, py);
            if (taken && sameThing(*taken, target)) return;
            const auto* volume = taken ? taken->getComponent<platform::BoxVolume>() : nullptr;
            if (volume && platform::ui::drawnBox(*volume).contains(px, py)) return;
            if (volume && inGroupCloserThanAThumb(target, *taken)) {
                const platform::ui::CanvasBox other = platform::ui::touchArea(*volume);
                const float mine = std::hypot(px - x, py - y), theirs = std::hypot(px - other.centerX(), py - other.centerY());
                if (theirs <= mine) return;
            }
            if (lost++ == 0) example << "(" << static_cast<int>(px) << ", " << static_cast<int>(py) << ") goes to " << (taken ? pathOf(*taken) : "nothing");
        });
        if (lost > 0) {
            std::ostringstream line;
            line << pathOf(target) << " at (" << static_cast<int>(x) << ", " << static_cast<int>(y) << "): " << lost << " points of its thumb square miss it, e.g. " << example.str();
            found.push_back(line.str());
        }
    }
    return found;
}

// Each order place waiting for a dish takes one let go anywhere on the thumb's square about it.
inline std::vector<std::string> dropShortfalls(platform::Engine& engine) {
    std::vector<std::string> found;
    for (const auto& owned : engine.objects()) {
        const platform::SceneObject& place = *owned;
        if (!onScreen(place) || !place.getComponent<OrderListITem>() || place.tag.empty()) continue;
        const platform::SceneObject* character = place.parent();
        for (int up = 0; up < 3 && character; ++up) character = character->parent();  // items, bubble, character, customer
        const auto* customer = character ? character->getComponent<Customer>() : nullptr;
        if (!customer) continue;
        const platform::Vec3 at = platform::ui::worldToCanvas(place.worldPosition());
        int lost = 0;
        forThumbSquare(at.x, at.y, [&](float px, float py) {
            if (!customer->dropLandsOn(platform::ui::canvasToWorld(px, py))) ++lost;
        });
        if (lost > 0) {
            std::ostringstream line;
            line << pathOf(place) << " (" << place.tag << "): a dish let go on " << lost << " points of its thumb square is not taken";
            found.push_back(line.str());
        }
    }
    return found;
}

// Every text drawn under 24 canvas px, with its size as drawn.
inline std::vector<std::string> smallTexts(const platform::Engine& engine) {
    std::vector<std::string> found;
    for (const auto& owned : engine.objects()) {
        const platform::SceneObject& object = *owned;
        const auto* label = object.getComponent<platform::ui::Label>();
        if (!label || label->text.empty() || !onScreen(object) || label->worldAlpha() <= 0) continue;
        const float drawn = label->fontSize * std::abs(object.worldScale().y) * platform::ui::kCanvasPixelsPerWorldUnit;
        if (drawn >= kSmallestText - 0.01f) continue;
        std::ostringstream line;
        line << pathOf(object) << " \"" << label->text << "\": " << drawn << " px";
        found.push_back(line.str());
    }
    return found;
}

}  // namespace tamborly::testing
