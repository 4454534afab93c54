// Cook.hpp - the bot's choice of what to do next in the kitchen, from one look at it: serve
// what is ready, put ready meat onto the buns waiting for it, park meat nobody needs in the
// warmer before it burns, start what the most impatient orders lack, add the toppings, collect
// coins and bin what burnt. One gesture at a time, as one hand works; the choice is
// O(orders x items).
#pragma once

#include "bot/Sight.hpp"

#include <optional>
#include <vector>

namespace tamborly::bot {

// A gesture: one point is a tap, more are a drag along them.
using Gesture = std::vector<Point>;

class Cook {
public:
    static constexpr double kStationPatience = 1.0;  // unscaled s before a station is tapped again

    // `now`: unscaled seconds, to keep from tapping a station that did not answer.
    std::optional<Gesture> next(const KitchenSight& sight, double now);

    struct Plans;  // which bun goes to which order, worked out once per look

private:
    std::optional<Gesture> serve(const KitchenSight& sight) const;
    std::optional<Gesture> binBurnt(const KitchenSight& sight) const;
    std::optional<Gesture> meatOntoBuns(const KitchenSight& sight, const Plans& burgers, const Plans& hotDogs) const;
    std::optional<Gesture> toppings(const KitchenSight& sight, const Plans& burgers, const Plans& hotDogs) const;
    std::optional<Gesture> start(const KitchenSight& sight, const Plans& burgers, const Plans& hotDogs, double now);
    std::optional<Gesture> parkMeat(const KitchenSight& sight) const;
    std::optional<Gesture> tapStation(const Seen& station, double now);

    const void* lastStation_ = nullptr;
    double lastStationAt_ = -1e9;
};

}  // namespace tamborly::bot
