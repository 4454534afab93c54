// GuideScene.hpp - the first level's guide in the gameplay panel: the pointing hand, the line
// of words on its plate and the skip button, wired to the kitchen's stations and level driver.
#pragma once

#include "platform/scene_object.hpp"

namespace tamborly::scenes {

// What the hand points at besides the items on the counter.
struct GuideTargets {
    platform::SceneObject& bunBasket;
    platform::SceneObject& pattyTray;
    platform::SceneObject& dustbin;
    platform::SceneObject& tableItems;  // carries the counter's TableItems
};

// Call once the level driver (addCustomers) is in the panel.
void addFirstLevelGuide(platform::SceneObject& panel, const GuideTargets& targets);

}  // namespace tamborly::scenes
