// PauseMenu.hpp - the pause menu shown over a frozen level. Not a navigation state: a scene
// object that Pausetest switches on and its buttons switch off.
#pragma once

#include "menus/LeaveLevelConfirmation.hpp"
#include "navigation/BasePanel.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class PauseMenu : public BasePanel {
public:
    platform::Ref<platform::SceneObject> optionPanel;  // the options popup
    platform::Ref<LeaveLevelConfirmation> leaveConfirmation;

    void onResumeButton(platform::SceneObject& obj);
    void onRestartButton(platform::SceneObject& obj);  // the level starts over
    void onOptionButton(platform::SceneObject& obj);   // the level stays frozen
    void onMainMenuButton(platform::SceneObject& obj);  // asks before the level is left

    TAMBORLY_METHODS(platform::bindMethod<&PauseMenu::onResumeButton>("onResumeButton"),
                     platform::bindMethod<&PauseMenu::onRestartButton>("onRestartButton"),
                     platform::bindMethod<&PauseMenu::onOptionButton>("onOptionButton"),
                     platform::bindMethod<&PauseMenu::onMainMenuButton>("onMainMenuButton"))

private:
    void resume();
};

}  // namespace tamborly
