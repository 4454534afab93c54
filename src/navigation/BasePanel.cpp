// BasePanel.cpp - the default back control.
#include "navigation/BasePanel.hpp"

#include "navigation/GameNavigationController.hpp"

namespace tamborly {

void BasePanel::BackBtnPressed() {
    if (auto* navigation = GameNavigationController::Instance()) navigation->PopMenu();
}

}  // namespace tamborly
