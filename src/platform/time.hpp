// time.hpp - the engine's clocks. Scaled time drives waits, delayed calls, physics steps and
// game tweens; unscaled time drives menu tweens and the store's commits.
#pragma once

#include <cstdint>

namespace platform {

struct Time {
    static constexpr float kPhysicsStep = 0.02f;  // seconds of scaled time per physics step
    static constexpr int kMaxPhysicsStepsPerFrame = 8;  // a stalled frame does not spiral
    // Scaled seconds one frame counts at most: after a stall (a window dragged, a tab in the
    // background) the clocks of the game move on by this, not by the whole stall.
    static constexpr float kMaxFrameSeconds = 0.25f;

    double time = 0;           // scaled seconds since the engine started
    double unscaledTime = 0;   // real (or virtual) seconds since the engine started
    float deltaTime = 0;       // scaled seconds of this frame, kMaxFrameSeconds at most
    float unscaledDeltaTime = 0;
    float timeScale = 1;       // 0 freezes waits, delayed calls and physics
    std::uint64_t frameCount = 0;
};

}  // namespace platform
