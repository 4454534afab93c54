// Sight.cpp - reading the level's objects into a KitchenSight.
#include "bot/Sight.hpp"

#include "platform/engine.hpp"
#include "platform/scene_object.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/touch_router.hpp"
#include "platform/ui/widget.hpp"

#include <algorithm>
#include <cmath>

namespace tamborly::bot {

using platform::SceneObject;

namespace {

constexpr float kSamePlace = 30;  // px: an item this close to a place sits on it

// Measured on each axis apart, so the reach is a square around the place, not a circle.
bool near(Point a, Point b) { return std::abs(a.x - b.x) < kSamePlace && std::abs(a.y - b.y) < kSamePlace; }
bool has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

Point canvasOf(const SceneObject& object) { return platform::ui::worldToCanvas(object.worldPosition()); }

// Walks down by child names and gives null as soon as one is missing. A null start is allowed, so
// lookups can be chained without checks between them.
const SceneObject* path(const SceneObject* from, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!from) return nullptr;
        from = from->findChild(name);
    }
    return from;
}

// An object already being destroyed counts as gone, even if it is still listed among its parent's
// children.
bool live(const SceneObject& object) { return object.activeInHierarchy() && !object.isBeingDestroyed(); }

// A padlock that is present but inactive doesn't lock the place.
bool showsPadlock(const SceneObject& place) {
    const SceneObject* padlock = place.findChild("Padlock");
    return padlock && live(*padlock);
}

// The open places of a station (children of its place holder): a locked place shows a padlock,
// and may look different from the first, which is always open.
std::vector<const SceneObject*> openPlaces(const SceneObject* holder) {
    std::vector<const SceneObject*> open;
    if (!holder || holder->childCount() == 0) return open;
    // The first place sets the look that the others must share to count as open. A place with
    // another picture is left out even if it shows no padlock.
    const std::string openLook = pictureOf(*holder->child(0));
    for (const SceneObject* place : holder->children()) {
        if (live(*place) && pictureOf(*place) == openLook && !showsPadlock(*place)) open.push_back(place);
    }
    return open;
}

// Occupancy is judged by position alone: with three open plates and buns near two of them, one is
// free.
int freeOf(const std::vector<const SceneObject*>& places, const std::vector<Point>& taken) {
    int free = 0;
    for (const SceneObject* place : places) {
        const Point at = canvasOf(*place);
        free += std::none_of(taken.begin(), taken.end(), [&](Point p) { return near(p, at); }) ? 1 : 0;
    }
    return free;
}

// Describes an object whether or not it can be touched. Without a touch box it gets a box of no
// size at its position and touchable stays false; for null the Seen keeps its defaults, which is
// why Cook checks a station's object before tapping.
Seen seenAnyway(const SceneObject* object) {
    Seen seen;
    if (!object) return seen;
    seen.object = object;
    seen.at = canvasOf(*object);
    const auto box = touchBox(*object);
    seen.box = box.value_or(Box{seen.at.x, seen.at.y, seen.at.x, seen.at.y});
    seen.touchable = box.has_value();
    return seen;
}

// Items (roots) under a container that are still on the counter.
std::vector<const SceneObject*> itemsIn(const SceneObject* container) {
    std::vector<const SceneObject*> items;
    if (!container) return items;
    for (const SceneObject* item : container->children()) {
        if (live(*item)) items.push_back(item);
    }
    return items;
}

// Reads the fillings from words in the picture's name: one that contains both "meat" and "salad"
// gives a burger those two bits. The words are matched with case.
unsigned fillingsOfPicture(const std::string& picture, Food food) {
    if (food == Food::HotDog) return (has(picture, "meat") ? kMeat : 0u) | (has(picture, "ketchup") ? kKetchup : 0u);
    return (has(picture, "meat") ? kMeat : 0u) | (has(picture, "salad") ? kSalad : 0u) | (has(picture, "tomato") ? kTomato : 0u);
}

