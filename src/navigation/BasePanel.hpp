// BasePanel.hpp - what every panel's root carries: the state it belongs to and whether it is
// drawn over the panel below (a popup) instead of replacing it.
#pragma once

#include "navigation/GameState.hpp"
#include "platform/component.hpp"

namespace tamborly {

class BasePanel : public platform::Component {
public:
    GameState state = GameState::MainMenu;
    bool isPopup = false;

    // For a back control to be bound to: closes this panel.
    virtual void BackBtnPressed();

    TAMBORLY_METHODS(platform::bindMethod<&BasePanel::BackBtnPressed>("BackBtnPressed"))
};

}  // namespace tamborly
