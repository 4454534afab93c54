// StorePanels.hpp - the templates of the store, its congratulation popup, the rate-us panel and
// the daily bonus panel, each shown as a popup over the main menu.
#pragma once

#include "navigation/GameNavigationController.hpp"

namespace tamborly::scenes {

PanelTemplate storePanel();
PanelTemplate storeCongratulationsPanel();
PanelTemplate rateUsPanel();
PanelTemplate dailyBonusPanel();

}  // namespace tamborly::scenes
