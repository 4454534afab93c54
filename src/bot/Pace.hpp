// Pace.hpp - how fast the bot plays: the pause it thinks before each gesture and the speed of
// its finger. The quick pace is a practised player's; person and slow are the paces the
// difficulty curve is measured at (scripts/balance).
#pragma once

#include "bot/Hand.hpp"

#include <optional>
#include <string_view>

namespace tamborly::bot {

struct Pace {
    float thinkMin, thinkMax;  // unscaled s between two gestures, drawn uniformly
    float fingerSpeed;         // canvas px per second along a drag
};

// The canvas spans a phone's screen held sideways, 1280 px over about 14 cm, so 800 px/s is
// some 9 cm/s: a drag aimed at a small target, slowing to land on it. An unaimed swipe runs
// several times faster; a practised player's aimed drag about 1400 px/s.
inline constexpr float kAimedDragSpeed = 800;

inline constexpr Pace kQuickPace{0.15f, 0.35f, Hand::kQuickSpeed};
inline constexpr Pace kPersonPace{1.0f, 1.6f, kAimedDragSpeed};  // reads each order before acting
inline constexpr Pace kSlowPace{1.6f, 2.4f, kAimedDragSpeed};    // a first game, or a young player

// "quick", "person" or "slow"; nullopt for any other name.
std::optional<Pace> paceNamed(std::string_view name);

}  // namespace tamborly::bot
