// Panels.cpp - the panels' templates and how each is shown.
#include "scene/Panels.hpp"

#include "scene/GamePlayPanel.hpp"
#include "scene/MenuPanels.hpp"
#include "scene/StorePanels.hpp"

namespace tamborly::scenes {

// Collects one template per navigation state into the list the navigation controller's object
// receives. The kitchen's entry alone is assembled here, its flag false where the store popups
// pass true.
std::vector<PanelTemplate> gamePanels() {
    return {
        mainMenuPanel(),
        selectionScreenPanel(),
        {GameState::GamePlay, false, gamePlayPanel()},
        levelCompletePanel(),
        kitchenUpgradesPanel(),
        kitchensPanel(),
        storePanel(),
        storeCongratulationsPanel(),
        rateUsPanel(),
        dailyBonusPanel(),
    };
}

}  // namespace tamborly::scenes
