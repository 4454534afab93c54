// StoredKeys.cpp - what the store is told of the game's keys.
#include "state/StoredKeys.hpp"

#include <array>
#include <optional>
#include <utility>

namespace tamborly::keys {

namespace {

using LateMerge = platform::SettingsStore::LateMerge;

bool isLevelKey(std::string_view key, std::string_view suffix) {
    if (!key.starts_with("Level") || !key.ends_with(suffix)) return false;
    const std::string_view index = key.substr(5, key.size() - 5 - suffix.size());
    return !index.empty() && index.find_first_not_of("0123456789") == std::string_view::npos;
}

// Counts that play raises or spends: what play added since start is added to the file's.
constexpr std::array kCounts = {TotalPlayerCoins, PlayerXpLevel, CurrentXpCount, PlayerScore, unlockedBurgerPlate, unlockedHotDogsPlate,
                                unlockedBurgerPan, unlockedHotDogPan, unlockedHeater, unlockedColaCups, unlockedFries, SessionsPlayed};

LateMerge lateMergeOf(std::string_view key) {
    for (const char* count : kCounts) {
        if (key == count) return LateMerge::Add;
    }
    // An open level, a star won, a kitchen bought or announced stays so.
    if (isLevelKey(key, "LockStatus") || isLevelKey(key, "NumberofStars")) return LateMerge::Highest;
    if (key.starts_with("KitchenOwned") || key.starts_with("KitchenAnnounced")) return LateMerge::Highest;
    // An offer made or a hint shown stays shown.
    if (key == KitchenSpeedOffered || key.ends_with("HintShown")) return LateMerge::Highest;
    return LateMerge::Latest;
}

bool holdsText(std::string_view key) { return key == TotalPlayerCoins || key == IsPlayerScoreSet || key == VAOpened || key == Language; }

// An upgrade level stays within its station's places when two copies' purchases are joined.
struct StationRange {
    const char* key;
    int highest;
};
constexpr std::array kStationRanges = {
    StationRange{unlockedBurgerPlate, 3}, StationRange{unlockedHotDogsPlate, 3}, StationRange{unlockedBurgerPan, 4},
    StationRange{unlockedHotDogPan, 4},   StationRange{unlockedHeater, 4},       StationRange{unlockedColaCups, 3},
    StationRange{unlockedFries, 3},
};

std::optional<std::pair<int, int>> rangeOf(std::string_view key) {
    for (const StationRange& station : kStationRanges) {
        if (key == station.key) return std::pair{1, station.highest};
    }
    if (isLevelKey(key, "LockStatus")) return std::pair{0, 1};
    if (isLevelKey(key, "NumberofStars")) return std::pair{0, 3};
    return std::nullopt;
}

}  // namespace

platform::SettingsStore::KeyRules storeRules() { return {lateMergeOf, holdsText, rangeOf}; }

}  // namespace tamborly::keys
