// Monkey.cpp - random gestures, in turns with the bot.
#include "bot/Monkey.hpp"

#include "platform/engine.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/canvas.hpp"

#include <algorithm>

namespace tamborly::bot {

namespace {

using platform::PointerEvent;
using Type = PointerEvent::Type;

constexpr int kFingers = 5;             // ids 1 to 5; the bot's is 0
// Frames of a turn: the monkey's are short, the bot's long enough to finish a level at times.
constexpr int kMonkeyTurn[2] = {120, 600};
constexpr int kBotTurn[2] = {300, 3600};

}  // namespace

Monkey::Monkey(std::uint32_t seed, long long events) : random_(seed), bot_(seed ^ 0x9e3779b9u), wanted_(events) {}

void Monkey::play(platform::Engine& engine) {
    if (--framesLeftInTurn_ <= 0) {
        botsTurn_ = !botsTurn_;
        const int* turn = botsTurn_ ? kBotTurn : kMonkeyTurn;
        framesLeftInTurn_ = random_.range(turn[0], turn[1]);
        if (botsTurn_) liftAll(engine);
    }
    if (botsTurn_) {
        bot_.play(engine);
        return;
    }
    moveFingers(engine);
    // About one new gesture every four frames, never more fingers than a hand has.
    if (!done() && static_cast<int>(fingers_.size()) < kFingers && random_.range(0, 4) == 0) startGesture(engine);
}

void Monkey::startGesture(platform::Engine& engine) {
    platform::Input& input = engine.input();
    const int kind = random_.range(0, 100);
    const Point at = somewhere(engine);
    if (kind < 35) {  // a tap
        press(engine, at, random_.range(1, 6), at);
    } else if (kind < 60) {  // a drag
        press(engine, at, random_.range(4, 40), somewhere(engine));
    } else if (kind < 70) {  // a long press
        press(engine, at, random_.range(40, 120), at);
    } else if (kind < 80) {  // two or three fingers at once
        for (int more = random_.range(2, 4); more > 0 && static_cast<int>(fingers_.size()) < kFingers; --more) {
            press(engine, somewhere(engine), random_.range(2, 30), somewhere(engine));
        }
    } else if (kind < 88) {  // a finger lifted that was never down, or moved
        input.push({random_.range(0, 2) ? Type::Up : Type::Move, random_.range(0, 2 * kFingers), at.x, at.y});
        ++fed_;
    } else if (kind < 95) {
        input.pressKey(platform::Key::Back);
        ++fed_;
    } else {
        input.loseFocus();
        ++fed_;
    }
}

void Monkey::press(platform::Engine& engine, Point at, int frames, Point to) {
    const int id = freeFingerId();
    if (id == 0) return;
    engine.input().push({Type::Down, id, at.x, at.y});
    ++fed_;
    fingers_.push_back({id, at, to, frames});
}

void Monkey::moveFingers(platform::Engine& engine) {
    for (Finger& finger : fingers_) {
        if (--finger.framesLeft <= 0) {
            engine.input().push({Type::Up, finger.id, finger.at.x, finger.at.y});
            ++fed_;
            continue;
        }
        if (finger.to.x == finger.at.x && finger.to.y == finger.at.y) continue;
        const float share = 1.0f / static_cast<float>(finger.framesLeft);
        finger.at = {finger.at.x + (finger.to.x - finger.at.x) * share, finger.at.y + (finger.to.y - finger.at.y) * share};
        engine.input().push({Type::Move, finger.id, finger.at.x, finger.at.y});
        ++fed_;
    }
    std::erase_if(fingers_, [](const Finger& finger) { return finger.framesLeft <= 0; });
}

void Monkey::liftAll(platform::Engine& engine) {
    for (const Finger& finger : fingers_) {
        engine.input().push({Type::Up, finger.id, finger.at.x, finger.at.y});
        ++fed_;
    }
    fingers_.clear();
}

// Over something touchable more often than not, else anywhere, a little past the edges too.
Monkey::Point Monkey::somewhere(platform::Engine& engine) {
    const auto& volumes = engine.triggers().volumes();
    if (!volumes.empty() && random_.range(0, 10) < 6) {
        const platform::BoxVolume* volume = volumes[static_cast<std::size_t>(random_.range(0, static_cast<int>(volumes.size())))];
        if (volume->isActiveAndEnabled()) {
            const platform::Vec3 at = platform::ui::worldToCanvas(volume->object().worldPosition());
            return {at.x + random_.range(-12.0f, 12.0f), at.y + random_.range(-12.0f, 12.0f)};
        }
    }
    const float halfWidth = platform::ui::kCanvasWidth / 2 + 20, halfHeight = platform::ui::kCanvasHeight / 2 + 20;
    return {random_.range(-halfWidth, halfWidth), random_.range(-halfHeight, halfHeight)};
}

int Monkey::freeFingerId() const {
    for (int id = 1; id <= kFingers; ++id) {
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& finger) { return finger.id == id; })) return id;
    }
    return 0;
}

}  // namespace tamborly::bot
