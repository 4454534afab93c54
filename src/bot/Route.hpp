// Route.hpp - the way a dragged item takes to its target without brushing anything it would
// react with on the way (a bun passing a ready patty takes it; salad passing a bun lands on
// it). Routes are made of straight legs along a few lanes, as a careful hand moves; the
// shortest clear one wins. Canvas pixels throughout. Planning is O(lanes x hazards).
#pragma once

#include "bot/Hand.hpp"
#include "platform/trigger_world.hpp"

#include <optional>
#include <vector>

namespace tamborly::bot {

using Box = platform::Box2;  // canvas pixels

// The points after `from`, ending at `to`; nullopt when every lane brushes a hazard. `carried`
// is the dragged item's box where it rests now (its half size sweeps along the legs).
std::optional<std::vector<Point>> route(Point from, Point to, const Box& carried, const std::vector<Box>& hazards);

}  // namespace tamborly::bot
