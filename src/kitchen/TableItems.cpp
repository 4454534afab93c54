// TableItems.cpp - station taps, the fries machine, the cup refill and place release.
#include "kitchen/TableItems.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/Burger.hpp"
#include "kitchen/BurgerParent.hpp"
#include "kitchen/CoffeCup.hpp"
#include "kitchen/CoffeCupParent.hpp"
#include "kitchen/Fries.hpp"
#include "kitchen/FriesParent.hpp"
#include "kitchen/HotDog.hpp"
#include "kitchen/HotDogParent.hpp"
#include "kitchen/UnDoneHotDogMeat.hpp"
#include "kitchen/UnDoneMeat.hpp"
#include "kitchen/UnDoneMeatParent.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"

#include <string>

namespace tamborly {

namespace {

using platform::SceneObject;

// Places 0, 1 and 2 draw their item a little smaller each; later places keep the last scale.
float scaleForPlace(int place, float current) {
    static constexpr float kScales[] = {1.0f, 0.9f, 0.8f};
    // `current` is the scale the station used last, whichever place that was for: place 3 is drawn
    // at 0.8 after place 2, but at 1.0 when place 0 was refilled just before.
    return place >= 0 && place < 3 ? kScales[place] : current;
}

template <typename List>
int firstFree(const List& list) {
    // The lowest free place wins, so with places 0 and 2 free the next item goes to 0. A full or
    // empty list gives -1.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].isavailable) return static_cast<int>(i);
    }
    return -1;
}

// Frees place `index`; false when it was free already or is no place of the list.
template <typename List>
bool release(List& list, int& counter, int index, const char* station) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        platform::log::error("{}: place {} is not one of its {} places; nothing freed", station, index, list.size());
        return false;
    }
    // An item can be ended from its root or from child 0, which share one number. A second release
    // stops here, so the counter drops once for each taken place and keeps matching the list.
    if (list[static_cast<std::size_t>(index)].isavailable) return false;
    list[static_cast<std::size_t>(index)].isavailable = true;
    --counter;
    return true;
}

// The place number lives on child 0's item class and, mirrored, on the root's, so that
// whichever level ends the item frees the same place.
template <typename Item>
void number(SceneObject& instance, int Item::*field, int place) {
    if (SceneObject* item = instance.child(0)) {
        if (auto* component = item->getComponent<Item>()) component->*field = place;
    }
}

template <typename Item, typename Root>
void number(SceneObject& instance, int Item::*field, int place, int Root::*rootField) {
    number(instance, field, place);
    if (auto* root = instance.getComponent<Root>()) root->*rootField = place;
}

GameManager* manager() { return GameManager::Instance(); }

// An item on its marker: under the UI root's scale the marker's world position is not a local
// position of the container, so it is converted.
SceneObject* placeItem(const platform::Template* what, SceneObject* container, const TableItems::Slot& slot, const char* station) {
    // Tested before anything is made, so a badly wired station leaves no stray item. The station's
    // name is part of the log key, so each station reports once.
    if (!what || !container || !slot.position) {
        platform::log::errorOnce(std::string("TableItems.scene.") + station,
                                 std::string("TableItems: the ") + station + " station lacks its template, container or marker; it makes nothing");
        return nullptr;
    }
    SceneObject& item = platform::ui::addChild(*container, *what);
    item.localPosition = container->toLocal(slot.position->worldPosition());
    return &item;
}

// What one tap needs to know of its station. counter and scale refer to fields of TableItems, so
// tapStation() changes those fields even through a const Station; the struct is built for a single
// call.
struct Station {
    const char* name;
    int& counter;
    int limit;
    const platform::Template* what;
    SceneObject* container;
    float& scale;
};

// One tap on a plate or pan station: the place number of the new item, or -1.
template <typename List>
SceneObject* tapStation(List& list, const Station& s, int& place) {
    // The limit is the number unlocked, not the length of the list: with 2 items out and 2
    // unlocked the tap is refused, even if a third place is free.
    if (s.counter >= s.limit) return nullptr;
    // The number goes out through `place`, which can hold an index even when null is returned, so
    // callers use it only together with an item.
    place = firstFree(list);
    if (place < 0) return nullptr;
    SceneObject* item = placeItem(s.what, s.container, list[static_cast<std::size_t>(place)], s.name);
    if (!item) return nullptr;
    s.scale = scaleForPlace(place, s.scale);
    item->localScale = {s.scale, s.scale, s.scale};
    // Counting and taking the place wait until the item exists, so a failed placement leaves the
    // place free and the counter unchanged.
    ++s.counter;
    list[static_cast<std::size_t>(place)].isavailable = false;
    return item;
}

void playBurgerClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBurgerClickedSound();
}

}  // namespace

TableItems* TableItems::find(platform::Engine& engine) {
    SceneObject* holder = engine.findWithTag("TableItems");
    TableItems* table = holder ? holder->getComponent<TableItems>() : nullptr;
    if (!table) platform::log::errorOnce("TableItems.missing", "no object tagged 'TableItems' with its TableItems; places are not freed");
    return table;
}

void TableItems::onCreate() {
    numberOfBurgers = 0;
    numberOfHotDogs = 0;
    numberOfCoffeeCup = 0;
    friesMachineFree = true;
    // The limit is read when the refill runs, not now, so counts loaded in the meantime are used.
    invoke("startFillingCoffeCups", kCupRefillSeconds);
}

