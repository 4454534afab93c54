// KitchenCatalogue.hpp - the five kitchens: the level whose win opens each, its price, its
// pictures, its music, its colour on the level grid and the customers who come only there.
#pragma once

#include "state/Kitchens.hpp"

#include <span>

namespace tamborly::scenes {

std::span<const kitchens::Kitchen> kitchenCatalogue();

}  // namespace tamborly::scenes
