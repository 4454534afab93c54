// LeaveLevelConfirmation.cpp - asking, leaving and staying.
#include "menus/LeaveLevelConfirmation.hpp"

#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/engine.hpp"
#include "state/KitchenSpeed.hpp"

namespace tamborly {

namespace {

void answer(platform::SceneObject& button) {
    button.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

}  // namespace

// The question takes the pause menu's place while it is asked: one popup at a time.
void LeaveLevelConfirmation::ask(Back back) {
    back_ = back;
    engine().setTimeScale(0);
    if (auto* menu = pauseMenu.get()) menu->setActive(false);
    object().setActive(true);
}

void LeaveLevelConfirmation::onLeaveButton(platform::SceneObject& obj) {
    answer(obj);
    engine().setTimeScale(1);
    object().setActive(false);
    if (auto* navigation = GameNavigationController::Instance()) navigation->PopMenuToState(GameState::MainMenu);
}

void LeaveLevelConfirmation::onStayButton(platform::SceneObject& obj) {
    answer(obj);
    object().setActive(false);
    if (back_ == Back::Level) {
        kitchenSpeed::runLevelClock(engine());
    } else if (auto* menu = pauseMenu.get()) {
        menu->setActive(true);
    }
}

}  // namespace tamborly
