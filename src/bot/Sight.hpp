// Sight.hpp - what the bot sees of the kitchen, as a player sees it: orders in the customers'
// bubbles, coin piles, and what lies on the counter, told apart by picture, tag and place.
// Something counts as ready to handle when it can be touched (a filling cup, raw meat and a
// tool on its way home cannot). Canvas pixels throughout. One look is O(objects in the level).
#pragma once

#include "bot/Route.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tamborly::bot {

// Something on screen: where to press it, and its touch box.
struct Seen {
    const platform::SceneObject* object = nullptr;  // identity within one look
    Point at;
    Box box;
    bool touchable = false;  // the box is its touch box; otherwise a point where it lies
};

// Fillings as bits: a burger's meat 1, salad 2, tomato 4; a hot dog's sausage 1, ketchup 2.
inline constexpr unsigned kMeat = 1, kSalad = 2, kTomato = 4, kKetchup = 2;

enum class Food { Burger, HotDog, Fries, Cup, Unknown };

struct Order : Seen {
    Food food = Food::Unknown;
    unsigned fillings = 0;
    std::string kind;      // the item's tag that serves it
    float patience = 1;    // the customer's bar, 1 full
};

struct Bun : Seen {
    unsigned fillings = 0;
    std::string tag;
};

struct Meat : Seen {
    enum class Doneness { Cooking, Ready, Burnt } doneness = Doneness::Cooking;
    float freshness = 1;   // in the ready phase: 1 just done, 0 about to burn
    bool inWarmer = false;
};

struct KitchenSight {
    std::vector<Order> orders;  // most impatient first
    std::vector<Seen> coinPiles;
    std::vector<Bun> burgers, hotDogs;
    std::vector<Meat> patties, sausages;
    std::vector<Seen> fries, cups;  // ready to serve
    std::vector<Seen> freeWarmers;
    int friesOnCounter = 0;         // ready or not
    int openBurgerPlates = 0, openHotDogPlates = 0, openPattyPans = 0, openSausagePans = 0, openFriesPlaces = 0;
    bool friesMachineIdle = false;
    Seen burgerBox, hotDogBox, pattyBox, sausageBox, friesMachine, tomatoTable, dustbin;
    std::optional<Seen> saladTool, ketchupTool;  // when they can be picked up
    std::optional<Seen> upgradesButton;
    bool uncovered = false;  // no popup or advert lies over the kitchen (a tap on its pause button would reach it)
};

// The kitchen of the level being played, or nullopt when none is on screen.
std::optional<KitchenSight> lookAtKitchen(platform::Engine& engine);

// Food and fillings that an item or order tag stands for ("MeatBurgerTomatoSalad": a burger of 7).
Order orderFor(const std::string& kind);

// Helpers for any screen.
std::optional<Box> touchBox(const platform::SceneObject& object);     // nullopt: not touchable
std::optional<Seen> seenIfTouchable(const platform::SceneObject& object);
// Touchable and the topmost thing under its centre (no popup or advert over it).
std::optional<Seen> seenIfReachable(platform::Engine& engine, const platform::SceneObject& object);
std::string pictureOf(const platform::SceneObject& object);
bool isUnder(const platform::SceneObject& object, std::string_view rootName);  // an ancestor has that name
// The first object called `name` under a root called `rootName` that a tap would reach.
std::optional<Seen> reachable(platform::Engine& engine, std::string_view rootName, std::string_view name);

}  // namespace tamborly::bot
