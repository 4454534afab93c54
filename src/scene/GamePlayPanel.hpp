// GamePlayPanel.hpp - the kitchen screen's template: background, counter with its customer
// slots, every station and place, and the level's gauges along the top.
#pragma once

#include "platform/engine.hpp"

namespace tamborly::scenes {

const platform::Template& gamePlayPanel();

}  // namespace tamborly::scenes
