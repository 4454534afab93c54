// GamePlay.cpp - loading the equipment and showing it; the two buttons of the panel.
#include "kitchen/GamePlay.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/TableItems.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/scene_object.hpp"
#include "platform/settings_store.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"
#include "state/KitchenSpeed.hpp"
#include "state/StoredKeys.hpp"
#include "state/StoredRange.hpp"
#include "kitchen/Messages.hpp"

#include <algorithm>
#include <span>

namespace tamborly {

namespace {

using Place = GamePlay::Place;

void showPicture(const Place& place, const std::string& picture) {
    if (platform::SceneObject* o = place.get()) {
        if (auto* widget = o->getComponent<platform::ui::Widget>()) widget->setPicture(picture);
    }
}

// The padlock is found by its child name, so a place whose child is named otherwise shows no lock,
// and nothing is logged here.
void showPadlock(const Place& place, bool locked) {
    if (platform::SceneObject* o = place.get()) {
        if (platform::SceneObject* padlock = o->findChild(GamePlay::kPadlock)) padlock->setActive(locked);
    }
}

// The count is signed and is compared as such: with 2 unlocked, places 0 and 1 are open and place
// 2 is locked, while 0 or a negative count opens none.
bool isOpen(std::size_t place, int unlocked) { return static_cast<int>(place) < unlocked; }

// Places 0 to n-1 are open, the rest locked.
template <typename PictureOf>
void showStation(std::span<const Place> places, int unlocked, PictureOf openPicture, const std::string& lockedPicture) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool open = isOpen(i, unlocked);
        // The picture is asked for by place number and only for an open place, so a picture list
        // passed in needs an entry for each place that can open. A count above the number of
        // places just opens them all, as the loop ends with the list.
        showPicture(places[i], open ? openPicture(i) : lockedPicture);
        showPadlock(places[i], !open);
    }
}

// Places that keep their picture, locked or not: only the padlock tells.
void showPadlocks(std::span<const Place> places, int unlocked) {
    for (std::size_t i = 0; i < places.size(); ++i) showPadlock(places[i], !isOpen(i, unlocked));
}

// A button handler undoes the toolkit's press effect on its button first.
void unpress(platform::SceneObject* button) {
    if (button) button->localScale = {1, 1, 1};
}

// The member pointer says which count is read. Without a game manager the answer is 0, which makes
// the whole kitchen show as locked.
int unlocked(int GameManager::*count) {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->*count : 0;
}

void playButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
}

}  // namespace

void GamePlay::onCreate() {
    gamestart = true;
    platform::SettingsStore& store = engine().store();
    // The level runs at the kitchen speed chosen when it starts; a restart takes a new choice.
    if (GameManager* gm = GameManager::Instance()) gm->levelSpeed = kitchenSpeed::scaleOf(kitchenSpeed::stored(store));
    kitchenSpeed::runLevelClock(engine());
    for (const char* key : {keys::unlockedBurgerPlate, keys::unlockedHotDogsPlate, keys::unlockedBurgerPan, keys::unlockedHotDogPan,
                            keys::unlockedHeater, keys::unlockedColaCups, keys::unlockedFries}) {
        if (!store.hasKey(key)) store.setInt(key, 1);
    }
    checkUnlockedItems();
}

void GamePlay::checkUnlockedItems() {
    if (GameManager* gm = GameManager::Instance()) {
        const platform::SettingsStore& store = engine().store();
        loadUpgradeLevels(*gm);
        // These two are read here and not in loadUpgradeLevels(), because TakeUpgrades() calls
        // that one in mid-level and would overwrite the level driver's topping counts.
        gm->unlockedSalad = store.getInt(keys::unlockedSalad);
        gm->unlockedTomato = store.getInt(keys::unlockedTomato);
    }
    showStations();
}

void GamePlay::loadUpgradeLevels(GameManager& gm) const {
    const platform::SettingsStore& store = engine().store();
    // A hand-edited count is taken within the places the kitchen has.
    const auto places = [&store](const char* key, std::size_t count) { return storedInRange(store, key, 0, static_cast<int>(count)); };
    gm.unlockedBurgerPlate = places(keys::unlockedBurgerPlate, burgerPlateObject.size());
    gm.unlockedHotDogsPlate = places(keys::unlockedHotDogsPlate, hotDogPlateObject.size());
    gm.unlockedBurgerPan = places(keys::unlockedBurgerPan, burgerPanObject.size());
    gm.unlockedHotDogPan = places(keys::unlockedHotDogPan, hotDogPanObject.size());
    gm.unlockedHeater = places(keys::unlockedHeater, heaterObject.size());
    gm.unlockedFries = places(keys::unlockedFries, friesObject.size());
    gm.unlockedColaCups = places(keys::unlockedColaCups, colaCupsObject.size());
}

void GamePlay::showStations() {
    unlockBurgerPlate();
    unlockHotDogPlate();
    unlockBurgerPan();
    unlockHotDogPan();
    unlockHeater();
    unlockFries();
    unlockColaCups();
}

void GamePlay::unlockBurgerPlate() {
    showStation(burgerPlateObject, unlocked(&GameManager::unlockedBurgerPlate), [&](std::size_t) { return burgerPlateSprite; }, lockedSprite);
}

void GamePlay::unlockHotDogPlate() {
    showStation(hotDogPlateObject, unlocked(&GameManager::unlockedHotDogsPlate), [&](std::size_t) { return hotDogSprite; }, lockedSprite);
}

