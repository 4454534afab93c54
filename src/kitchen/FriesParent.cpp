// FriesParent.cpp - the fries root's rules.
#include "kitchen/FriesParent.hpp"

#include "kitchen/TableItems.hpp"

namespace tamborly {

FriesParent::FriesParent()
    : CounterItem({&TableItems::resetFriesValue, true, kLiftOnPress}, {&isPressed, &friesPositionNumber, &initialDepth}) {}

}  // namespace tamborly
