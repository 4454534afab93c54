// game_instances.hpp - a test that builds a whole game starts as a fresh program does: no
// game-wide instance left over from the test before it.
#pragma once

#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "state/GameManager.hpp"

namespace tamborly::testing {

inline void forgetGameInstances() {
    GameManager::_instance = {};
    GameManager::applicationIsQuitting = false;
    SoundManager::_instance = {};
    SoundManager::applicationIsQuitting = false;
    GameNavigationController::instance = nullptr;
}

}  // namespace tamborly::testing
