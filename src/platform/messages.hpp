// messages.hpp - the names sent to components by message or broadcast. Each floor of src/ lists
// the names it sends in one file (this one for the engine, <floor>/Messages.hpp above it), as
//   Event: announced to whoever listens, on any floor (the one way a floor reaches those above);
//   Call:  answered on the sender's floor or below.
// The test messages_go_downward (cmake/check-messages.cmake) holds every send to its list.
#pragma once

#include <string_view>

namespace platform {

struct Event {
    std::string_view name;
    constexpr operator std::string_view() const { return name; }
};

struct Call {
    std::string_view name;
    constexpr operator std::string_view() const { return name; }
};

namespace messages::platform {
inline constexpr Event onFocusLost{"onFocusLost"};  // the window lost the focus or the page was hidden
}  // namespace messages::platform

}  // namespace platform
