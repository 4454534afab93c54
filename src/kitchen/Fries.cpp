// Fries.cpp - the portion's rules.
#include "kitchen/Fries.hpp"

#include "kitchen/TableItems.hpp"

namespace tamborly {

Fries::Fries() : CounterItem({&TableItems::resetFriesValue, false}, {&isPressed, &friesPositionNumber, &initialDepth}) {}

}  // namespace tamborly
