// Experience.hpp - the experience level and points as the store holds them, read within a
// range that no arithmetic on them can leave: 50 points a level, levels up to 9999.
#pragma once

namespace platform {
class SettingsStore;
}

namespace tamborly::Experience {

inline constexpr int kHighestLevel = 9999;
inline constexpr int kPointsPerLevel = 50;

// "PlayerXpLevel" within 0..kHighestLevel, "CurrentXpCount" within 0..what the highest level
// needs; a value outside is read as the nearest end (logged once).
int storedLevel(const platform::SettingsStore& store);
int storedPoints(const platform::SettingsStore& store);

// Points that fill the bar at `level`; level 0 still needs those of level 1.
int pointsToLevelUp(int level);
// The level after `level`, never past the highest.
int levelAfter(int level);

}  // namespace tamborly::Experience
