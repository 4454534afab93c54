// Scenes.hpp - the game's scenes by name, registered with the engine.
#pragma once

#include "platform/engine.hpp"

#include <cstdint>
#include <optional>

namespace tamborly::scenes {

inline constexpr const char* UIScene = "UIScene";

// startLevel: open that level's kitchen straight away (the --level flag); seed: the ad
// service's own draws (--seed).
void registerAll(platform::Engine& engine, std::optional<int> startLevel = std::nullopt, std::uint32_t seed = 0);

}  // namespace tamborly::scenes
