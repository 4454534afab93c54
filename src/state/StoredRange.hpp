// StoredRange.hpp - a stored integer that the game uses as a count or an index (a lock
// status, stars, an upgrade level): a hand-edited value outside its range reads as the
// nearest end, and the fault is logged once per key.
#pragma once

#include <string_view>

namespace platform {
class SettingsStore;
}

namespace tamborly {

int storedInRange(const platform::SettingsStore& store, std::string_view key, int lowest, int highest);

}  // namespace tamborly
