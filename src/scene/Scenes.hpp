// Scenes.hpp - the game's scenes by name, registered with the engine.
#pragma once

#include "platform/engine.hpp"

#include <optional>

namespace tamborly::scenes {

inline constexpr const char* UIScene = "UIScene";

// startLevel: open that level's kitchen straight away (the --level flag).
void registerAll(platform::Engine& engine, std::optional<int> startLevel = std::nullopt);

}  // namespace tamborly::scenes
