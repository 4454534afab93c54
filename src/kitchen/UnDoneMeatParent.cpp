// UnDoneMeatParent.cpp - the patty root over the dustbin.
#include "kitchen/UnDoneMeatParent.hpp"

#include "kitchen/KitchenItem.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/UnDoneMeat.hpp"
#include "platform/scene_object.hpp"

namespace tamborly {

// The check repeats while the contact lasts, so a burnt patty carried over the bin is thrown away
// once it is let go. The press flag is static: holding one patty holds back all of them.
void UnDoneMeatParent::onTriggerStay(platform::BoxVolume& other) {
    if (!kitchen::isDustBin(other) || isPressed || !kitchen::isLive(object())) return;
    // The cooking state sits on child 0, while the root is what gets thrown away together with its
    // pan place.
    platform::SceneObject* item = object().child(0);
    const auto* patty = item ? item->getComponent<UnDoneMeat>() : nullptr;
    if (!patty || patty->TypeOfMeat != UnDoneMeat::meatType::burn) return;  // only burnt meat is binned
    kitchen::throwIntoDustBin(object(), other.object(), {&TableItems::resetUndoneMeatValue, undoneMeatPositionNumber});
}

}  // namespace tamborly
