// Pausetest.cpp - when the pause key counts, and what it does.
#include "menus/Pausetest.hpp"

#include "kitchen/GamePlay.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/back_button.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

// A popup in front closes as its close button would (the pause menu resumes); with none, the
// key pauses a level being played. A level never runs on a screen turned upright.
void Pausetest::update() {
    if (engine().input().portrait()) pauseDuringPlay();
    if (!engine().input().keyDown(platform::Key::Back)) return;
    if (auto* close = platform::ui::BackButton::inFront(engine())) {
        close->click();
        return;
    }
    pauseDuringPlay();
}

void Pausetest::onPauseButton() { pauseDuringPlay(); }

void Pausetest::onFocusLost() {
    pauseDuringPlay();
    // Outside the check on purpose of order: the store is committed even when nothing was there to
    // pause.
    engine().store().save();
}

// The kitchen on top, with nothing of the pause layer over it.
bool Pausetest::kitchenInView() const {
    if (!GamePlay::gamestart) return false;
    const platform::SceneObject* menu = pausepanel.get();
    if (!menu || menu->activeSelf()) return false;
    const LeaveLevelConfirmation* question = leaveConfirmation.get();
    if (!question || question->object().activeSelf()) return false;
    const GameNavigationController* navigation = GameNavigationController::Instance();
    return navigation && navigation->NavigationStackPeek() == GameState::GamePlay;
}

bool Pausetest::duringPlay() const {
    const GameManager* manager = GameManager::Instance();
    return kitchenInView() && manager && !manager->gameOver;
}

void Pausetest::onHomeButton() {
    if (kitchenInView()) leaveConfirmation->ask(LeaveLevelConfirmation::Back::Level);
}

void Pausetest::pauseDuringPlay() {
    if (!duringPlay()) return;
    pausepanel->setActive(true);
    // Both the menu and the manager were found non-null by duringPlay just above, hence no guards
    // here.
    GameManager::Instance()->PauseGame();
}

}  // namespace tamborly
