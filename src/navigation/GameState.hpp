// GameState.hpp - the game's screens as navigation states; each has at most one panel.
#pragma once

#include <string_view>

namespace tamborly {

enum class GameState : int {
    MainMenu = 0,
    SelectionScene = 1,
    LevelSelection = 2,
    ExitPopUp = 3,
    dailyBonus = 4,
    Store = 5,
    RateUs = 6,
    LevelComplete = 7,
    unlockKitchenItems = 8,
    GamePlay = 9,
    StoreCongratulations = 10,
    Kitchens = 11,  // the places to cook: bought, chosen, still to open
};

std::string_view stateName(GameState state);

}  // namespace tamborly
