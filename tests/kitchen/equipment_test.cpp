// The gameplay panel: stored upgrade levels become the unlocked counts and the kitchen's look
// (open or locked plates, pans or stoves, warmer places that take meat or not); its buttons.
#include "support/error_lines.hpp"
#include "customers/CustomerHandler.hpp"
#include "kitchen_fixture.hpp"
#include "menus/kitchenPanel.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/widget.hpp"
#include "state/StoredKeys.hpp"

#include <limits>
#include <span>

namespace {

using platform::SceneObject;
using tamborly::GameManager;
using tamborly::GamePlay;
using tamborly::GameState;
using tamborly::testing::KitchenTest;

// Each test stores upgrade levels, opens the level and reads the result from the panel's places,
// by picture or by padlock.
class EquipmentTest : public KitchenTest {
protected:
    // N is a parameter because the stations differ in length, such as three plates and four pans.
    // Names come back in place order, with an empty string for a place that shows no picture. A
    // place must be set and carry a widget, as both are dereferenced unchecked.
    template <std::size_t N>
    static std::vector<std::string> pictures(const std::array<GamePlay::Place, N>& refs) {
        std::vector<const SceneObject*> places;
        for (const auto& r : refs) places.push_back(r.get());
        std::vector<std::string> names;
        for (const SceneObject* place : places) names.push_back(place->getComponent<platform::ui::Widget>()->pictureName);
        return names;
    }
};

TEST_F(EquipmentTest, AFirstRunStoresOneOfEachAndLocksTheRest) {
    openLevel(1);
    for (const char* key : {tamborly::keys::unlockedBurgerPlate, tamborly::keys::unlockedHotDogsPlate, tamborly::keys::unlockedBurgerPan,
                            tamborly::keys::unlockedHotDogPan, tamborly::keys::unlockedHeater, tamborly::keys::unlockedColaCups, tamborly::keys::unlockedFries}) {
        EXPECT_EQ(engine.store().getInt(key), 1) << key;
    }
    const GameManager& gm = *GameManager::Instance();
    // One place of each of the five kinds adds up to 5. Salad and tomato differ from these: they
    // start at 0.
    EXPECT_EQ(gm.unlockedBurgerPlate + gm.unlockedHotDogsPlate + gm.unlockedBurgerPan + gm.unlockedHotDogPan + gm.unlockedHeater, 5);
    EXPECT_EQ(gm.unlockedSalad, 0);
    EXPECT_EQ(gm.unlockedTomato, 0);
    GamePlay& p = panel();
    // A closed place looks different by station: an empty plate, a bare stove, or no picture at
    // all for the warmer.
    EXPECT_EQ(pictures(p.burgerPlateObject), (std::vector<std::string>{"plate_burger", "plate_empty", "plate_empty"}));
    EXPECT_EQ(pictures(p.hotDogPlateObject), (std::vector<std::string>{"plate_hotdog", "plate_empty", "plate_empty"}));
    EXPECT_EQ(pictures(p.burgerPanObject), (std::vector<std::string>{"pan_patty", "stove", "stove", "stove"}));
    EXPECT_EQ(pictures(p.heaterObject), (std::vector<std::string>{"warmer", "", "", ""}));
    for (std::size_t i = 0; i < 4; ++i) {
        // Only the open warmer place keeps an active volume, so meat dragged over a closed one
        // makes no contact with it.
        EXPECT_EQ(p.heaterBoxCollider[i]->getComponent<platform::BoxVolume>()->isActiveAndEnabled(), i == 0) << "warmer place " << i;
    }
    EXPECT_TRUE(GamePlay::gamestart);
}

TEST_F(EquipmentTest, UpgradeLevelsOpenTheirPlaces) {
    // The levels are passed to openLevel because it writes them to the store before the scene
    // loads, in time for the panel to read them as it opens.
    openLevel(1, {{tamborly::keys::unlockedBurgerPlate, 3}, {tamborly::keys::unlockedHotDogPan, 2}, {tamborly::keys::unlockedHeater, 4}});
    GamePlay& p = panel();
    EXPECT_EQ(pictures(p.burgerPlateObject), (std::vector<std::string>{"plate_burger", "plate_burger", "plate_burger"}));
    EXPECT_EQ(pictures(p.hotDogPanObject), (std::vector<std::string>{"pan_sausage", "pan_sausage", "stove", "stove"}));
    EXPECT_EQ(pictures(p.heaterObject), (std::vector<std::string>{"warmer", "warmer", "warmer", "warmer"}));
    EXPECT_EQ(GameManager::Instance()->unlockedHotDogPan, 2);
}

// Hand-edited extremes: a count is taken within the places the kitchen has.
TEST_F(EquipmentTest, StoredCountsOutsideTheKitchensPlacesAreTakenWithinThem) {
    // Announced before the level opens, since the message is logged while the stored counts are
    // being read.
    tamborly::testing::expectErrorLine("outside 0..");
    openLevel(1, {{tamborly::keys::unlockedBurgerPlate, std::numeric_limits<int>::min()}, {tamborly::keys::unlockedHotDogPan, 0},
                  {tamborly::keys::unlockedHeater, std::numeric_limits<int>::max()}});
    const GameManager& gm = *GameManager::Instance();
    // The lowest int is raised to 0 and the highest lowered to the warmer's 4 places. The stored 0
    // for the pans is in range and stays 0, unlike a missing key, which a first run sets to 1.
    EXPECT_EQ(gm.unlockedBurgerPlate, 0);
    EXPECT_EQ(gm.unlockedHotDogPan, 0);
    EXPECT_EQ(gm.unlockedHeater, 4);
    EXPECT_EQ(pictures(panel().heaterObject), (std::vector<std::string>{"warmer", "warmer", "warmer", "warmer"}));
}

// Each station's places, read as the player sees them: which show a padlock.
struct Station {
    const char* name;
    // A plain function pointer, so the lambdas in the table may capture nothing. The span views
    // the panel's own array and is valid only as long as that panel lives.
    std::span<const GamePlay::Place> (*places)(GamePlay&);
    const char* key;
};

// A padlock counts as shown only if it and its parents are active. A place with no padlock object
// reads as open.
std::vector<bool> padlocksShown(std::span<const GamePlay::Place> places) {
    std::vector<bool> shown;
    for (const auto& place : places) {
        const SceneObject* padlock = place->findChild(GamePlay::kPadlock);
        shown.push_back(padlock && padlock->activeInHierarchy());
    }
    return shown;
}

// The expected answer for padlocksShown: lockedFrom(2, 4) gives false, false, true, true. When
// open equals places the loop does not run and nothing is locked.
std::vector<bool> lockedFrom(std::size_t open, std::size_t places) {
    std::vector<bool> locked(places, false);
    for (std::size_t i = open; i < places; ++i) locked[i] = true;
    return locked;
}

// The span hides the different array lengths, so the padlock tests can treat all the stations
// alike.
const Station kStations[] = {
    {"burger plates", [](GamePlay& p) { return std::span<const GamePlay::Place>(p.burgerPlateObject); }, tamborly::keys::unlockedBurgerPlate},
    {"hot dog plates", [](GamePlay& p) { return std::span<const GamePlay::Place>(p.hotDogPlateObject); }, tamborly::keys::unlockedHotDogsPlate},
    {"patty pans", [](GamePlay& p) { return std::span<const GamePlay::Place>(p.burgerPanObject); }, tamborly::keys::unlockedBurgerPan},
    {"sausage pans", [](GamePlay& p) { return std::span<const GamePlay::Place>(p.hotDogPanObject); }, tamborly::keys::unlockedHotDogPan},
    {"warmer", [](GamePlay& p) { return std::span<const GamePlay::Place>(p.heaterObject); }, tamborly::keys::unlockedHeater},
    {"fries places", [](GamePlay& p) { return std::span<const GamePlay::Place>(p.friesObject); }, tamborly::keys::unlockedFries},
    {"cup places", [](GamePlay& p) { return std::span<const GamePlay::Place>(p.colaCupsObject); }, tamborly::keys::unlockedColaCups},
};

TEST_F(EquipmentTest, EveryLockedPlaceShowsAPadlockAndNoOpenOneDoes) {
    std::map<std::string, int> stored;
    for (const Station& station : kStations) stored[station.key] = 2;
    openLevel(1, stored);
    for (const Station& station : kStations) {
        const auto places = station.places(panel());
        EXPECT_EQ(padlocksShown(places), lockedFrom(2, places.size())) << station.name;
    }
}

TEST_F(EquipmentTest, PadlocksFollowTheEquipmentWhenTheKitchenLooksAgain) {
    openLevel(1);
    // Each key gets its station's own number of places, the highest count that is in range.
    // Writing the store does not by itself change the kitchen; the call below makes the panel read
    // it again.
    for (const Station& station : kStations) engine.store().setInt(station.key, static_cast<int>(station.places(panel()).size()));
    panel().checkUnlockedItems();
    step();
    for (const Station& station : kStations) {
        const auto places = station.places(panel());
        EXPECT_EQ(padlocksShown(places), lockedFrom(places.size(), places.size())) << station.name << ": all open";
    }
    EXPECT_EQ(pictures(panel().heaterObject), (std::vector<std::string>{"warmer", "warmer", "warmer", "warmer"}));
}

TEST_F(EquipmentTest, TheUpgradesOpenAsAPopupOverTheFrozenLevel) {
    tamborly::testing::expectErrorLine("no panel for state unlockKitchenItems");
    openLevel(1);
    SceneObject& level = panel().object();
    auto& panels = tamborly::GameNavigationController::Instance()->panelsTable;
    // The template pointer is kept before its entry is erased, so the same template can be put
    // back for the second tap.
    const tamborly::PanelTemplate* upgrades = panels.at(GameState::unlockKitchenItems);
    panels.erase(GameState::unlockKitchenItems);
    tapOn("UpgradesButton");
    // Time must stop only once a popup is really there, or a failed opening would leave the level
    // frozen with nothing to close.
    EXPECT_EQ(engine.time().timeScale, 1.0f) << "without an upgrades panel the level runs on";
    panels[GameState::unlockKitchenItems] = upgrades;
    tapOn("UpgradesButton");
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_EQ(tamborly::GameNavigationController::Instance()->NavigationStackPeek(), GameState::unlockKitchenItems);
    EXPECT_FALSE(level.isBeingDestroyed()) << "the running level stays";
    EXPECT_TRUE(level.activeInHierarchy());
}


TEST_F(EquipmentTest, AnUpgradeBoughtDuringTheLevelOpensItsPlaceWhenThePopupCloses) {
    openLevel(1);
    // Coins are stored as text and the level as an integer, so each needs the matching setter.
    engine.store().setString(tamborly::keys::TotalPlayerCoins, "500");
    engine.store().setInt(tamborly::keys::PlayerXpLevel, 1);
    tapOn("UpgradesButton");
    step(2);
    auto* shop = engine.findComponent<tamborly::kitchenPanel>();
    ASSERT_NE(shop, nullptr);
    // This tap buys nothing yet: it brings up the confirmation, and the purchase is made by the
    // BuyButton in it.
    tapOn(*shop->burgerBunUpgrade);
    step();
    tapOn(*shop->confirmPopup->findChild("BuyButton"));  // the purchase is asked first
    step();
    EXPECT_EQ(sounds().back(), soundManager().iapSuccessSound) << "the purchase sounds";
    GamePlay& p = panel();
    // The purchase is already in the store here, but the kitchen takes it up only after the popup
    // closes, so the padlock is still on.
    EXPECT_TRUE(p.burgerPlateObject[1]->findChild(GamePlay::kPadlock)->activeSelf()) << "the level is frozen under the popup";
    const SceneObject* close = nullptr;
    for (const auto& o : engine.objects()) {
        // Other panels may have a CloseButton too, so the search is limited to the one beneath the
        // shop, where a lookup by name alone would take the first active match.
        if (o->name == "CloseButton" && o->isDescendantOf(shop->object())) close = o.get();
    }
    ASSERT_NE(close, nullptr);
    tapOn(*close);
    step(2);
    EXPECT_EQ(pictures(p.burgerPlateObject), (std::vector<std::string>{"plate_burger", "plate_burger", "plate_empty"}));
    EXPECT_FALSE(p.burgerPlateObject[1]->findChild(GamePlay::kPadlock)->activeSelf()) << "its padlock goes";
    // Only a place that has just gone from locked to open should jolt, so the first plate, open
    // from the start, is checked as the contrast.
    EXPECT_TRUE(p.burgerPlateObject[1]->getComponent<platform::ui::Jolt>()->playing()) << "the new place pops";
    EXPECT_FALSE(p.burgerPlateObject[0]->getComponent<platform::ui::Jolt>()->playing()) << "the old one stays still";
    // Two buns need two plates: with the first plate taken, the second tap succeeds only if the
    // new place really works and does not merely look open.
    tapOn("BurgerButton");
    tapOn("BurgerButton");
    EXPECT_EQ(itemsIn(table().burgerParent).size(), 2u) << "the new plate takes a bun in this level";
    const auto* driver = engine.findComponent<tamborly::CustomerHandler>();
    EXPECT_EQ(driver->playerTotalXpLevel->text, "0") << "the HUD's badge shows the stored level";
}
}  // namespace
