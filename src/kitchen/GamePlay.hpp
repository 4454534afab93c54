// GamePlay.hpp - the kitchen screen's panel. When a level's panel is made it copies the
// stored kitchen upgrade levels into the game manager's unlocked counts and shows the
// equipment: open or locked plates, pans or bare stoves, warmer places that take meat or not.
// Every place an upgrade opens shows a padlock while it is locked, so whatever sets the counts
// and calls checkUnlockedItems() again also moves the padlocks.
// It also carries the in-game menu button and the button that opens the upgrades over the
// running level.
#pragma once

#include "navigation/BasePanel.hpp"
#include "platform/ref.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tamborly {

class GameManager;

class GamePlay : public BasePanel {
public:
    using Place = platform::Ref<platform::SceneObject>;

    std::string lockedSprite;  // picture names
    std::string burgerPlateSprite;
    std::string hotDogSprite;
    std::array<std::string, 4> burgerPanSprite;  // one per pan place
    std::array<std::string, 4> hotDogPanSprite;
    std::string stoveSprite;
    std::string heaterSprite;
    std::array<Place, 3> burgerPlateObject;
    std::array<Place, 3> hotDogPlateObject;
    std::array<Place, 4> burgerPanObject;
    std::array<Place, 4> hotDogPanObject;
    std::array<Place, 4> heaterObject;
    std::array<Place, 3> friesObject;
    std::array<Place, 3> colaCupsObject;
    std::array<Place, 4> heaterBoxCollider;  // the volumes meat is dropped into
    // A topping's tools (the salad bowl and its handle, the tomato dispenser, the ketchup
    // bottle) stand on the counter only while orders may ask for its dish.
    std::vector<Place> saladTools, tomatoTools, ketchupTools;
    static inline bool gamestart = true;  // a level is being played (the pause key reads it)
    // The child of every place above that is shown while the place is locked.
    static constexpr const char* kPadlock = "Padlock";

    void checkUnlockedItems();
    void unlockBurgerPlate();
    void unlockHotDogPlate();
    void unlockBurgerPan();
    void unlockHotDogPan();
    void unlockHeater();
    void unlockFries();
    void unlockColaCups();
    void showToppingTools();  // sent by the level driver once it has set the topping counts
    void MenuButtonClick(platform::SceneObject* button);  // home: the player is asked first
    void UnlockingPopUP(platform::SceneObject* button);
    // Upgrades bought while the level runs: the stored levels loaded again, and each newly
    // opened place pops; new cup places are filled.
    void TakeUpgrades();
    // The HUD's pause button: the pause key's pause, for a phone that has no such key.
    void PauseButtonClick(platform::SceneObject* button);

    TAMBORLY_METHODS(platform::bindMethod<&BasePanel::BackBtnPressed>("BackBtnPressed"),
                     platform::bindMethod<&GamePlay::MenuButtonClick>("MenuButtonClick"),
                     platform::bindMethod<&GamePlay::UnlockingPopUP>("UnlockingPopUP"),
                     platform::bindMethod<&GamePlay::showToppingTools>("showToppingTools"),
                     platform::bindMethod<&GamePlay::TakeUpgrades>("TakeUpgrades"),
                     platform::bindMethod<&GamePlay::PauseButtonClick>("PauseButtonClick"))

protected:
    // At creation, before any start step in the kitchen: the counter and the level driver
    // read the counts this loads.
    void onCreate() override;

private:
    // Each station's places and the count of them that is open.
    struct Station {
        std::span<const Place> places;
        int GameManager::*open;
    };
    std::array<Station, 7> stations() const;
    void loadUpgradeLevels(GameManager& gm) const;  // the seven stored station levels
    void showStations();
};

}  // namespace tamborly
