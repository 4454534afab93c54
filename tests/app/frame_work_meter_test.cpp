// The frame work meter: the median and 95th percentile of the frames since the last summary.
#include "app/FrameWorkMeter.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tamborly::app::FrameWorkMeter;

// Each case gets a fresh meter, so nothing carries over between rows. The expected figures follow
// the nearest rank: with 20 frames the median is the 10th smallest, 10 and not 10.5, and the 95th
// percentile is the 19th, 19. The row {9, 1, 5} is out of order, so the meter has to rank the
// values itself, and the empty row must give zeros.
TEST(FrameWorkMeterTest, SummarisesTheFramesSinceTheLastSummary) {
    struct Case {
        std::vector<double> frames;
        double median, p95;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{4}, 4, 4},
        {{9, 1, 5}, 5, 9},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 10, 19},
        {std::vector<double>(99, 2.0), 2, 2},
    };
    for (const Case& c : cases) {
        FrameWorkMeter meter;
        for (double ms : c.frames) meter.record(ms);
        const auto summary = meter.takeSummary();
        EXPECT_EQ(summary.frames, c.frames.size());
        EXPECT_DOUBLE_EQ(summary.medianMs, c.median) << c.frames.size() << " frames";
        EXPECT_DOUBLE_EQ(summary.p95Ms, c.p95) << c.frames.size() << " frames";
        EXPECT_EQ(meter.takeSummary().frames, 0u) << "a summary starts the next span";
    }
}

// The old frames cost 100 ms and the new ones 1 ms, so stale samples making up more than a
// twentieth of the buffer would lift the percentile to 100.
TEST(FrameWorkMeterTest, KeepsTheLatestFramesWhenFull) {
    FrameWorkMeter meter;
    for (std::size_t i = 0; i < FrameWorkMeter::kMaxSamples; ++i) meter.record(100);
    for (std::size_t i = 0; i < FrameWorkMeter::kMaxSamples; ++i) meter.record(1);
    const auto summary = meter.takeSummary();
    EXPECT_EQ(summary.frames, FrameWorkMeter::kMaxSamples);
    EXPECT_DOUBLE_EQ(summary.p95Ms, 1);
}

}  // namespace