// The bun itself is the first child of each item's root. Its position, picture and tag are taken
// from that child, not from the root.
std::vector<Bun> bunsIn(const SceneObject* container, Food food) {
    std::vector<Bun> buns;
    for (const SceneObject* root : itemsIn(container)) {
        const SceneObject* bun = root->child(0);
        if (!bun || !live(*bun)) continue;
        Bun seen;
        // Assigns only the Seen part, leaving the Bun's own fields to be filled below.
        static_cast<Seen&>(seen) = seenAnyway(bun);
        seen.fillings = fillingsOfPicture(pictureOf(*bun), food);
        // Cook::serve() hands a bun over only when this tag equals the order's kind.
        seen.tag = bun->tag;
        buns.push_back(seen);
    }
    return buns;
}

// A missing picture or one without a widget counts as fully transparent, so it is never taken for
// the one showing.
float opacity(const SceneObject* picture) {
    const auto* widget = picture ? picture->getComponent<platform::ui::Widget>() : nullptr;
    return widget ? widget->color.a : 0;
}

// Meat shows its doneness by which of its four pictures (raw, cooking, ready, burnt) is showing.
std::vector<Meat> meatIn(const SceneObject* container, const std::vector<Point>& warmers) {
    // The root gives the place to grab, while its "meat" child holds the pictures that tell the
    // doneness. Needs the warmers' positions up front to tell warmed meat from meat in a pan.
    std::vector<Meat> meats;
    for (const SceneObject* root : itemsIn(container)) {
        const SceneObject* meat = root->findChild("meat");
        if (!meat || !live(*meat)) continue;
        Meat seen;
        static_cast<Seen&>(seen) = seenAnyway(root);
        // The first picture is tested before the last, and meat showing neither counts as ready.
        if (opacity(meat->child(0)) > 0) {
            seen.doneness = Meat::Doneness::Cooking;
        } else if (opacity(meat->child(3)) > 0) {
            seen.doneness = Meat::Doneness::Burnt;
        } else {
            seen.doneness = Meat::Doneness::Ready;
            // The opacity of the second picture serves as freshness: at 0.4 the meat is below
            // Cook's parking limit, at 0.8 it is not.
            seen.freshness = std::clamp(opacity(meat->child(1)), 0.0f, 1.0f);
        }
        seen.inWarmer = std::any_of(warmers.begin(), warmers.end(), [&](Point w) { return near(w, seen.at); });
        meats.push_back(seen);
    }
    return meats;
}

// Returns only the items that can be touched, but counts every live one in `all`. The count is
// added to, not reset, so it must start at the right value.
std::vector<Seen> touchableIn(const SceneObject* container, int& all) {
    std::vector<Seen> ready;
    for (const SceneObject* root : itemsIn(container)) {
        ++all;
        if (auto seen = seenIfTouchable(*root)) ready.push_back(*seen);
    }
    return ready;
}

float patienceOf(const SceneObject& character) {
    const SceneObject* fill = path(&character, {"OrderBubble", "PatienceBar", "Fill"});
    const auto* widget = fill ? fill->getComponent<platform::ui::Widget>() : nullptr;
    // A customer without a patience bar is taken as fully patient, so the order isn't rushed ahead
    // of others.
    return widget ? widget->fillAmount() : 1;
}

// Each item in a customer's bubble becomes an order of its own, all with that customer's patience.
// A customer who wants a burger and fries gives two orders.
std::vector<Order> ordersAt(const SceneObject* customers) {
    std::vector<Order> orders;
    for (const SceneObject* customer : itemsIn(customers)) {
        const SceneObject* character = customer->findChild("Character");
        const SceneObject* items = path(character, {"OrderBubble", "OrderItems"});
        if (!items || !live(*items)) continue;  // still walking in, or leaving
        const float patience = patienceOf(*character);
        for (const SceneObject* item : items->children()) {
            // An item without an active touch box is no target for a drag, so it isn't counted as
            // an order.
            if (!live(*item) || !touchBox(*item)) continue;
            Order order = orderFor(item->tag);
            // Overwrites only the Seen part, so the food, fillings and kind set by orderFor()
            // remain.
            static_cast<Seen&>(order) = seenAnyway(item);
            order.patience = patience;
            orders.push_back(order);
        }
    }
    // Cook serves and plans in this order. The sort is stable, so orders of equal patience, such
    // as those of one customer, keep their sequence.
    std::stable_sort(orders.begin(), orders.end(), [](const Order& a, const Order& b) { return a.patience < b.patience; });
    return orders;
}

