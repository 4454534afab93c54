// contrast.hpp - the contrast ratio of two drawn colours, as readability guidelines define it
// (relative luminance of sRGB, 1:1 to 21:1), for the tests that measure texts on the screen.
#pragma once

#include "platform/sdl/offscreen_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tamborly::testing {

inline double luminance(platform::sdl::Rgba p) {
    const auto channel = [](std::uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
}

inline double contrast(platform::sdl::Rgba a, platform::sdl::Rgba b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tamborly::testing
