// device_clock.cpp - local time through the C library (localtime_r / mktime).
#include "platform/device_clock.hpp"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace platform {

namespace {
// Supplies the current time, from the system clock or from a pinned start plus a settable offset,
// and converts time points to local text and back. Both conversions share one pattern, and the pin
// is process-wide state.
constexpr int kEarliestYear = 1970;
constexpr int kLatestYear = 2200;
std::optional<DeviceClock::TimePoint> pinnedStart;  // reset by DeviceClock::pin(
double pinnedSeconds = 0;  // reset by DeviceClock::pin(
}  // namespace

DeviceClock::TimePoint DeviceClock::now() {
    if (!pinnedStart) return std::chrono::system_clock::now();
    // Pinned at 12:00:00 with 90.5 seconds, this gives 12:01:30.5.
    return *pinnedStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(pinnedSeconds));
}

void DeviceClock::pin(std::optional<TimePoint> start) {
    pinnedStart = start;
    // Seconds counted for an earlier pin must not shift the new start.
    pinnedSeconds = 0;
}

// Takes the total, not a step: 1.0 and then 2.5 leaves the clock 2.5 seconds past the start.
void DeviceClock::advancePinned(double unscaledSeconds) { pinnedSeconds = unscaledSeconds; }

std::string_view DeviceClock::dateTimePattern() { return "%Y-%m-%d %H:%M:%S"; }

std::string DeviceClock::format(TimePoint when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream out;
    out << std::put_time(&local, std::string(dateTimePattern()).c_str());
    return out.str();
}

std::optional<DeviceClock::TimePoint> DeviceClock::parse(std::string_view text) {
    std::tm local{};
    std::istringstream in{std::string(text)};
    in >> std::get_time(&local, std::string(dateTimePattern()).c_str());
    // Tested before skipping spaces, because std::ws on a stream already at its end can set the
    // fail bit itself.
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;  // trailing text: not ours
    // A time point holds about 292 years either side of 1970 in nanoseconds.
    const int year = local.tm_year + 1900;
    // Checked before from_time_t, whose result could overflow for a far year.
    if (year < kEarliestYear || year > kLatestYear) return std::nullopt;
    // Lets mktime work out daylight saving; the zero from the initialiser would mean standard time
    // and move summer times.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // mktime's failure value is also the second before 1970 UTC, so that instant is refused too.
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace platform
