// Messages.hpp - the names the customers send (platform/messages.hpp tells the two kinds apart).
#pragma once

#include "platform/messages.hpp"

namespace tamborly::messages::customers {
using platform::Call;
// From a customer to its level driver.
inline constexpr Call MakeSlotFree{"MakeSlotFree"};
inline constexpr Call RefillTexture{"RefillTexture"};
inline constexpr Call PaySimpleCoins{"PaySimpleCoins"};
inline constexpr Call PayTipCoins{"PayTipCoins"};
inline constexpr Call StopCharacterTween{"StopCharacterTween"};
// From an order item to its customer, and from a coin effect to the driver.
inline constexpr Call OrderCompleted{"OrderCompleted"};
inline constexpr Call UpdateXpLEvel{"UpdateXpLEvel"};
inline constexpr Call ShowRemainingCustomers{"ShowRemainingCustomers"};
// Around payment and the level's end.
inline constexpr Call showcoins{"showcoins"};
inline constexpr Call PickTheCoins{"PickTheCoins"};
// From the level driver to the hint on its object: a dish was ordered (its kind).
inline constexpr Call OnDishOrdered{"OnDishOrdered"};
// To the kitchen below: show the topping tools the orders need.
inline constexpr Call showToppingTools{"showToppingTools"};
}  // namespace tamborly::messages::customers
