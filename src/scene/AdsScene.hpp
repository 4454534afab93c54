// AdsScene.hpp - the scene data of advertising and of the player record: the ad service's
// object (its house adverts and card templates), the ad manager's object, and the player
// record under the game manager's object.
#pragma once

#include "ads/LocalAdService.hpp"
#include "platform/engine.hpp"
#include "state/GameManager.hpp"
#include "state/Player.hpp"

#include <cstdint>

namespace tamborly::scenes {

// The object tagged "AdService" (it survives scene loads; a second copy destroys itself) and
// the object "AdManager". Build it before the game manager, which initialises the service at
// its creation. `seed`: the run's --seed; the service draws from a generator of its own.
LocalAdService& buildAds(platform::Engine& engine, std::uint32_t seed);

// A child "Player" of the game manager's object (so it survives with it), set as manager.player.
Player& buildPlayer(GameManager& manager);

}  // namespace tamborly::scenes
