// Cook.cpp - the kitchen's choices, most pressing first.
#include "bot/Cook.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tamborly::bot {

namespace {

// A bun on its way to an order, and the fillings that order wants.
struct Plan {
    const Bun* bun;
    const Order* order;
    // What the order asks for, as filling bits. With meat and salad wanted and only meat in the
    // bun, missing() leaves salad.
    unsigned wanted;
    unsigned missing() const { return wanted & ~bun->fillings; }
};

}  // namespace

struct Cook::Plans {
    std::vector<Plan> plans;  // most impatient order first
    std::vector<const Order*> withoutBun;  // orders no bun on the counter can become
};

namespace {

using Doneness = Meat::Doneness;

// What the hand carries decides what it must not brush on its way.
enum class Carried { BurgerBun, HotDogBun, Patty, Sausage, Topping, Ketchup, Plain };

constexpr float kParkBelowFreshness = 0.5f;  // ready meat nobody needs goes to the warmer by then

// Within a pixel on both axes counts as the same spot. This is how the drag's own target is kept
// out of its hazards.
bool same(Point a, Point b) { return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1; }

// Boxes the carried item would react with on its way. Burger and hot dog buns fear only ready meat
// of their own kind; fillings fear the other buns they could land on, and meat also the free
// warmers. The target at `to` is left out, or no route could end on it.
std::vector<Box> hazardsFor(Carried carried, const KitchenSight& s, Point to) {
    std::vector<Box> boxes;
    const auto buns = [&](const std::vector<Bun>& list) {
        for (const Bun& b : list) {
            if (!same(b.at, to)) boxes.push_back(b.box);
        }
    };
    const auto readyMeat = [&](const std::vector<Meat>& list) {
        for (const Meat& m : list) {
            if (m.doneness == Doneness::Ready) boxes.push_back(m.box);
        }
    };
    const auto warmers = [&] {
        for (const Seen& w : s.freeWarmers) {
            if (!same(w.at, to)) boxes.push_back(w.box);
        }
    };
    switch (carried) {
        case Carried::BurgerBun: readyMeat(s.patties); break;
        case Carried::HotDogBun: readyMeat(s.sausages); break;
        case Carried::Patty: buns(s.burgers); warmers(); break;
        case Carried::Sausage: buns(s.hotDogs); warmers(); break;
        case Carried::Topping: buns(s.burgers); break;
        case Carried::Ketchup: buns(s.hotDogs); break;
        // With no hazards the straight line is both clear and shortest, so these drags run
        // directly to their target.
        case Carried::Plain: break;
    }
    return boxes;
}

// Joins the item's position and the route's legs into one drag of at least two points. Gives
// nullopt when the item can't be touched or each candidate route brushes a hazard; callers then
// try their next choice.
std::optional<Gesture> carry(const Seen& what, Point to, Carried carried, const KitchenSight& s) {
    if (!what.touchable) return std::nullopt;
    auto legs = route(what.at, to, what.box, hazardsFor(carried, s, to));
    if (!legs) return std::nullopt;
    Gesture gesture{what.at};
    gesture.insert(gesture.end(), legs->begin(), legs->end());
    return gesture;
}

// Buns already finished for an order are left to serving; every other order takes the bun that
// is furthest along towards it (a bun holding nothing the order refuses).
Cook::Plans plan(const std::vector<Bun>& buns, const std::vector<Order>& orders, Food food) {
    std::vector<const Order*> open;
    for (const Order& o : orders) {
        if (o.food == food) open.push_back(&o);
    }
    std::vector<bool> used(buns.size(), false);
    std::vector<const Order*> waiting;
    for (const Order* o : open) {
        bool finished = false;
        for (std::size_t i = 0; i < buns.size() && !finished; ++i) {
            if (!used[i] && buns[i].fillings == o->fillings) used[i] = finished = true;
        }
        if (!finished) waiting.push_back(o);
    }
    Cook::Plans result;
    for (const Order* o : waiting) {
        int best = -1;
        for (std::size_t i = 0; i < buns.size(); ++i) {
            if (used[i] || (buns[i].fillings & ~o->fillings) != 0) continue;
            if (best < 0 || std::popcount(buns[i].fillings) > std::popcount(buns[static_cast<std::size_t>(best)].fillings)) best = static_cast<int>(i);
        }
        if (best < 0) {
            result.withoutBun.push_back(o);
            continue;
        }
        used[static_cast<std::size_t>(best)] = true;
        result.plans.push_back({&buns[static_cast<std::size_t>(best)], o, o->fillings});
    }
    return result;
}

// Warmed meat first (it waits for nothing), then the meat closest to burning.
const Meat* readyMeat(const std::vector<Meat>& meats) {
    const Meat* pick = nullptr;
    for (const Meat& m : meats) {
        // Untouchable meat is passed over here, because carry() would refuse it and a piece that
        // can be moved would go unused.
        if (m.doneness != Doneness::Ready || !m.touchable) continue;
        // A warmed piece at freshness 0.9 beats one in a pan at 0.2; between two in pans, 0.2
        // beats 0.6.
        if (!pick || (m.inWarmer && !pick->inWarmer) || (m.inWarmer == pick->inWarmer && m.freshness < pick->freshness)) pick = &m;
    }
    return pick;
}

// Counts raw, cooking and ready pieces, in pans and warmers alike: all of these can still fill a
// bun, while a burnt one has to be replaced.
int unburnt(const std::vector<Meat>& meats) {
    return static_cast<int>(std::count_if(meats.begin(), meats.end(), [](const Meat& m) { return m.doneness != Doneness::Burnt; }));
}

bool lacksBun(const Cook::Plans& p, const Order& order) {
    return std::find(p.withoutBun.begin(), p.withoutBun.end(), &order) != p.withoutBun.end();
}

bool bunLacksMeat(const Cook::Plans& p, const Order& order) {
    return std::any_of(p.plans.begin(), p.plans.end(), [&](const Plan& plan) { return plan.order == &order && (plan.missing() & kMeat) != 0; });
}

}  // namespace

