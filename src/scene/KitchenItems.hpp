// KitchenItems.hpp - the templates of the counter items and the tomato tool. Every item is a
// root with a child 0 (the item proper, tagged as serving knows it); the finger holds the root,
// whose touches are passed on to child 0, so both levels know they are held.
#pragma once

#include "platform/engine.hpp"

namespace tamborly::scenes {

const platform::Template& simpleBurger();
const platform::Template& simpleHotDog();
const platform::Template& simpleUndoneMeat();
const platform::Template& simpleUndoneHotDog();
const platform::Template& simpleFries();
const platform::Template& simpleCoffeeCup();
const platform::Template& tomatoTool();

}  // namespace tamborly::scenes
