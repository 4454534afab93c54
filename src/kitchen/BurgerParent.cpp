// BurgerParent.cpp - the burger root's rules.
#include "kitchen/BurgerParent.hpp"

#include "kitchen/TableItems.hpp"

namespace tamborly {

BurgerParent::BurgerParent() : CounterItem({&TableItems::resetBurgerValue, true}, {&isPressed, &burgerPositionNumber, &initialDepth}) {}

}  // namespace tamborly