std::optional<Gesture> Cook::next(const KitchenSight& sight, double now) {
    if (auto g = serve(sight)) return g;
    const Plans burgers = plan(sight.burgers, sight.orders, Food::Burger);
    const Plans hotDogs = plan(sight.hotDogs, sight.orders, Food::HotDog);
    if (auto g = meatOntoBuns(sight, burgers, hotDogs)) return g;
    if (auto g = parkMeat(sight)) return g;
    if (auto g = start(sight, burgers, hotDogs, now)) return g;
    if (auto g = toppings(sight, burgers, hotDogs)) return g;
    if (!sight.coinPiles.empty()) return Gesture{sight.coinPiles.front().at};
    return binBurnt(sight);
}

// Takes orders in the sight's sequence, least patience first. A bun must carry the order's exact
// kind as its tag, while for fries and cups the first one that can be carried will do. An order
// that can't be served doesn't hold up the next.
std::optional<Gesture> Cook::serve(const KitchenSight& s) const {
    for (const Order& order : s.orders) {
        const auto offer = [&](const Seen& item, Carried carried) { return carry(item, order.at, carried, s); };
        if (order.food == Food::Burger || order.food == Food::HotDog) {
            const bool burger = order.food == Food::Burger;
            for (const Bun& bun : burger ? s.burgers : s.hotDogs) {
                if (bun.tag != order.kind) continue;
                if (auto g = offer(bun, burger ? Carried::BurgerBun : Carried::HotDogBun)) return g;
            }
        }
        if (order.food == Food::Fries || order.food == Food::Cup) {
            for (const Seen& item : order.food == Food::Fries ? s.fries : s.cups) {
                if (auto g = offer(item, Carried::Plain)) return g;
            }
        }
    }
    return std::nullopt;
}

// Meat that is ready waits for nothing else: it burns, a topping does not.
std::optional<Gesture> Cook::meatOntoBuns(const KitchenSight& s, const Plans& burgers, const Plans& hotDogs) const {
    for (const Plan& p : burgers.plans) {
        if (!(p.missing() & kMeat)) continue;
        if (const Meat* patty = readyMeat(s.patties)) {
            if (auto g = carry(*patty, p.bun->at, Carried::Patty, s)) return g;
        }
    }
    for (const Plan& p : hotDogs.plans) {
        if (!(p.missing() & kMeat)) continue;
        if (const Meat* sausage = readyMeat(s.sausages)) {
            if (auto g = carry(*sausage, p.bun->at, Carried::Sausage, s)) return g;
        }
    }
    return std::nullopt;
}

