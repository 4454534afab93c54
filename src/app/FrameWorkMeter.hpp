// FrameWorkMeter.hpp - how long the game's own work takes per frame (input, the engine's
// frame, drawing), apart from the time the browser or the display spends between frames, so
// that a change to the game is judged by the work it saves and not by the host's load.
// Budget: recording allocates nothing once the meter holds kMaxSamples.
#pragma once

#include <cstddef>
#include <vector>

namespace tamborly::app {

struct FrameWorkSummary {
    std::size_t frames = 0;
    double medianMs = 0;  // milliseconds of work per frame
    double p95Ms = 0;     // 95th percentile, nearest rank
};

class FrameWorkMeter {
public:
    static constexpr std::size_t kMaxSamples = 36000;  // 10 minutes at 60 frames a second

    // One frame's work in milliseconds; past kMaxSamples the oldest are overwritten.
    void record(double milliseconds);
    // The frames recorded since the last summary; starts the next span.
    FrameWorkSummary takeSummary();

private:
    std::vector<double> samples_;
    std::size_t next_ = 0;  // where the next sample goes once the ring is full
};

}  // namespace tamborly::app
