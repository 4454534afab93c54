// Route.cpp - candidate routes: straight, two legs, or three legs along one lane.
#include "bot/Route.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamborly::bot {

namespace {

// Lanes a hand may travel along: rows and columns across the whole canvas, close enough
// that one passes between any two stations a carried item fits between.
constexpr float kLaneStep = 15;
constexpr float kLowestRow = -345, kHighestRow = 60;
constexpr float kLeftmostColumn = -630, kRightmostColumn = 630;
constexpr float kMargin = 6;  // px kept between the carried box and a hazard

// Does a box of half size (hx, hy) swept from a to b touch `box`? A segment against the box
// grown by the half size (slab test).
bool sweepTouches(Point a, Point b, float hx, float hy, const Box& box) {
    const float minX = box.minX - hx - kMargin, maxX = box.maxX + hx + kMargin;
    const float minY = box.minY - hy - kMargin, maxY = box.maxY + hy + kMargin;
    float enter = 0, leave = 1;
    const float start[2] = {a.x, a.y}, delta[2] = {b.x - a.x, b.y - a.y};
    const float low[2] = {minX, minY}, high[2] = {maxX, maxY};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(delta[axis]) < 1e-6f) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - start[axis]) / delta[axis], t1 = (high[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

float lengthOf(Point from, const std::vector<Point>& legs) {
    float total = 0;
    for (const Point& p : legs) {
        total += std::hypot(p.x - from.x, p.y - from.y);
        from = p;
    }
    return total;
}

}  // namespace

std::optional<std::vector<Point>> route(Point from, Point to, const Box& carried, const std::vector<Box>& hazards) {
    const float hx = (carried.maxX - carried.minX) / 2, hy = (carried.maxY - carried.minY) / 2;
    // What the item touches where it rests is no news to it: only new contacts count.
    std::vector<Box> ahead;
    for (const Box& h : hazards) {
        if (!h.overlaps(carried)) ahead.push_back(h);
    }
    const auto clear = [&](const std::vector<Point>& legs) {
        Point at = from;
        for (const Point& next : legs) {
            for (const Box& h : ahead) {
                if (sweepTouches(at, next, hx, hy, h)) return false;
            }
            at = next;
        }
        return true;
    };

    std::vector<std::vector<Point>> candidates{{to}, {{to.x, from.y, 0}, to}, {{from.x, to.y, 0}, to}};
    for (float y = kLowestRow; y <= kHighestRow; y += kLaneStep) candidates.push_back({{from.x, y, 0}, {to.x, y, 0}, to});
    for (float x = kLeftmostColumn; x <= kRightmostColumn; x += kLaneStep) candidates.push_back({{x, from.y, 0}, {x, to.y, 0}, to});

    std::optional<std::vector<Point>> best;
    float bestLength = std::numeric_limits<float>::max();
    for (const auto& legs : candidates) {
        const float length = lengthOf(from, legs);
        if (length < bestLength && clear(legs)) {
            best = legs;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace tamborly::bot
