// KitchenSpeedOfferPopup.hpp - the results' offer of the Relaxed kitchen speed, as scene data.
#pragma once

#include "platform/scene_object.hpp"

namespace tamborly::scenes {

// Under the results panel `results`: the offer's component and its popup, hidden.
void addKitchenSpeedOffer(platform::SceneObject& results);

}  // namespace tamborly::scenes
