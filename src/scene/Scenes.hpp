// Scenes.hpp - the game's scenes by name, registered with the engine.
#pragma once

#include "platform/engine.hpp"

namespace tamborly::scenes {

inline constexpr const char* UIScene = "UIScene";

void registerAll(platform::Engine& engine);

}  // namespace tamborly::scenes
