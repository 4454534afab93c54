// BasePanel.cpp - the default back control.
#include "menus/BasePanel.hpp"

#include "menus/GameNavigationController.hpp"

namespace tamborly {

void BasePanel::BackBtnPressed() {
    if (auto* navigation = GameNavigationController::Instance()) navigation->PopMenu();
}

}  // namespace tamborly
