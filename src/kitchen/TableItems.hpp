// TableItems.hpp - the places on the kitchen counter: six stations, each a list of places
// filled in list order up to the count the kitchen has unlocked. A tap on a station puts a new
// item on its first free place; the item gives its place back through reset...Value when it
// leaves. The fries machine makes one portion per tap; cups refill themselves. Found by the
// tag "TableItems".
#pragma once

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/ref.hpp"

#include <string>
#include <vector>

namespace tamborly {

class TableItems : public platform::Component {
public:
    // A place: free or taken, and the marker an item is put on. Its index is its place number.
    struct Slot {
        bool isavailable = true;
        platform::Ref<platform::SceneObject> position;
    };
    struct burgerSlots : Slot {};
    struct hotDogSlots : Slot {};
    struct undoneMeatSlots : Slot {};
    struct undoneHotDogSlots : Slot {};
    struct friesSlots : Slot {};
    struct coffeeSlots : Slot {};

    static constexpr float kFriesSeconds = 5.0f;      // at every level
    static constexpr float kCupRefillSeconds = 2.0f;

    platform::Ref<platform::SceneObject> burgerParent;
    platform::Ref<platform::SceneObject> hotDogParent;
    platform::Ref<platform::SceneObject> friesParent;
    platform::Ref<platform::SceneObject> coffeeParent;
    platform::Ref<platform::SceneObject> undoneMeatParent;
    platform::Ref<platform::SceneObject> undoneHotDogParent;
    const platform::Template* simpleBurger = nullptr;
    const platform::Template* simpleHotDog = nullptr;
    const platform::Template* simpleUndoneMeat = nullptr;
    const platform::Template* simpleUndoneHotDog = nullptr;
    const platform::Template* simpleFries = nullptr;
    platform::Ref<platform::SceneObject> friesMachine;
    const platform::Template* simpleCoffeeCup = nullptr;
    std::string machineFree;     // picture names
    std::string machineWorking;
    platform::Ref<platform::SceneObject> friesParticles;
    int numberOfBurgers = 0;
    int numberOfHotDogs = 0;
    int numberOfundoneMeat = 0;
    int numberOfundoneHotDog = 0;
    int numberOfFries = 0;
    float scaleForMeat = 1;
    float scaleForHotDog = 1;
    float scaleForHotDogBread = 0;
    float scaleForBurgerBread = 0;
    bool friesMachineFree = true;
    int numberOfCoffeeCup = 0;
    static inline float preCP = 0;
    static inline float coinsProgress = 0;
    std::vector<burgerSlots> burgerList;
    std::vector<hotDogSlots> hotDogList;
    std::vector<undoneMeatSlots> undoneMeatList;
    std::vector<undoneHotDogSlots> undoneHotDogList;
    std::vector<friesSlots> friesList;
    std::vector<coffeeSlots> coffeeList;

    void onClickedBurger();
    void onClickedHotDog();
    void onClickedUnDoneMeat();
    void onClickedUnDoneHotDog();
    void onClickedFries();
    void startMakingFries();
    void setMachineFree();
    void startFillingCoffeCups();

    void resetBurgerValue(int index);
    void resetHotDogValue(int index);
    void resetUndoneMeatValue(int index);
    void resetUndoneHotDogValue(int index);
    void resetFriesValue(int index);
    void resetCoffeeValue(int index);

    // The counter of the kitchen, or nullptr (logged once) when it has none.
    static TableItems* find(platform::Engine& engine);

    TAMBORLY_METHODS(platform::bindMethod<&TableItems::onClickedBurger>("onClickedBurger"),
                     platform::bindMethod<&TableItems::onClickedHotDog>("onClickedHotDog"),
                     platform::bindMethod<&TableItems::onClickedUnDoneMeat>("onClickedUnDoneMeat"),
                     platform::bindMethod<&TableItems::onClickedUnDoneHotDog>("onClickedUnDoneHotDog"),
                     platform::bindMethod<&TableItems::onClickedFries>("onClickedFries"),
                     platform::bindMethod<&TableItems::setMachineFree>("setMachineFree"),
                     platform::bindMethod<&TableItems::startFillingCoffeCups>("startFillingCoffeCups"))

protected:
    void onCreate() override;

private:
    void setFriesMachineLook(bool working);
};

}  // namespace tamborly
