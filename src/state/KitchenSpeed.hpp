// KitchenSpeed.hpp - the kitchen speed a player chooses: Normal, or Relaxed for a slower hand.
// Relaxed runs a level's game time (its clock, patience, cooking, spawns and coin effects) at
// kRelaxedScale, with the same rules, coins and stars; music and the menus keep their speed,
// since they run on unscaled time. Stored under keys::KitchenSpeed (0 Normal, 1 Relaxed); a
// level takes it when its kitchen is made (GameManager::levelSpeed).
#pragma once

#include <optional>
#include <string_view>

namespace platform {
class Engine;
class SettingsStore;
}  // namespace platform

namespace tamborly::kitchenSpeed {

enum class Speed { Normal, Relaxed };

// About seven tenths: a player who needs 40% longer for each move keeps up, while a level still
// feels like a kitchen at work.
inline constexpr float kRelaxedScale = 0.7f;

Speed stored(const platform::SettingsStore& store);
void store(platform::SettingsStore& store, Speed speed);
float scaleOf(Speed speed);
// "normal" or "relaxed", as the command line names them; nullopt for any other name.
std::optional<Speed> named(std::string_view name);

// The running level goes on at its speed (after a pause, a question or the upgrades): the time
// scale becomes the game manager's levelSpeed, 1 without a game manager.
void runLevelClock(platform::Engine& engine);

}  // namespace tamborly::kitchenSpeed
