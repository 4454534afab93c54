// random.hpp - one seedable generator per user (the game, the bot, the ad service), so a
// seed makes a run repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint32_t seed = 0) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }

    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
    }
    // Uniform float in [min, max).
    float range(float min, float max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<float>(min, max)(generator_);
    }

private:
    std::mt19937 generator_;
};

}  // namespace platform
