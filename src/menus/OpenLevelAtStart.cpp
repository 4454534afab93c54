// OpenLevelAtStart.cpp - main menu, level grid, then the level.
#include "menus/OpenLevelAtStart.hpp"

#include "navigation/GameNavigationController.hpp"
#include "platform/scene_object.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

void OpenLevelAtStart::onStart() {
    GameNavigationController* navigation = GameNavigationController::Instance();
    GameManager* manager = GameManager::Instance();
    if (navigation && manager) {
        navigation->PushPanel(GameState::SelectionScene);
        // Set before the gameplay panel is pushed, the same order as the grid's own level button
        // keeps.
        manager->currentLevel = level;
        navigation->PushPanel(GameState::GamePlay);
    }
    // Runs even when either instance is absent, so the request is then dropped, not tried again.
    engine().destroy(*this);  // once
}

}  // namespace tamborly
