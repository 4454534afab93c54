// KitchenCatalogue.cpp - the kitchens' scene data. Prices: see README "The kitchens".
#include "scene/KitchenCatalogue.hpp"

#include <array>

namespace tamborly::scenes {

namespace {

platform::Color hex(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

kitchens::Kitchen kitchen(const char* name, int opensAtLevel, int price, const char* look, unsigned colour, std::vector<std::string> customers) {
    // One word names three assets: "seaside" gives kitchen_background_seaside, counter_seaside and
    // sounds/music_seaside.ogg. `look` must not be null, as its first character is read.
    const std::string suffix = *look ? std::string("_") + look : std::string();
    return {name, {opensAtLevel, price}, "kitchen_background" + suffix, "counter" + suffix, {"sounds/music" + suffix + ".ogg"}, hex(colour),
            std::move(customers)};
}

}  // namespace

std::span<const kitchens::Kitchen> kitchenCatalogue() {
    // Sized by kLastKitchen: an extra row without raising it will not compile, while a missing row
    // leaves an empty kitchen.
    static const std::array<kitchens::Kitchen, kitchens::kLastKitchen + 1> catalogue{{
        kitchen("CORNER BAR", 0, 0, "", 0xff9a2e, {}),
        kitchen("SEASIDE SHACK", 11, 400, "seaside", 0x3cb8a8, {"9"}),
        kitchen("NIGHT DINER", 21, 700, "diner", 0x9a6ad6, {"10"}),
        kitchen("SKI LODGE", 31, 2200, "lodge", 0x3f8f2e, {"11"}),
        kitchen("FAIRGROUND", 41, 9000, "fairground", 0xff7fa8, {"12"}),
    }};
    return catalogue;
}

}  // namespace tamborly::scenes
