// GameState.cpp - state names for the log.
#include "navigation/GameState.hpp"

namespace tamborly {

// Maps each navigation state to a fixed name for the log; the returned views point at string
// literals, so they stay valid for the whole run.
std::string_view stateName(GameState state) {
    switch (state) {
        case GameState::MainMenu: return "MainMenu";
        case GameState::SelectionScene: return "SelectionScene";
        case GameState::LevelSelection: return "LevelSelection";
        case GameState::ExitPopUp: return "ExitPopUp";
        case GameState::dailyBonus: return "dailyBonus";
        case GameState::Store: return "Store";
        case GameState::RateUs: return "RateUs";
        case GameState::LevelComplete: return "LevelComplete";
        case GameState::unlockKitchenItems: return "unlockKitchenItems";
        case GameState::GamePlay: return "GamePlay";
        case GameState::StoreCongratulations: return "StoreCongratulations";
        case GameState::Kitchens: return "Kitchens";
    }
    // Reached only by a value outside the enumerators, such as a GameState cast from 12.
    return "unknown";
}

}  // namespace tamborly