std::vector<Point> pointsOf(const std::vector<Meat>& meats, bool inWarmer) {
    std::vector<Point> points;
    for (const Meat& m : meats) {
        if (m.inWarmer == inWarmer) points.push_back(m.at);
    }
    return points;
}

}  // namespace

std::string pictureOf(const SceneObject& object) {
    const auto* widget = object.getComponent<platform::ui::Widget>();
    return widget ? widget->pictureName : std::string();
}

// Gives nullopt for an object that isn't live or has no enabled volume. The volume's two world
// corners are converted to canvas pixels, the unit of routes and pointer events.
std::optional<Box> touchBox(const SceneObject& object) {
    const auto* volume = object.getComponent<platform::BoxVolume>();
    if (!live(object) || !volume || !volume->enabled()) return std::nullopt;
    const Box world = volume->worldBox();
    const Point low = platform::ui::worldToCanvas({world.minX, world.minY, 0});
    const Point high = platform::ui::worldToCanvas({world.maxX, world.maxY, 0});
    return Box{low.x, low.y, high.x, high.y};
}

std::optional<Seen> seenIfTouchable(const SceneObject& object) {
    const auto box = touchBox(object);
    if (!box) return std::nullopt;
    // Aims at the middle of the touch box, whereas seenAnyway() uses the object's own position;
    // the two can differ when the volume is off centre.
    return Seen{&object, {(box->minX + box->maxX) / 2, (box->minY + box->maxY) / 2, 0}, *box, true};
}

std::optional<Seen> seenIfReachable(platform::Engine& engine, const SceneObject& object) {
    auto seen = seenIfTouchable(object);
    if (!seen) return std::nullopt;
    const SceneObject* top = platform::ui::TouchRouter::topmostAt(engine, seen->at.x, seen->at.y);
    // The topmost thing at the box's centre may be the object, something inside it or something
    // that contains it. Anything else is lying over it, and a tap would land there instead.
    if (!top || (top != &object && !top->isDescendantOf(object) && !object.isDescendantOf(*top))) return std::nullopt;
    return seen;
}

// Starts at the parent, so an object doesn't count as being under itself.
bool isUnder(const SceneObject& object, std::string_view rootName) {
    for (const SceneObject* at = object.parent(); at; at = at->parent()) {
        if (at->name == rootName) return true;
    }
    return false;
}

std::optional<Seen> reachable(platform::Engine& engine, std::string_view rootName, std::string_view name) {
    for (const auto& object : engine.objects()) {
        // Several objects can share a name. The search goes on past those that are covered or
        // under another root until one can really be tapped.
        if (object->name != name || !isUnder(*object, rootName)) continue;
        if (auto seen = seenIfReachable(engine, *object)) return seen;
    }
    return std::nullopt;
}

// A kind containing "Burger" and "Tomato" gives meat and tomato; meat is in every burger and hot
// dog. Fries and cups must match the whole name. An unknown kind keeps the default food and
// fillings.
Order orderFor(const std::string& kind) {
    Order order;
    order.kind = kind;
    if (has(kind, "Burger")) {
        order.food = Food::Burger;
        order.fillings = kMeat | (has(kind, "Salad") ? kSalad : 0u) | (has(kind, "Tomato") ? kTomato : 0u);
    } else if (has(kind, "HotDog")) {
        order.food = Food::HotDog;
        order.fillings = kMeat | (has(kind, "Ketchup") ? kKetchup : 0u);
    } else if (kind == "Fries") {
        order.food = Food::Fries;
    } else if (kind == "Cup") {
        order.food = Food::Cup;
    }
    return order;
}

