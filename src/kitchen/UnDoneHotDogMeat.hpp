// UnDoneHotDogMeat.hpp - the sausage on child 0 of a sausage item (tag "HotDogMeat"): the
// patty's behaviour with its own names, a smaller pulse, and the hot dog bun.
#pragma once

#include "kitchen/CookingMeat.hpp"

namespace tamborly {

class UnDoneHotDogMeat : public CookingMeat {
public:
    using hotDogMeatType = CookingState;

    platform::RoutineHandle readyHotDog;
    platform::RoutineHandle burnHotDog;
    int undoneHotDogPositionNumber = 0;
    hotDogMeatType TypeOfHotDogMeat = hotDogMeatType::notReady;

    UnDoneHotDogMeat();

protected:
    void offerToBun(platform::SceneObject& bun) override;
};

}  // namespace tamborly
