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

void ServeOnRelease::onPress(bool pressed) {
    platform::SceneObject* item = object().child(0);  // the item proper carries its kind
    if (pressed || !item || !kitchen::isLive(*item)) return;
    const auto* driver = engine().findComponent<CustomerHandler>();
    const platform::SceneObject* customers = driver ? driver->cutomerParent.get() : nullptr;
    if (!customers) return;
    // Where two customers' areas meet, the nearer one is offered the dish first.
    const platform::Vec3 at = item->worldPosition();
    std::vector<std::pair<float, Customer*>> under;
    for (platform::SceneObject* child : customers->children()) {
        auto* customer = child->getComponent<Customer>();
        if (!customer || !child->activeInHierarchy() || !customer->dropLandsOn(at)) continue;
        const platform::Vec3 offset = child->worldPosition() - at;
        under.emplace_back(offset.x * offset.x + offset.y * offset.y, customer);
    }
    std::stable_sort(under.begin(), under.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, customer] : under) {
        if (customer->takeDropped(*item, at)) return;
    }
}

}  // namespace tamborly
