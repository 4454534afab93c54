// Monkey.hpp - a player of seeded random input, for finding faults: taps, drags, long
// presses, several fingers at once, releases of fingers never pressed, back keys and lost
// focus, more than half of them aimed at something that can be touched. It takes turns with
// the bot, so that every screen is reached: a few seconds of nonsense, then some of play.
#pragma once

#include "bot/AutoPlayer.hpp"
#include "platform/random.hpp"

#include <cstdint>
#include <vector>

namespace platform {
class Engine;
}

namespace tamborly::bot {

class Monkey {
public:
    Monkey(std::uint32_t seed, long long events);

    // Once per frame, before the engine runs it.
    void play(platform::Engine& engine);
    long long eventsFed() const { return fed_; }
    bool done() const { return fed_ >= wanted_; }

private:
    struct Point {
        float x = 0, y = 0;  // canvas pixels
    };
    // A finger on the glass: it moves towards `to` and lifts when its frames run out.
    struct Finger {
        int id;
        Point at, to;
        int framesLeft;
    };

    void startGesture(platform::Engine& engine);
    void moveFingers(platform::Engine& engine);
    void liftAll(platform::Engine& engine);
    Point somewhere(platform::Engine& engine);
    int freeFingerId() const;
    void press(platform::Engine& engine, Point at, int frames, Point to);

    platform::Random random_;
    AutoPlayer bot_;
    long long wanted_;
    long long fed_ = 0;
    std::vector<Finger> fingers_;
    int framesLeftInTurn_ = 0;
    bool botsTurn_ = false;
};

}  // namespace tamborly::bot
