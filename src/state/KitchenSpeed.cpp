// KitchenSpeed.cpp - the stored kitchen speed and the level's time scale.
#include "state/KitchenSpeed.hpp"

#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly::kitchenSpeed {

Speed stored(const platform::SettingsStore& store) {
    return store.getInt(keys::KitchenSpeed) == 1 ? Speed::Relaxed : Speed::Normal;  // anything else reads Normal
}

// Writes explicit numbers instead of the enum's own values, so reordering Speed would not change
// what existing stores mean.
void store(platform::SettingsStore& store, Speed speed) { store.setInt(keys::KitchenSpeed, speed == Speed::Relaxed ? 1 : 0); }

float scaleOf(Speed speed) { return speed == Speed::Relaxed ? kRelaxedScale : 1.0f; }

// The match is exact and case-sensitive: "Relaxed" gives nullopt.
std::optional<Speed> named(std::string_view name) {
    if (name == "normal") return Speed::Normal;
    if (name == "relaxed") return Speed::Relaxed;
    return std::nullopt;
}

void runLevelClock(platform::Engine& engine) {
    const GameManager* manager = GameManager::Instance();
    // Takes the speed the manager holds, not the stored one, so a choice stored during a level has
    // no effect here until levelSpeed is set.
    engine.setTimeScale(manager ? manager->levelSpeed : 1.0f);
}

}  // namespace tamborly::kitchenSpeed
