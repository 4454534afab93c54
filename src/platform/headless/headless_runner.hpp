// headless_runner.hpp - the engine with no window and no sound, on a virtual clock of fixed
// frames (1/60 s): tests, the autoplay bot and scripted runs step it and inject touches and
// keys in canvas pixels (origin at the centre, y up).
#pragma once

#include "platform/engine.hpp"

namespace platform::headless {

class HeadlessRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessRunner(Engine& engine);

    void step(int frames = 1);
    // One frame of `seconds` (a replay's recorded frame lengths).
    void stepBy(float seconds);
    // Steps whole frames until `seconds` more of unscaled time have passed, or a quit is asked.
    void runFor(double seconds);
    // Steps until `condition` holds or `maxSeconds` of unscaled time pass; true when it held.
    template <typename Condition>
    bool runUntil(Condition condition, double maxSeconds) {
        const double end = engine_.time().unscaledTime + maxSeconds;
        while (!condition()) {
            if (engine_.time().unscaledTime >= end || engine_.quitRequested()) return false;
            step();
        }
        return true;
    }

    // Injected input, delivered at the start of the next frame.
    void touchDown(float x, float y, int finger = 0);
    void touchMove(float x, float y, int finger = 0);
    void touchUp(float x, float y, int finger = 0);
    // Down, a frame, up, a frame: a tap as a person makes it.
    void tap(float x, float y);
    // Down at `from`, moves over `frames` frames to `to`, up there.
    void drag(float fromX, float fromY, float toX, float toY, int frames = 10);
    // The mouse wheel turned by `notches` (positive up) with the pointer at (x, y).
    void wheel(float x, float y, float notches);
    void pressBack();
    void loseFocus();

    Engine& engine() { return engine_; }

private:
    Engine& engine_;
};

}  // namespace platform::headless
