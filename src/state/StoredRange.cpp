// StoredRange.cpp - clamping stored numbers.
#include "state/StoredRange.hpp"

#include "platform/log.hpp"
#include "platform/settings_store.hpp"

#include <algorithm>
#include <string>

namespace tamborly {

int storedInRange(const platform::SettingsStore& store, std::string_view key, int lowest, int highest) {
    const int stored = store.getInt(key);
    const int used = std::clamp(stored, lowest, highest);
    // 0 is what an absent key or a key holding text reads as; the store reports the latter.
    if (used != stored && stored != 0) {
        platform::log::errorOnce("stored-range:" + std::string(key),
                                 "settings key '" + std::string(key) + "' holds " + std::to_string(stored) + ", outside " +
                                     std::to_string(lowest) + ".." + std::to_string(highest) + "; read as " + std::to_string(used));
    }
    return used;
}

}  // namespace tamborly
