// Pace.hpp - how fast and how well the bot plays: the pause it thinks before each gesture, the
// moments it looks away, the drags it lets go of too soon, and the speed of its finger. The
// quick pace is a practised player's; person, slow and casual are the paces the difficulty
// curve is measured at (scripts/balance).
#pragma once

#include "bot/Hand.hpp"
#include "platform/random.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace tamborly::bot {

struct Pace {
    // Think time before a gesture, unscaled s: uniform in [thinkMin, thinkMax) when
    // thinkSpread is 0; otherwise log-normal around thinkMedian (thinkSpread the sigma of its
    // logarithm), kept within [thinkMin, thinkMax].
    float thinkMin, thinkMax;
    float fingerSpeed;  // canvas px per second along a drag
    float thinkMedian = 0, thinkSpread = 0;
    float lookAwayChance = 0;                 // after a gesture, the eyes leave the screen
    float lookAwayMin = 0, lookAwayMax = 0;   // unscaled s, uniform
    float shortDragChance = 0;                // a drag let go of before its target
    float shortDragBy = 0;                    // canvas px short, along the path

    // The pause before the next gesture, drawn from the bot's own generator.
    float drawPause(platform::Random& random) const;
    // The drag as this hand makes it: now and then let go of short of its end.
    std::vector<Point> drawDrag(std::vector<Point> path, platform::Random& random) const;
};

// The canvas spans a phone's screen held sideways, 1280 px over about 14 cm, so 800 px/s is
// some 9 cm/s: a drag aimed at a small target, slowing to land on it. An unaimed swipe runs
// several times faster; a practised player's aimed drag about 1400 px/s.
inline constexpr float kAimedDragSpeed = 800;

inline constexpr Pace kQuickPace{0.15f, 0.35f, Hand::kQuickSpeed};
inline constexpr Pace kPersonPace{1.0f, 1.6f, kAimedDragSpeed};  // reads each order before acting
inline constexpr Pace kSlowPace{1.6f, 2.4f, kAimedDragSpeed};    // a first game, or a young player

// A player who picks the game up on the bus: not uniform and not flawless. Reaction times are
// skewed to the right, so the think time is log-normal: median 1.3 s, sigma 0.42 puts its 10th
// percentile near 0.75 s and its 90th near 2.2 s (mean 1.42 s), cut to 0.4-6 s. After one
// gesture in 12 the eyes go elsewhere for 3-6 s (a message, the stop), which adds some 0.4 s a
// gesture on average. One drag in 25 is let go of 120 px short (a thumb slipping off the glass),
// so the item springs back and the move is lost. The finger is a little slower than the
// person's, 700 px/s.
inline constexpr Pace kCasualPace{0.4f, 6.0f, 700, 1.3f, 0.42f, 1.0f / 12, 3.0f, 6.0f, 1.0f / 25, 120};

// "quick", "person", "slow" or "casual"; nullopt for any other name.
std::optional<Pace> paceNamed(std::string_view name);

}  // namespace tamborly::bot
