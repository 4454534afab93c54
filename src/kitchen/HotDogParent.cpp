// HotDogParent.cpp - the hot dog root's rules.
#include "kitchen/HotDogParent.hpp"

#include "kitchen/TableItems.hpp"

namespace tamborly {

HotDogParent::HotDogParent() : CounterItem({&TableItems::resetHotDogValue, true}, {&isPressed, &hotDogPositionNumber, &initialDepth}) {}

}  // namespace tamborly
