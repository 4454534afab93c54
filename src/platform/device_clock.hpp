// device_clock.hpp - the device's local date and time, and the one text pattern the game
// writes and reads them with (to the second). Headless runs pin the clock so a seed gives
// the same run on any day.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();
    // Pins "now" to `start` plus the engine's unscaled seconds (headless, tests); nullopt: the
    // real clock again.
    static void pin(std::optional<TimePoint> start);
    static void advancePinned(double unscaledSeconds);

    // The date and time text pattern, strftime style: "%Y-%m-%d %H:%M:%S".
    static std::string_view dateTimePattern();
    static std::string format(TimePoint when);                       // local time, whole seconds
    static std::optional<TimePoint> parse(std::string_view text);    // nullopt when it does not parse, or is before 1970 or after 2200
};

}  // namespace platform
