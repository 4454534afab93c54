// SoundManagerScene.hpp - the sound manager's object as a scene holds it: the music source,
// the extra loop source and every clip by field (assets/sounds/README.md says which clip
// each field holds). Every scene that holds it calls this; a second copy destroys itself.
#pragma once

#include "audio/SoundManager.hpp"

#include <vector>
#include "platform/engine.hpp"

namespace tamborly::scenes {

// A root object "SoundManager" that survives scene loads once created.
SoundManager& buildSoundManager(platform::Engine& engine);

// Every clip the scene data has named since the program started (the scene-data check).
const std::vector<platform::audio::AudioClip>& clipsNamedSoFar();

}  // namespace tamborly::scenes
