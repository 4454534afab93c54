// ServeOnRelease.cpp - the drop over a customer.
#include "customers/ServeOnRelease.hpp"

#include "customers/Customer.hpp"
#include "customers/CustomerHandler.hpp"
#include "kitchen/KitchenItem.hpp"
#include "platform/scene_object.hpp"

namespace tamborly {

void ServeOnRelease::onPress(bool pressed) {
    platform::SceneObject* item = object().child(0);  // the item proper carries its kind
    // Only the release counts. An item already served on contact during the drag is no longer
    // live, so letting go of it cannot serve it again.
    if (pressed || !item || !kitchen::isLive(*item)) return;
    const auto* driver = engine().findComponent<CustomerHandler>();
    const platform::SceneObject* customers = driver ? driver->cutomerParent.get() : nullptr;
    if (!customers) return;
    const platform::Vec3 at = item->worldPosition();
    for (platform::SceneObject* child : customers->children()) {
        auto* customer = child->getComponent<Customer>();
        // The first visible customer that takes the item ends the search; going on would offer a
        // spent item to the next one.
        if (customer && child->activeInHierarchy() && customer->takeDropped(*item, at)) return;
    }
}

}  // namespace tamborly
