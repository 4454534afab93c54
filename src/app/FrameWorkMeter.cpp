// FrameWorkMeter.cpp - a ring of frame times and its percentiles.
#include "app/FrameWorkMeter.hpp"

#include <algorithm>
#include <cmath>

namespace tamborly::app {

// Collects frame times in a vector that grows to kMaxSamples and then serves as a ring, with next_
// at the oldest sample. takeSummary may sort it in place, losing that order, because it empties
// the meter afterwards.
void FrameWorkMeter::record(double milliseconds) {
    if (samples_.size() < kMaxSamples) {
        samples_.push_back(milliseconds);
        return;
    }
    samples_[next_] = milliseconds;
    next_ = (next_ + 1) % kMaxSamples;
}

FrameWorkSummary FrameWorkMeter::takeSummary() {
    FrameWorkSummary summary;
    summary.frames = samples_.size();
    if (!samples_.empty()) {
        std::sort(samples_.begin(), samples_.end());
        const auto rank = [&](double share) {
            // With 10 samples, 0.95 gives ceil(9.5) = 10, the largest.
            const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples_.size())));
            return samples_[std::clamp<std::size_t>(at, 1, samples_.size()) - 1];
        };
        summary.medianMs = rank(0.5);
        summary.p95Ms = rank(0.95);
    }
    // Clearing keeps the vector's capacity for the next span.
    samples_.clear();
    next_ = 0;
    return summary;
}

}  // namespace tamborly::app
