// GameManager.cpp - creation, start and destruction steps of the game state.
#include "state/GameManager.hpp"

#include "platform/ad_service.hpp"
#include "platform/settings_store.hpp"
#include "state/Experience.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly {

void GameManager::onCreate() {
    if (platform::AdService* ads = platform::AdService::Instance()) ads->initialise();
    platform::Engine& e = engine();
    if (e.countWithTag("GameManager") < 2) {
        object().surviveSceneLoads();
    } else {
        e.destroy(object());  // a second copy brought in by a scene
    }
    // For a copy on its way out this resets the surviving object's sound switch.
    if (GameManager* instance = Instance()) instance->isSoundPaused = false;

    platform::SettingsStore& store = e.store();
    PlayerXpLevel = Experience::storedLevel(store);
    if (PlayerXpLevel == 0) store.setInt(keys::PlayerXpLevel, 1);  // the field stays 0 until a level starts
    currentXpcount = Experience::storedPoints(store);
    if (object().isBeingDestroyed()) return;
    // A file read late holds the points of earlier runs: they join what this run gathered.
    const int pointsReadAtStart = currentXpcount;
    store.onLateRead(this, [this, pointsReadAtStart](const auto&) {
        currentXpcount = Experience::storedPoints(engine().store()) + (currentXpcount - pointsReadAtStart);
    });
}

void GameManager::onStart() {
    meatBurger = "MeatBurger";
    meatBurgerTomato = "MeatBurgerTomato";
    meatBurgerSalad = "MeatBurgerSalad";
    meatBurgerTomatoSalad = "MeatBurgerTomatoSalad";
    meatHotDog = "MeatHotDog";
    meatHotDogKetchup = "MeatHotDogKetchup";
    totalCoins = keys::TotalPlayerCoins;
    platform::SettingsStore& store = engine().store();
    if (!store.hasKey(totalCoins)) store.setString(totalCoins, "500");  // the opening balance
}

void GameManager::onDestroy() {
    engine().store().forgetLateRead(this);
    // Still tagged objects left means a duplicate went: the real one lives on.
    if (engine().countWithTag("GameManager") == 0) lastOneGone();
}

void GameManager::countLevelEnd(int level, bool won) {
    if (won) {
        lossesInARow = 0;
    } else if (lossesInARow > 0 && lostLevel == level) {
        ++lossesInARow;
    } else {
        lostLevel = level;
        lossesInARow = 1;
    }
}

void GameManager::PauseGame() {
    isPaused = true;
    engine().setTimeScale(0);
}

void GameManager::UnPauseGame() {
    isPaused = false;
    engine().setTimeScale(levelSpeed);
}

}  // namespace tamborly
