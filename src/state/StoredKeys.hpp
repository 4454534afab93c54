// StoredKeys.hpp - the names of the stored progress keys (the coin balance is text, every
// other key an integer). Per-level keys use the level index, the level number minus 1.
#pragma once

#include "platform/settings_store.hpp"

#include <string>
#include <string_view>

namespace tamborly::keys {

inline constexpr const char* TotalPlayerCoins = "TotalPlayerCoins";  // text
inline constexpr const char* PlayerXpLevel = "PlayerXpLevel";
inline constexpr const char* CurrentXpCount = "CurrentXpCount";
inline constexpr const char* unlockedBurgerPlate = "unlockedBurgerPlate";
inline constexpr const char* unlockedHotDogsPlate = "unlockedHotDogsPlate";
inline constexpr const char* unlockedBurgerPan = "unlockedBurgerPan";
inline constexpr const char* unlockedHotDogPan = "unlockedHotDogPan";
inline constexpr const char* unlockedHeater = "unlockedHeater";
inline constexpr const char* unlockedColaCups = "unlockedColaCups";
inline constexpr const char* unlockedFries = "unlockedFries";
inline constexpr const char* unlockedSalad = "unlockedSalad";
inline constexpr const char* unlockedTomato = "unlockedTomato";
inline constexpr const char* IsPlayerScoreSet = "IsPlayerScoreSet";  // text
inline constexpr const char* PlayerScore = "PlayerScore";
inline constexpr const char* VAOpened = "VAOpened";  // text
inline constexpr const char* VAIndex = "VAIndex";
// The player's sound settings. Volumes are whole percents (full when absent): the music's, and
// that of every effect and voice.
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* SoundVolume = "SoundVolume";
inline constexpr const char* Muted = "Muted";  // 1 while the main menu's toggle has silenced everything
inline constexpr const char* SessionsPlayed = "SessionsPlayed";  // runs of the game that started the advert service
inline constexpr const char* Language = "Language";  // text: the catalogue's code ("de"), the player's language
inline constexpr const char* FirstLevelGuideDone = "FirstLevelGuideDone";  // 1 once the player skipped the first level's lessons
// The desktop window as it was left: its size in screen points while not full screen (0 when
// never stored: the default size), and 1 while full screen.
inline constexpr const char* WindowWidth = "WindowWidth";
inline constexpr const char* WindowHeight = "WindowHeight";
inline constexpr const char* WindowFullScreen = "WindowFullScreen";
inline constexpr const char* KitchenSpeed = "KitchenSpeed";  // 0 Normal, 1 Relaxed (state/KitchenSpeed.hpp)
inline constexpr const char* KitchenSpeedOffered = "KitchenSpeedOffered";  // 1 once the results have offered Relaxed

// The kitchens: the one in use (0 to 4; 0 when absent) and, per kitchen 1 to 4, whether it is
// owned and whether its opening has been announced (1 once it has).
inline constexpr const char* KitchenInUse = "KitchenInUse";
inline std::string KitchenOwned(int kitchen) { return "KitchenOwned" + std::to_string(kitchen); }
inline std::string KitchenAnnounced(int kitchen) { return "KitchenAnnounced" + std::to_string(kitchen); }

inline std::string LevelLockStatus(int index) { return "Level" + std::to_string(index) + "LockStatus"; }
inline std::string LevelNumberofStars(int index) { return "Level" + std::to_string(index) + "NumberofStars"; }
// 1 once the one-line hint of a dish (its order kind, "Fries") has been shown at its first order.
inline std::string DishHintShown(std::string_view kind) { return std::string(kind) + "HintShown"; }
inline std::string LevelCompleted(int index) { return "Level" + std::to_string(index) + "Completed"; }

// How each key's play joins a store file read late (see SettingsStore::LateMerge).
platform::SettingsStore::KeyRules storeRules();

}  // namespace tamborly::keys