std::optional<Gesture> Cook::toppings(const KitchenSight& s, const Plans& burgers, const Plans& hotDogs) const {
    for (const Plan& p : burgers.plans) {
        const unsigned missing = p.missing();
        if ((missing & kSalad) && s.saladTool) {
            if (auto g = carry(*s.saladTool, p.bun->at, Carried::Topping, s)) return g;
        }
        if (missing & kTomato) {
            // A press on the dispenser puts a tomato tool in the finger: carried from there.
            if (auto g = carry(s.tomatoTable, p.bun->at, Carried::Topping, s)) return g;
        }
    }
    for (const Plan& p : hotDogs.plans) {
        const unsigned missing = p.missing();
        // Ketchup goes onto the sausage, so not before it.
        if (!(missing & kMeat) && (missing & kKetchup) && s.ketchupTool) {
            if (auto g = carry(*s.ketchupTool, p.bun->at, Carried::Ketchup, s)) return g;
        }
    }
    return std::nullopt;
}

std::optional<Gesture> Cook::parkMeat(const KitchenSight& s) const {
    if (s.freeWarmers.empty()) return std::nullopt;
    for (const auto* meats : {&s.patties, &s.sausages}) {
        const Carried carried = meats == &s.patties ? Carried::Patty : Carried::Sausage;
        for (const Meat& m : *meats) {
            // Meat at freshness 0.6 stays in its pan; at 0.5 or less it is moved. Meat already in
            // a warmer is left there.
            if (m.doneness != Doneness::Ready || m.inWarmer || m.freshness > kParkBelowFreshness) continue;
            // A warmer whose route is blocked doesn't end the search; the next free one is tried.
            for (const Seen& warmer : s.freeWarmers) {
                if (auto g = carry(m, warmer.at, carried, s)) return g;
            }
        }
    }
    return std::nullopt;
}

std::optional<Gesture> Cook::binBurnt(const KitchenSight& s) const {
    for (const auto* meats : {&s.patties, &s.sausages}) {
        for (const Meat& m : *meats) {
            if (m.doneness != Doneness::Burnt) continue;
            if (auto g = carry(m, s.dustbin.at, Carried::Plain, s)) return g;
        }
    }
    return std::nullopt;
}

// What the waiting orders lack, the most impatient first, as a person reads the counter from
// the customer about to leave: fries from the machine; for a burger or hot dog its bun, then its
// meat. Meat is started only for a bun that waits for it, so none lies on a pan with nowhere to
// go while a slow hand catches up. Portions and meat already there go to the first orders.
std::optional<Gesture> Cook::start(const KitchenSight& s, const Plans& burgers, const Plans& hotDogs, double now) {
    int friesThere = s.friesOnCounter;
    int pattiesThere = unburnt(s.patties), sausagesThere = unburnt(s.sausages);
    const auto bunAndMeat = [&](const Order& o, const Plans& plans, int openPlates, const Seen& plates, int openPans, const Seen& pans, int& meatThere) -> std::optional<Gesture> {
        if (lacksBun(plans, o)) return openPlates > 0 ? tapStation(plates, now) : std::nullopt;
        if (!bunLacksMeat(plans, o) || meatThere-- > 0) return std::nullopt;
        return openPans > 0 ? tapStation(pans, now) : std::nullopt;
    };
    for (const Order& o : s.orders) {
        std::optional<Gesture> g;
        if (o.food == Food::Fries && friesThere-- <= 0 && s.friesMachineIdle && s.openFriesPlaces > 0) g = tapStation(s.friesMachine, now);
        if (o.food == Food::Burger) g = bunAndMeat(o, burgers, s.openBurgerPlates, s.burgerBox, s.openPattyPans, s.pattyBox, pattiesThere);
        if (o.food == Food::HotDog) g = bunAndMeat(o, hotDogs, s.openHotDogPlates, s.hotDogBox, s.openSausagePans, s.sausageBox, sausagesThere);
        if (g) return g;
    }
    return std::nullopt;
}

// A station that did not answer a tap (it was full after all) is left a moment.
std::optional<Gesture> Cook::tapStation(const Seen& station, double now) {
    if (!station.object) return std::nullopt;
    // Only the last station tapped is remembered. Tapped at 10.0, it is refused at 10.5 and
    // allowed again at 11.0; a different station can be tapped at once.
    if (station.object == lastStation_ && now - lastStationAt_ < kStationPatience) return std::nullopt;
    lastStation_ = station.object;
    lastStationAt_ = now;
    return Gesture{station.at};
}

}  // namespace tamborly::bot