// Gives nullopt unless a live table has both a kitchen and a level above it. The sight holds
// pointers to scene objects, so it describes this moment and should be taken afresh for each
// decision.
std::optional<KitchenSight> lookAtKitchen(platform::Engine& engine) {
    const SceneObject* table = engine.findWithTag("TableItems");
    if (!table || !live(*table) || !table->parent() || !table->parent()->parent()) return std::nullopt;
    const SceneObject* kitchen = table->parent();
    const SceneObject* level = kitchen->parent();
    KitchenSight sight;

    // A warmer is free while no meat sits in it.
    std::vector<Seen> warmers;
    // The warmers are read before the meat, because meatIn() needs their places to set inWarmer.
    for (const SceneObject* place : openPlaces(kitchen->findChild("heaterObject"))) warmers.push_back(seenAnyway(place->findChild("heaterBoxCollider")));
    std::vector<Point> warmerPlaces;
    for (const Seen& w : warmers) warmerPlaces.push_back(w.at);
    sight.patties = meatIn(table->findChild("undoneMeatParent"), warmerPlaces);
    sight.sausages = meatIn(table->findChild("undoneHotDogParent"), warmerPlaces);
    // Patties and sausages share the warmers, so both must be gathered before any warmer can be
    // called free.
    std::vector<Point> warmed = pointsOf(sight.patties, true);
    for (const Point& p : pointsOf(sight.sausages, true)) warmed.push_back(p);
    for (const Seen& w : warmers) {
        if (std::none_of(warmed.begin(), warmed.end(), [&](Point p) { return near(p, w.at); })) sight.freeWarmers.push_back(w);
    }
    sight.burgers = bunsIn(table->findChild("burgerParent"), Food::Burger);
    sight.hotDogs = bunsIn(table->findChild("hotDogParent"), Food::HotDog);
    sight.fries = touchableIn(table->findChild("friesParent"), sight.friesOnCounter);
    int cupsOnCounter = 0;
    sight.cups = touchableIn(table->findChild("coffeeParent"), cupsOnCounter);

    std::vector<Point> buns, hotDogs;
    for (const Bun& b : sight.burgers) buns.push_back(b.at);
    for (const Bun& b : sight.hotDogs) hotDogs.push_back(b.at);
    sight.openBurgerPlates = freeOf(openPlaces(kitchen->findChild("burgerPlateObject")), buns);
    sight.openHotDogPlates = freeOf(openPlaces(kitchen->findChild("hotDogPlateObject")), hotDogs);
    // Only meat outside the warmers takes up a pan. Burnt meat still does, until it is binned.
    sight.openPattyPans = freeOf(openPlaces(kitchen->findChild("burgerPanObject")), pointsOf(sight.patties, false));
    sight.openSausagePans = freeOf(openPlaces(kitchen->findChild("hotDogPanObject")), pointsOf(sight.sausages, false));
    // Goes by number rather than position, and can fall below zero if there are more portions than
    // open places; Cook asks for more than zero.
    sight.openFriesPlaces = static_cast<int>(openPlaces(kitchen->findChild("friesObject")).size()) - sight.friesOnCounter;

    sight.burgerBox = seenAnyway(kitchen->findChild("BurgerButton"));
    sight.hotDogBox = seenAnyway(kitchen->findChild("HotDogButton"));
    sight.pattyBox = seenAnyway(kitchen->findChild("UnDoneMeatButton"));
    sight.sausageBox = seenAnyway(kitchen->findChild("UnDoneHotDogButton"));
    sight.tomatoTable = seenAnyway(kitchen->findChild("TomatoTable"));
    sight.dustbin = seenAnyway(kitchen->findChild("DustBin"));
    const SceneObject* machine = kitchen->findChild("friesMachine");
    sight.friesMachine = seenAnyway(machine);
    sight.friesMachineIdle = machine && has(pictureOf(*machine), "idle");
    // The tool is set only when it can be touched now; otherwise Cook leaves that filling for a
    // later look.
    if (const SceneObject* tool = kitchen->findChild("SaladTool")) sight.saladTool = seenIfTouchable(*tool);
    if (const SceneObject* tool = kitchen->findChild("KetchupTool")) sight.ketchupTool = seenIfTouchable(*tool);

    const SceneObject* handler = level->findChild("CustomerHandler");
    sight.orders = ordersAt(path(handler, {"Customers"}));
    for (const SceneObject* pile : itemsIn(path(handler, {"CoinPiles"}))) {
        if (auto seen = seenIfTouchable(*pile)) sight.coinPiles.push_back(*seen);
    }
    const SceneObject* hud = level->findChild("Hud");
    if (const SceneObject* button = path(hud, {"UpgradesButton"})) sight.upgradesButton = seenIfTouchable(*button);
    const SceneObject* pause = path(hud, {"MenuButton"});
    // The menu button serves as a probe: if something else is topmost at its centre, the kitchen
    // is taken as covered.
    sight.uncovered = pause && seenIfReachable(engine, *pause);
    return sight;
}

}  // namespace tamborly::bot
