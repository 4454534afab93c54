// The lower floor's list: an event any floor may answer, a call answered on its own floor, and
// a call that the floor above answers (the fault).
#pragma once

namespace fixture::messages::low {
inline constexpr Event Announced{"Announced"};
inline constexpr Call Local{"Local"};
inline constexpr Call Ping{"Ping"};
}  // namespace fixture::messages::low
