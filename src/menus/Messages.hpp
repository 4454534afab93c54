// Messages.hpp - the names the menus send (platform/messages.hpp tells the two kinds apart).
#pragma once

#include "platform/messages.hpp"

namespace tamborly::messages::menus {
using platform::Call;
inline constexpr Call TakeUpgrades{"TakeUpgrades"};
inline constexpr Call ShowKitchen{"ShowKitchen"};  // the level under the kitchens popup dresses as the one chosen  // the level under the upgrades popup opens what was bought
}  // namespace tamborly::messages::menus