void TableItems::onClickedBurger() {
    playBurgerClick();  // also when the tap is refused
    const GameManager* gm = manager();
    int place = -1;
    // Without a game manager the limit is 0, so the tap makes nothing.
    if (SceneObject* item = tapStation(burgerList, {"burger", numberOfBurgers, gm ? gm->unlockedBurgerPlate : 0, simpleBurger, burgerParent.get(), scaleForBurgerBread}, place)) {
        number(*item, &Burger::burgerPositionNumber, place, &BurgerParent::burgerPositionNumber);
    }
}

void TableItems::onClickedHotDog() {
    playBurgerClick();
    const GameManager* gm = manager();
    int place = -1;
    if (SceneObject* item = tapStation(hotDogList, {"hot dog", numberOfHotDogs, gm ? gm->unlockedHotDogsPlate : 0, simpleHotDog, hotDogParent.get(), scaleForHotDogBread}, place)) {
        number(*item, &HotDog::hotDogPositionNumber, place, &HotDogParent::hotDogPositionNumber);
    }
}

void TableItems::onClickedUnDoneMeat() {
    const GameManager* gm = manager();
    int place = -1;
    if (SceneObject* item = tapStation(undoneMeatList, {"patty", numberOfundoneMeat, gm ? gm->unlockedBurgerPan : 0, simpleUndoneMeat, undoneMeatParent.get(), scaleForMeat}, place)) {
        number(*item, &UnDoneMeat::undoneMeatPositionNumber, place, &UnDoneMeatParent::undoneMeatPositionNumber);
    }
}

void TableItems::onClickedUnDoneHotDog() {
    const GameManager* gm = manager();
    int place = -1;
    if (SceneObject* item = tapStation(undoneHotDogList, {"sausage", numberOfundoneHotDog, gm ? gm->unlockedHotDogPan : 0, simpleUndoneHotDog, undoneHotDogParent.get(), scaleForHotDog}, place)) {
        // Here only child 0 carries the number; no root field is written, unlike the burger, hot
        // dog and patty taps.
        number(*item, &UnDoneHotDogMeat::undoneHotDogPositionNumber, place);
    }
}

void TableItems::onClickedFries() {
    const GameManager* gm = manager();
    // friesMachineFree covers the seconds of frying, when the coming portion is not counted yet:
    // without it, further taps would each start another portion.
    if (!gm || numberOfFries >= gm->unlockedFries || !friesMachineFree) return;
    startMakingFries();
}

void TableItems::setFriesMachineLook(bool working) {
    if (SceneObject* machine = friesMachine.get()) {
        if (auto* widget = machine->getComponent<platform::ui::Widget>()) widget->pictureName = working ? machineWorking : machineFree;
    }
    if (SceneObject* effect = friesParticles.get()) effect->setActive(working);
}

void TableItems::startMakingFries() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFriesSound();
    setFriesMachineLook(true);
    friesMachineFree = false;
    invoke("setMachineFree", kFriesSeconds);
}

void TableItems::setMachineFree() {
    // The machine is idle again whatever happens to the portion.
    friesMachineFree = true;
    setFriesMachineLook(false);
    // No place was reserved at the tap, so one is looked for now; with none free the portion is
    // dropped, while the machine is already idle.
    const int place = firstFree(friesList);
    if (place < 0) return;
    SceneObject* item = placeItem(simpleFries, friesParent.get(), friesList[static_cast<std::size_t>(place)], "fries");
    if (!item) return;
    ++numberOfFries;
    friesList[static_cast<std::size_t>(place)].isavailable = false;
    number(*item, &Fries::friesPositionNumber, place, &FriesParent::friesPositionNumber);
}

void TableItems::startFillingCoffeCups() {
    const GameManager* gm = manager();
    // Tops up to the limit in one run: with 1 cup out and 3 unlocked it makes two. Each pass
    // either raises the count or returns, so the loop ends even when the limit is above the number
    // of places.
    while (gm && numberOfCoffeeCup < gm->unlockedColaCups) {
        const int place = firstFree(coffeeList);
        if (place < 0) return;
        SceneObject* item = placeItem(simpleCoffeeCup, coffeeParent.get(), coffeeList[static_cast<std::size_t>(place)], "cup");
        if (!item) return;
        ++numberOfCoffeeCup;
        coffeeList[static_cast<std::size_t>(place)].isavailable = false;
        number(*item, &CoffeCup::coffeeCupPositionNumber, place, &CoffeCupParent::coffeeCupPositionNumber);
    }
}

// These are handed around as member pointers for freeing a place, so they share the void(int)
// form. The answer of release() is not needed here, as freeing a place twice changes nothing.
void TableItems::resetBurgerValue(int index) { release(burgerList, numberOfBurgers, index, "burger"); }
void TableItems::resetHotDogValue(int index) { release(hotDogList, numberOfHotDogs, index, "hot dog"); }
void TableItems::resetUndoneMeatValue(int index) { release(undoneMeatList, numberOfundoneMeat, index, "patty"); }
void TableItems::resetUndoneHotDogValue(int index) { release(undoneHotDogList, numberOfundoneHotDog, index, "sausage"); }
void TableItems::resetFriesValue(int index) { release(friesList, numberOfFries, index, "fries"); }

void TableItems::resetCoffeeValue(int index) {
    // Only a place that was really freed starts the wait. Should an earlier refill have made up
    // the number by then, the run finds the limit reached and makes nothing.
    if (release(coffeeList, numberOfCoffeeCup, index, "cup")) invoke("startFillingCoffeCups", kCupRefillSeconds);
}

}  // namespace tamborly