void GamePlay::unlockBurgerPan() {
    // Pictures go by place here, four for four places, where the plates share one. The lambda
    // refers to this panel and is used up before showStation() returns.
    showStation(burgerPanObject, unlocked(&GameManager::unlockedBurgerPan), [&](std::size_t i) { return burgerPanSprite[i]; }, stoveSprite);
}

void GamePlay::unlockHotDogPan() {
    showStation(hotDogPanObject, unlocked(&GameManager::unlockedHotDogPan), [&](std::size_t i) { return hotDogPanSprite[i]; }, stoveSprite);
}

// A locked warmer place shows nothing and takes no meat; pictures keep the scene's size.
void GamePlay::unlockHeater() {
    const int open = unlocked(&GameManager::unlockedHeater);
    for (std::size_t i = 0; i < heaterObject.size(); ++i) {
        const bool placeOpen = isOpen(i, open);
        if (platform::SceneObject* place = heaterObject[i].get()) {
            if (auto* widget = place->getComponent<platform::ui::Widget>()) widget->pictureName = placeOpen ? heaterSprite : std::string();
        }
        showPadlock(heaterObject[i], !placeOpen);
        // The drop volumes run parallel to heaterObject: entry i of both belongs to the same
        // place, so the two arrays must keep the same length and order.
        if (platform::SceneObject* drop = heaterBoxCollider[i].get()) {
            if (auto* volume = drop->getComponent<platform::BoxVolume>()) volume->setEnabled(placeOpen);
        }
    }
}

// The counter limits how many portions and cups there are; the padlocks show where more go.
void GamePlay::unlockFries() { showPadlocks(friesObject, unlocked(&GameManager::unlockedFries)); }

void GamePlay::unlockColaCups() { showPadlocks(colaCupsObject, unlocked(&GameManager::unlockedColaCups)); }

void GamePlay::showToppingTools() {
    const auto show = [](const std::vector<Place>& tools, int unlockedCount) {
        for (const Place& tool : tools) {
            // A topping's count acts as a yes or no: 1 and 3 both show its tools, 0 hides them.
            if (platform::SceneObject* o = tool.get()) o->setActive(unlockedCount > 0);
        }
    };
    show(saladTools, unlocked(&GameManager::unlockedSalad));
    show(tomatoTools, unlocked(&GameManager::unlockedTomato));
    show(ketchupTools, unlocked(&GameManager::unlockedKatchup));
}

// The spans look into this panel's own arrays, so the result must not outlive the panel. A new
// station needs a row here to pop, and a line in loadUpgradeLevels() and showStations().
std::array<GamePlay::Station, 7> GamePlay::stations() const {
    return {{{burgerPlateObject, &GameManager::unlockedBurgerPlate},
             {hotDogPlateObject, &GameManager::unlockedHotDogsPlate},
             {burgerPanObject, &GameManager::unlockedBurgerPan},
             {hotDogPanObject, &GameManager::unlockedHotDogPan},
             {heaterObject, &GameManager::unlockedHeater},
             {friesObject, &GameManager::unlockedFries},
             {colaCupsObject, &GameManager::unlockedColaCups}}};
}

// The topping counts stay as the level driver set them for this level.
void GamePlay::TakeUpgrades() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    std::array<int, 7> openBefore{};
    const auto all = stations();
    // The old counts have to be noted before loadUpgradeLevels() overwrites them; the difference
    // is what pops below.
    for (std::size_t s = 0; s < all.size(); ++s) openBefore[s] = gm->*all[s].open;
    loadUpgradeLevels(*gm);
    showStations();
    for (std::size_t s = 0; s < all.size(); ++s) {
        // With 1 open before and 3 now, places 1 and 2 pop. The upper end is cut to the number of
        // places and the lower end to 0, so a stored count of 5 for 3 places, or a negative old
        // one, does not index outside; an unchanged or lower count pops nothing.
        const int now = std::min(gm->*all[s].open, static_cast<int>(all[s].places.size()));
        for (int i = std::max(openBefore[s], 0); i < now; ++i) {
            platform::SceneObject* place = all[s].places[static_cast<std::size_t>(i)].get();
            if (auto* pop = place ? place->getComponent<platform::ui::Jolt>() : nullptr) pop->play();
        }
    }
    // A higher cup limit does not by itself make more cups: the refill otherwise runs after the
    // counter's creation or after a cup's place is freed.
    if (TableItems* counter = TableItems::find(engine())) counter->startFillingCoffeCups();
}

void GamePlay::PauseButtonClick(platform::SceneObject* button) {
    unpress(button);
    playButtonSound();
    engine().broadcast(messages::kitchen::onPauseButton);  // the pause key's component pauses, during play only
}

void GamePlay::MenuButtonClick(platform::SceneObject* button) {
    unpress(button);
    playButtonSound();
    engine().broadcast(messages::kitchen::onHomeButton);  // the pause layer asks before the level is left
}

// The upgrades open as a popup over the frozen level; their panel sets the time scale back
// to 1 when it closes. Without a panel for them the level is not frozen.
void GamePlay::UnlockingPopUP(platform::SceneObject* button) {
    unpress(button);
    GameNavigationController* navigation = GameNavigationController::Instance();
    // The panel is looked for before time stops, since without it nothing would set the time scale
    // back. A press that ends here makes no sound either.
    if (!navigation || !navigation->GetMenuForState(GameState::unlockKitchenItems)) return;
    engine().setTimeScale(0);
    playButtonSound();
    navigation->PushPanel(GameState::unlockKitchenItems);
}

}  // namespace tamborly
