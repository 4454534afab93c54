// Hand.cpp - a gesture as pointer events, one per frame.
#include "bot/Hand.hpp"

#include "platform/engine.hpp"

#include <cmath>

namespace tamborly::bot {

namespace {

float distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void Hand::tap(Point at) {
    if (busy()) return;
    path_ = {at};
    length_ = 0;
    hold_ = 0;
    startedAt_ = -1;
}

// Adds up the legs once, so that move() can tell from the distance travelled when the path is
// done.
void Hand::drag(const std::vector<Point>& path) {
    if (busy() || path.empty()) return;
    path_ = path;
    length_ = 0;
    for (std::size_t i = 1; i < path_.size(); ++i) length_ += distance(path_[i - 1], path_[i]);
    hold_ = kRestOnTarget;
    startedAt_ = -1;
}

Point Hand::pointAt(float travelled) const {
    for (std::size_t i = 1; i < path_.size(); ++i) {
        const float leg = distance(path_[i - 1], path_[i]);
        // With legs of 100 and 50 px, 120 px travelled is 20 px into the second, at 0.4 of it.
        // Legs of no length are skipped, which avoids dividing by zero.
        if (travelled <= leg && leg > 0) return platform::lerp(path_[i - 1], path_[i], travelled / leg);
        travelled -= leg;
    }
    return path_.back();
}

void Hand::move(platform::Engine& engine) {
    if (!busy()) return;
    using Type = platform::PointerEvent::Type;
    const double now = engine.time().unscaledTime;
    if (startedAt_ < 0) {
        startedAt_ = now;
        engine.input().push({Type::Down, 0, path_.front().x, path_.front().y});
        return;
    }
    const float moving = static_cast<float>(now - startedAt_) - kPressSeconds;
    if (moving < 0) return;
    const float travelled = moving * speed_;
    const Point at = pointAt(travelled);
    // The rest is counted as extra distance, during which pointAt() stays on the last point. A 700
    // px drag at 1400 px/s lifts about 0.08 + 0.5 + 0.1 = 0.68 s after the press.
    if (travelled < length_ + hold_ * speed_) {
        if (length_ > 0) engine.input().push({Type::Move, 0, at.x, at.y});
        return;
    }
    engine.input().push({Type::Up, 0, at.x, at.y});
    // An empty path makes busy() false, so the next gesture is accepted.
    path_.clear();
}

}  // namespace tamborly::bot
