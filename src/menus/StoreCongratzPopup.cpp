// StoreCongratzPopup.cpp - the timed fade and close.
#include "menus/StoreCongratzPopup.hpp"

#include "navigation/GameNavigationController.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/tween.hpp"

namespace tamborly {

void StoreCongratzPopup::onCreate() { invoke("HidePopup", kShownSeconds); }

void StoreCongratzPopup::HidePopup() {
    if (auto* fade = object().getComponent<platform::ui::AlphaTween>()) fade->playForward();
    invoke("PopPanel", kFadeSeconds);
}

// Closes this popup only: a panel pushed over it in the meantime is left alone.
void StoreCongratzPopup::PopPanel() {
    GameNavigationController* navigation = GameNavigationController::Instance();
    if (navigation && navigation->NavigationStackPeek() == GameState::StoreCongratulations) navigation->PopMenu();
}

}  // namespace tamborly
