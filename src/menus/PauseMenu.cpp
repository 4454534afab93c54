// PauseMenu.cpp - resume, restart, options, main menu (after a question). GameManager.isPaused
// stays as the pause left it.
#include "menus/PauseMenu.hpp"

#include "navigation/GameNavigationController.hpp"
#include "platform/engine.hpp"
#include "state/KitchenSpeed.hpp"

namespace tamborly {

void PauseMenu::resume() {
    kitchenSpeed::runLevelClock(engine());
    object().setActive(false);
}

void PauseMenu::onResumeButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    resume();
}

void PauseMenu::onRestartButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    resume();
    // Hiding and showing the current panel re-creates it: the level starts again.
    if (auto* navigation = GameNavigationController::Instance()) navigation->PopMenuToState(navigation->NavigationStackPeek());
}

void PauseMenu::onOptionButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* options = optionPanel.get()) options->setActive(true);
}

void PauseMenu::onMainMenuButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* confirmation = leaveConfirmation.get()) confirmation->ask(LeaveLevelConfirmation::Back::PauseMenu);
}

}  // namespace tamborly
