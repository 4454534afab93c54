// CoffeCupParent.cpp - the cup root's rules.
#include "kitchen/CoffeCupParent.hpp"

#include "kitchen/TableItems.hpp"

namespace tamborly {

CoffeCupParent::CoffeCupParent()
    : CounterItem({&TableItems::resetCoffeeValue, true, kLiftOnPress, kRestingDepth}, {&isPressed, &coffeeCupPositionNumber}) {}

}  // namespace tamborly
