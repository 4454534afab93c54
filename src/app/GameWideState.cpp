// GameWideState.cpp - every field a game leaves behind in the process, back to its first value.
#include "app/GameWideState.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/BurgerParent.hpp"
#include "kitchen/DustBin.hpp"
#include "kitchen/GamePlay.hpp"
#include "kitchen/HotDogParent.hpp"
#include "kitchen/Ketchup.hpp"
#include "kitchen/Salad.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/Tomato.hpp"
#include "kitchen/UnDoneMeatParent.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "menus/kitchenPanel.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/ad_service.hpp"
#include "platform/catalogue.hpp"
#include "platform/device_clock.hpp"
#include "state/GameManager.hpp"
#include "state/Kitchens.hpp"

namespace tamborly::app {

void resetGameWideState() {
    // The single instances.
    GameManager::_instance = {};
    GameManager::applicationIsQuitting = false;
    SoundManager::_instance = {};
    SoundManager::applicationIsQuitting = false;
    GameNavigationController::instance = nullptr;
    platform::AdService::install(nullptr);
    platform::DeviceClock::pin(std::nullopt);  // a headless game pins it again as it starts

    // The kitchen's shared flags and the level's coin progress.
    GamePlay::gamestart = true;
    DustBin::isdestroyed = false;
    Salad::isPressed = false;
    Tomato::ispressed = false;
    Ketchup::ispressed = false;
    BurgerParent::isPressed = false;
    HotDogParent::isPressed = false;
    UnDoneMeatParent::isPressed = false;
    TableItems::preCP = 0;
    TableItems::coinsProgress = 0;

    // The language texts are shown in.
    platform::text::resetLanguage();

    // What the menus count over a run.
    kitchenPanel::coinsSpentOnUpgrades = 0;
    kitchens::coinsSpentOnKitchens = 0;
    kitchens::runKitchen = {};
    LevelCompletePanel::creditedLevel = {};
}

}  // namespace tamborly::app
