// UnDoneMeat.hpp - the burger patty on child 0 of a patty item (tag "Meat"): cooks, goes onto
// a plain burger bun, parks in the warmer, and only when burnt goes in the dustbin.
#pragma once

#include "kitchen/CookingMeat.hpp"

namespace tamborly {

class UnDoneMeat : public CookingMeat {
public:
    using meatType = CookingState;

    platform::RoutineHandle readyMeat;
    platform::RoutineHandle burnMeat;
    meatType TypeOfMeat = meatType::notReady;
    int undoneMeatPositionNumber = 0;

    UnDoneMeat();

protected:
    void offerToBun(platform::SceneObject& bun) override;
};

}  // namespace tamborly
