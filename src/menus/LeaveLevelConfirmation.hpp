// LeaveLevelConfirmation.hpp - the question asked before a level is left for the main menu,
// from the pause menu or from the kitchen's home button: one stray tap must not throw a level
// away. LEAVE goes to the main menu; STAY goes back to where the player was (the pause menu,
// or the level running again). The level stays frozen while the question is shown.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class LeaveLevelConfirmation : public platform::Component {
public:
    enum class Back { PauseMenu, Level };  // where STAY returns

    platform::Ref<platform::SceneObject> pauseMenu;  // hidden while the question is shown

    void ask(Back back);
    void onLeaveButton(platform::SceneObject& obj);
    void onStayButton(platform::SceneObject& obj);

    TAMBORLY_METHODS(platform::bindMethod<&LeaveLevelConfirmation::onLeaveButton>("onLeaveButton"),
                     platform::bindMethod<&LeaveLevelConfirmation::onStayButton>("onStayButton"))

private:
    Back back_ = Back::PauseMenu;
};

}  // namespace tamborly
