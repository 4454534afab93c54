// Pausetest.cpp - when the pause key counts, and what it does.
#include "menus/Pausetest.hpp"

#include "kitchen/GamePlay.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

void Pausetest::update() {
    if (engine().input().keyDown(platform::Key::Back)) pauseDuringPlay();
}

void Pausetest::onPauseButton() { pauseDuringPlay(); }

void Pausetest::onFocusLost() {
    pauseDuringPlay();
    // Outside the check on purpose of order: the store is committed even when nothing was there to
    // pause.
    engine().store().save();
}

bool Pausetest::duringPlay() const {
    if (!GamePlay::gamestart) return false;
    const platform::SceneObject* menu = pausepanel.get();
    // An unset menu counts as not playing, which lets pauseDuringPlay use pausepanel without a
    // check of its own.
    if (!menu || menu->activeSelf()) return false;
    const GameNavigationController* navigation = GameNavigationController::Instance();
    if (!navigation || navigation->NavigationStackPeek() != GameState::GamePlay) return false;
    const GameManager* manager = GameManager::Instance();
    return manager && !manager->gameOver;
}

void Pausetest::pauseDuringPlay() {
    if (!duringPlay()) return;
    pausepanel->setActive(true);
    // Both the menu and the manager were found non-null by duringPlay just above, hence no guards
    // here.
    GameManager::Instance()->PauseGame();
}

}  // namespace tamborly
