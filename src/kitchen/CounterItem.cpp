// CounterItem.cpp - press, release and discard of a servable item.
#include "kitchen/CounterItem.hpp"

#include "kitchen/KitchenItem.hpp"
#include "platform/scene_object.hpp"

namespace tamborly {

void CounterItem::onCreate() {
    // Cups bind no depth field and skip this; they rest at a fixed depth instead.
    if (fields_.initialDepth) *fields_.initialDepth = kitchen::depthOf(object());
}

void CounterItem::pressItem() {
    if (rules_.liftOnPress != 0) kitchen::liftInWorld(object(), rules_.liftOnPress);
    kitchen::setDepth(object(), kitchen::kHeldDepth);
    *fields_.pressFlag = true;
}

void CounterItem::releaseItem() {
    *fields_.pressFlag = false;
    // A fixed depth wins, such as 7 for cups; then the recorded one, and 0 if neither exists.
    const int resting = rules_.fixedReleaseDepth >= 0 ? rules_.fixedReleaseDepth : (fields_.initialDepth ? *fields_.initialDepth : 0);
    kitchen::setDepth(object(), resting);
}

void CounterItem::onTriggerStay(platform::BoxVolume& other) {
    // The press flag lets a held item pass over the bin; it goes only once released there.
    if (!kitchen::isDustBin(other) || *fields_.pressFlag || !kitchen::isLive(object())) return;
    // From child 0 the throw climbs to the root, so the whole item leaves together.
    platform::SceneObject& root = rules_.isRoot ? object() : kitchen::rootOf(object());
    kitchen::throwIntoDustBin(root, other.object(), {rules_.release, *fields_.placeNumber});
}

}  // namespace tamborly
