// Experience.cpp - experience read within its range.
#include "state/Experience.hpp"

#include "state/StoredKeys.hpp"
#include "state/StoredRange.hpp"

#include <algorithm>

namespace tamborly::Experience {

int storedLevel(const platform::SettingsStore& store) { return storedInRange(store, keys::PlayerXpLevel, 0, kHighestLevel); }

int storedPoints(const platform::SettingsStore& store) {
    return storedInRange(store, keys::CurrentXpCount, 0, pointsToLevelUp(kHighestLevel));
}

// The clamp bounds the product: level 0 gives 50, and nothing exceeds 50 * 9999 = 499950.
int pointsToLevelUp(int level) { return kPointsPerLevel * std::clamp(level, 1, kHighestLevel); }

// Clamped before the 1 is added, so even the largest int cannot overflow: 9999 becomes 9998 + 1,
// and a negative level gives 1.
int levelAfter(int level) { return std::clamp(level, 0, kHighestLevel - 1) + 1; }

}  // namespace tamborly::Experience
