// UnDoneHotDogMeat.cpp - the sausage's own names and its bun.
#include "kitchen/UnDoneHotDogMeat.hpp"

#include "kitchen/HotDog.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/scene_object.hpp"

namespace tamborly {

// The base is constructed before the fields named here, so it may only keep their addresses at
// that point; their own initialisers run afterwards.
UnDoneHotDogMeat::UnDoneHotDogMeat()
    : CookingMeat({"HotDog", 0.1f, &TableItems::resetUndoneHotDogValue},
                  {&TypeOfHotDogMeat, &readyHotDog, &burnHotDog, &undoneHotDogPositionNumber}) {}

// A bun without a HotDog component is passed over silently.
void UnDoneHotDogMeat::offerToBun(platform::SceneObject& bun) {
    if (auto* hotDog = bun.getComponent<HotDog>()) hotDog->assemble(object());
}

}  // namespace tamborly
