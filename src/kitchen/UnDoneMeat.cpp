// UnDoneMeat.cpp - the patty's own names and its bun.
#include "kitchen/UnDoneMeat.hpp"

#include "kitchen/Burger.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/scene_object.hpp"

namespace tamborly {

UnDoneMeat::UnDoneMeat()
    : CookingMeat({"Burger", 0.2f, &TableItems::resetUndoneMeatValue}, {&TypeOfMeat, &readyMeat, &burnMeat, &undoneMeatPositionNumber}) {}

void UnDoneMeat::offerToBun(platform::SceneObject& bun) {
    if (auto* burger = bun.getComponent<Burger>()) burger->assemble(object());
}

}  // namespace tamborly
