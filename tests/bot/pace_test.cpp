// The bot's paces: what each draws for its pauses and drags, from its own generator, so one
// seed plays one way. The casual pace's think times are skewed to the right, it looks away now
// and then, and lets a drag go short of its end.
#include "bot/Pace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tamborly::bot::Pace;
using tamborly::bot::Point;

std::vector<float> pauses(const Pace& pace, std::uint32_t seed, int count) {
    platform::Random random(seed);
    std::vector<float> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(pace.drawPause(random));
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

float share(const std::vector<float>& sorted, float atLeast) {
    const auto from = std::lower_bound(sorted.begin(), sorted.end(), atLeast);
    return static_cast<float>(sorted.end() - from) / static_cast<float>(sorted.size());
}

TEST(PaceTest, UniformPacesDrawWithinTheirRange) {
    for (const Pace& pace : {tamborly::bot::kQuickPace, tamborly::bot::kPersonPace, tamborly::bot::kSlowPace}) {
        const auto drawn = pauses(pace, 7, 2000);
        EXPECT_GE(drawn.front(), pace.thinkMin);
        EXPECT_LT(drawn.back(), pace.thinkMax);
        EXPECT_NEAR(drawn[1000], (pace.thinkMin + pace.thinkMax) / 2, 0.05f * pace.thinkMax);
    }
}

TEST(PaceTest, CasualThinksAboutASecondAndAThirdAndSometimesLooksAway) {
    const Pace& casual = tamborly::bot::kCasualPace;
    const auto drawn = pauses(casual, 7, 20000);
    EXPECT_NEAR(drawn[2000], 0.78f, 0.08f) << "10th percentile";
    EXPECT_NEAR(drawn[10000], 1.38f, 0.1f) << "median, the looks away included";
    EXPECT_GE(drawn.front(), casual.thinkMin);
    EXPECT_LE(drawn.back(), casual.thinkMax + casual.lookAwayMax);
    // A look away adds 3-6 s to 1 pause in 12; a thought alone passes 3 s some 2% of the time.
    EXPECT_NEAR(share(drawn, 3.0f), 1.0f / 12 + 0.02f, 0.015f);
    // Past 6 s only with a look away, when its 3-6 s and the thought (1.42 s on average) sum to
    // 6: some 1.42 / 3 of the looks away.
    EXPECT_NEAR(share(drawn, 6.0f), 1.0f / 12 * 1.42f / 3, 0.01f);
}

TEST(PaceTest, OneSeedDrawsOneWayAndAnotherSeedAnother) {
    const Pace& casual = tamborly::bot::kCasualPace;
    platform::Random a(11), b(11), c(12);
    std::vector<float> first, again, other;
    for (int i = 0; i < 50; ++i) {
        first.push_back(casual.drawPause(a));
        again.push_back(casual.drawPause(b));
        other.push_back(casual.drawPause(c));
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(PaceTest, ASlipLetsTheDragGoShortAlongItsPath) {
    Pace slipping = tamborly::bot::kCasualPace;
    slipping.shortDragChance = 1;
    platform::Random random(3);
    struct Case {
        std::vector<Point> path, released;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {300, 0, 0}}, {{0, 0, 0}, {180, 0, 0}}},
        {{{0, 0, 0}, {0, 200, 0}, {50, 200, 0}}, {{0, 0, 0}, {0, 130, 0}}},  // back round the corner
        {{{0, 0, 0}, {100, 0, 0}}, {{0, 0, 0}}},                             // shorter than a slip: let go where it began
    };
    for (const Case& c : cases) {
        const auto released = slipping.drawDrag(c.path, random);
        ASSERT_EQ(released.size(), c.released.size());
        for (std::size_t i = 0; i < released.size(); ++i) {
            EXPECT_NEAR(released[i].x, c.released[i].x, 1e-3f);
            EXPECT_NEAR(released[i].y, c.released[i].y, 1e-3f);
        }
    }
}

TEST(PaceTest, CasualSlipsOnceInTwentyFiveDragsAndTheOtherPacesNever) {
    const std::vector<Point> path{{0, 0, 0}, {400, 0, 0}};
    for (const Pace* pace : {&tamborly::bot::kCasualPace, &tamborly::bot::kPersonPace}) {
        platform::Random random(5);
        int slips = 0;
        for (int i = 0; i < 5000; ++i) slips += pace->drawDrag(path, random).back().x < 400;
        EXPECT_NEAR(slips / 5000.0, pace->shortDragChance, 0.01);
    }
}

}  // namespace
