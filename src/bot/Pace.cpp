// Pace.cpp - the paces by name, as the command line gives them, and their draws.
#include "bot/Pace.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamborly::bot {

std::optional<Pace> paceNamed(std::string_view name) {
    if (name == "quick") return kQuickPace;
    if (name == "person") return kPersonPace;
    if (name == "slow") return kSlowPace;
    if (name == "casual") return kCasualPace;
    return std::nullopt;
}

float Pace::drawPause(platform::Random& random) const {
    float pause = 0;
    if (thinkSpread <= 0) {
        pause = random.range(thinkMin, thinkMax);
    } else {
        // Box-Muller from two uniform draws of the bot's own generator.
        const float u1 = 1.0f - random.range(0.0f, 1.0f);  // (0, 1]: the logarithm stays finite
        const float u2 = random.range(0.0f, 1.0f);
        const float normal = std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * std::numbers::pi_v<float> * u2);
        pause = std::clamp(thinkMedian * std::exp(thinkSpread * normal), thinkMin, thinkMax);
    }
    if (lookAwayChance > 0 && random.range(0.0f, 1.0f) < lookAwayChance) pause += random.range(lookAwayMin, lookAwayMax);
    return pause;
}

std::vector<Point> Pace::drawDrag(std::vector<Point> path, platform::Random& random) const {
    if (shortDragChance <= 0 || path.size() < 2 || random.range(0.0f, 1.0f) >= shortDragChance) return path;
    // Walk back from the end along the path by shortDragBy; a drag shorter than that is let go of
    // where it began.
    float left = shortDragBy;
    while (path.size() >= 2) {
        const Point end = path.back(), before = path[path.size() - 2];
        const float leg = std::hypot(end.x - before.x, end.y - before.y);
        if (leg > left) {
            path.back() = platform::lerp(end, before, left / leg);
            break;
        }
        left -= leg;
        path.pop_back();
    }
    return path;
}

}  // namespace tamborly::bot
