// ServeOnRelease.cpp - the drop over a customer.
#include "customers/ServeOnRelease.hpp"

#include "customers/Customer.hpp"
#include "customers/CustomerHandler.hpp"
#include "kitchen/KitchenItem.hpp"
#include "platform/scene_object.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace tamborly {

// Each move overwrites the point, so at release it holds the last place the finger was seen.
void ServeOnRelease::followPointer(platform::Vec3 worldPoint, platform::Vec3 /*worldDelta*/) { finger_ = worldPoint; }

void ServeOnRelease::onPress(bool pressed) {
    // Taken and cleared on press as well as on release, so a point left from an earlier drag
    // cannot decide this drop. It is empty when the finger has not moved since the press.
    const std::optional<platform::Vec3> finger = std::exchange(finger_, std::nullopt);
    platform::SceneObject* item = object().child(0);  // the item proper carries its kind
    // An item already served on contact during the drag is no longer live and is not offered
    // again.
    if (pressed || !item || !kitchen::isLive(*item)) return;
    // The item's own position has precedence. The finger's point is tried when no customer took
    // the item there, as with a cup held above the finger.
    if (serveAt(*item, item->worldPosition())) return;
    if (finger) serveAt(*item, *finger);
}

// Where two customers' areas meet, the nearer one is offered the dish first.
bool ServeOnRelease::serveAt(platform::SceneObject& item, platform::Vec3 at) {
    const auto* driver = engine().findComponent<CustomerHandler>();
    const platform::SceneObject* customers = driver ? driver->cutomerParent.get() : nullptr;
    if (!customers) return false;
    std::vector<std::pair<float, Customer*>> under;
    for (platform::SceneObject* child : customers->children()) {
        auto* customer = child->getComponent<Customer>();
        if (!customer || !child->activeInHierarchy() || !customer->dropLandsOn(at)) continue;
        // Squared distance is enough for sorting, and depth is left out. An offset of (3, 4) gives
        // 25.
        const platform::Vec3 offset = child->worldPosition() - at;
        under.emplace_back(offset.x * offset.x + offset.y * offset.y, customer);
    }
    // The stable sort keeps customers at equal distance in the order of the parent's children.
    std::stable_sort(under.begin(), under.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Stops at the first customer who takes the item. One who refuses it passes it on to the next
    // nearest, so overlapping areas do not block a serve.
    return std::any_of(under.begin(), under.end(), [&](const auto& candidate) { return candidate.second->takeDropped(item, at); });
}

}  // namespace tamborly
