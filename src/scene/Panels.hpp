// Panels.hpp - every panel of the game, one per navigation state, as templates.
#pragma once

#include "navigation/GameNavigationController.hpp"

#include <vector>

namespace tamborly::scenes {

std::vector<PanelTemplate> gamePanels();

}  // namespace tamborly::scenes
