// Hand.hpp - the bot's one finger. It turns a gesture (a tap, or a press, a path and a
// release) into pointer events spread over frames at a person's pace: a press is held a
// moment, a finger travels at a hand's speed, nothing jumps. Times are unscaled seconds, so a
// paused game is still touched; positions are canvas pixels (origin at the centre, y up).
#pragma once

#include "platform/math.hpp"

#include <vector>

namespace platform {
class Engine;
}

namespace tamborly::bot {

using Point = platform::Vec3;  // canvas pixels; z unused

class Hand {
public:
    static constexpr float kQuickSpeed = 1400;   // canvas px per second along a path
    static constexpr float kPressSeconds = 0.08f;  // down before moving, or before a tap lifts
    static constexpr float kRestOnTarget = 0.1f;  // still over the target before lifting

    explicit Hand(float speed = kQuickSpeed) : speed_(speed) {}

    float speed() const { return speed_; }

    // Both replace nothing: a gesture given while one is under way is dropped (see busy()).
    void tap(Point at);
    // Down at path.front(), along every point in turn, a rest at path.back(), up there.
    void drag(const std::vector<Point>& path);

    bool busy() const { return !path_.empty(); }
    // Pushes this frame's events into the engine's input: call once per frame, before it runs.
    void move(platform::Engine& engine);

private:
    Point pointAt(float travelled) const;

    float speed_;              // canvas px per second along a path
    std::vector<Point> path_;  // empty: the finger is off the screen
    float length_ = 0;         // of the whole path, px
    float hold_ = 0;           // seconds of rest at the end
    double startedAt_ = -1;    // unscaled time of the press; <0 until the first frame
};

}  // namespace tamborly::bot
