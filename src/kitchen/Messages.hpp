// Messages.hpp - the names the kitchen sends (platform/messages.hpp tells the two kinds apart).
#pragma once

#include "platform/messages.hpp"

namespace tamborly::messages::kitchen {
using platform::Event;
inline constexpr Event DeductMinus5{"DeductMinus5"};    // a discarded item costs the level 5 coins
inline constexpr Event onPauseButton{"onPauseButton"};  // the player asked to pause the level
inline constexpr Event onHomeButton{"onHomeButton"};    // the player asked to leave the level
}  // namespace tamborly::messages::kitchen
