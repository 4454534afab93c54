// StoredKeys.cpp - what the store is told of the game's keys.
#include "state/StoredKeys.hpp"

#include <array>

namespace tamborly::keys {

namespace {

using LateMerge = platform::SettingsStore::LateMerge;

bool isLevelKey(std::string_view key, std::string_view suffix) {
    if (!key.starts_with("Level") || !key.ends_with(suffix)) return false;
    const std::string_view index = key.substr(5, key.size() - 5 - suffix.size());
    return !index.empty() && index.find_first_not_of("0123456789") == std::string_view::npos;
}

// Counts that play raises or spends: what play added since start is added to the file's.
constexpr std::array kCounts = {TotalPlayerCoins, PlayerXpLevel, PlayerScore, unlockedBurgerPlate, unlockedHotDogsPlate,
                                unlockedBurgerPan, unlockedHotDogPan, unlockedHeater, unlockedColaCups, unlockedFries};

LateMerge lateMergeOf(std::string_view key) {
    for (const char* count : kCounts) {
        if (key == count) return LateMerge::Add;
    }
    // An open level or a star won stays won.
    if (isLevelKey(key, "LockStatus") || isLevelKey(key, "NumberofStars")) return LateMerge::Highest;
    return LateMerge::Latest;
}

bool holdsText(std::string_view key) { return key == TotalPlayerCoins || key == IsPlayerScoreSet || key == VAOpened; }

}  // namespace

platform::SettingsStore::KeyRules storeRules() { return {lateMergeOf, holdsText}; }

}  // namespace tamborly::keys
