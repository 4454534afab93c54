// CustomerScene.hpp - the customers' scene data: the level driver with its counter slots,
// entry points, character pool and per-level tables; the customer template; the goal popup.
#pragma once

#include "customers/CustomerHandler.hpp"
#include "platform/engine.hpp"

#include <span>

namespace tamborly::scenes {

// Adds the level driver and its goal popup to the gameplay panel, and gives the driver the
// panel's experience and remaining-customer gauges. Call once the panel's gauges exist.
void addCustomers(platform::SceneObject& panel);

// A customer, whose messages go to the level driver on `levelDriver`.
platform::Template customerTemplate(platform::SceneObject& levelDriver);

// Per level, index level number - 1, for the 50 levels of the grid.
std::span<const float> customerSpawningTimes();  // the first spawn interval, seconds
std::span<const float> customerStayingTimes();   // seconds between two patience steps
// The first level whose orders may ask for each topping's dish.
CustomerHandler::dishUnlockLevels dishesFromLevel();

}  // namespace tamborly::scenes
