// Orders: counts by level, distinct kinds from the unlocked families only, at most one burger
// and one hot dog, the count capped by the menu, places filled from the first.
#include "support/error_lines.hpp"
#include "customers_fixture.hpp"
#include "platform/settings_store.hpp"
#include "scene/CustomerScene.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using tamborly::CustomerHandler;
using tamborly::testing::CustomersTest;

// Position 0 is the one place rfind may match here, so this is a prefix test: "MeatBurgerSalad"
// and "MeatBurgerTomato" count as burgers too.
bool isBurger(const std::string& kind) { return kind.rfind("MeatBurger", 0) == 0; }
bool isHotDog(const std::string& kind) { return kind.rfind("MeatHotDog", 0) == 0; }

class OrdersTest : public CustomersTest {
protected:
    // The order a customer gets on reaching its slot, by item place ("" for an unused one).
    std::vector<std::string> drawOrder(CustomerHandler& driver) {
        platform::SceneObject& customer = makeCustomer(driver, "0");
        driver.StopCharacterTween(customer);
        std::vector<std::string> order = orderOf(customer);
        for (const platform::SceneObject* item : orderItems(customer)) {
            const auto* widget = item->getComponent<platform::ui::Widget>();
            if (item->activeInHierarchy()) {
                EXPECT_EQ(widget->pictureName, item->tag) << "the picture names the kind";
            }
        }
        engine.destroy(customer);
        step();
        return order;
    }
};

// Level 1 orders plain burgers and cups; then fries, hot dogs and the toppings come one at a
// time, each new dish two to four levels after the last, so the first 15 levels bring
// something new at least every 4.
TEST_F(OrdersTest, DishesArriveOneByOneAFewLevelsApart) {
    const auto from = tamborly::scenes::dishesFromLevel();
    EXPECT_LT(from.fries, from.hotDog);
    EXPECT_LT(from.hotDog, std::min({from.salad, from.tomato, from.ketchup}));
    std::vector<int> newAt{1, from.fries, from.hotDog, from.salad, from.tomato, from.ketchup};
    std::sort(newAt.begin(), newAt.end());
    for (std::size_t i = 1; i < newAt.size(); ++i) {
        if (i > 1) {
            EXPECT_GE(newAt[i] - newAt[i - 1], 2) << "a dish at level " << newAt[i] << " comes on the heels of the last";
        }
        EXPECT_LE(newAt[i] - newAt[i - 1], 4) << "nothing new between levels " << newAt[i - 1] << " and " << newAt[i];
    }
    EXPECT_GT(newAt.back() + 4, 15) << "something new at least every 4 levels through level 15";
}

TEST_F(OrdersTest, OrdersFollowTheLevelAndTheKitchen) {
    tamborly::testing::expectErrorLine("the order menu is empty");
    const std::set<std::string> plain{"MeatBurger", "MeatHotDog", "Cup", "Fries"};
    // Each dish beyond the plain burger and the cup joins the menu from its level: the campaign's
    // table (src/scene/CustomerScene.cpp) as decided, written out so that a change there shows here.
    const struct {
        int fries = 2, hotDog = 5, salad = 8, tomato = 14, ketchup = 11;
    } from;
    const auto dishesOf = [&](int level) {
        std::set<std::string> kinds{"MeatBurger", "Cup"};
        if (level >= from.fries) kinds.insert("Fries");
        if (level >= from.hotDog) kinds.insert("MeatHotDog");
        if (level >= from.salad) kinds.insert("MeatBurgerSalad");
        if (level >= from.tomato) kinds.insert("MeatBurgerTomato");
        if (level >= from.ketchup) kinds.insert("MeatHotDogKetchup");
        return kinds;
    };
    struct Case {
        std::string name;
        int level;
        std::map<std::string, int> equipment;  // stored upgrade levels; the rest stay at 1 (salad, tomato 0)
        std::set<std::string> kinds;
        std::set<std::size_t> counts;
    };
    const Case cases[] = {
        {"level 1: burgers and cups", 1, {}, dishesOf(1), {1, 2}},
        {"fries' first level", from.fries, {}, dishesOf(from.fries), {1, 2}},
        {"hot dogs' first level, every family", from.hotDog, {}, plain, {1, 2, 3}},
        {"burgers and fries only: three cannot be filled", from.hotDog, {{"unlockedHotDogsPlate", 0}, {"unlockedColaCups", 0}}, {"MeatBurger", "Fries"}, {1, 2}},
        {"cups only", 5, {{"unlockedBurgerPlate", 0}, {"unlockedHotDogsPlate", 0}, {"unlockedFries", 0}}, {"Cup"}, {1}},
        {"a stored salad count opens nothing: the level does", from.hotDog, {{"unlockedSalad", 1}, {"unlockedTomato", 1}}, plain, {1, 2, 3}},
        {"salad's first level", from.salad, {}, dishesOf(from.salad), {1, 2, 3}},
        {"tomato's first level", from.tomato, {}, dishesOf(from.tomato), {1, 2, 3}},
        {"ketchup's first level", from.ketchup, {}, dishesOf(from.ketchup), {1, 2, 3}},
        {"the last level: every variant", 50, {}, dishesOf(50), {1, 2, 3}},
        {"nothing unlocked", 3, {{"unlockedBurgerPlate", 0}, {"unlockedHotDogsPlate", 0}, {"unlockedFries", 0}, {"unlockedColaCups", 0}}, {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"unlockedBurgerPlate", "unlockedHotDogsPlate", "unlockedFries", "unlockedColaCups"}) engine.store().setInt(key, 1);
        for (const char* key : {"unlockedSalad", "unlockedTomato"}) engine.store().setInt(key, 0);
        for (const auto& [key, value] : c.equipment) engine.store().setInt(key, value);
        CustomerHandler& driver = openLevel(c.level);
        engine.setTimeScale(0);  // no customers of the driver's own meanwhile

        std::set<std::string> kindsSeen;
        std::set<std::size_t> countsSeen;
        for (int draw = 0; draw < 300; ++draw) {
            const auto order = drawOrder(driver);
            const auto used = static_cast<std::size_t>(std::count_if(order.begin(), order.end(), [](const std::string& k) { return !k.empty(); }));
            countsSeen.insert(used);
            for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k].empty(), k >= used) << "places fill from the first";
            const std::set<std::string> distinct(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(used));
            EXPECT_EQ(distinct.size(), used) << "no kind twice";
            EXPECT_LE(std::count_if(order.begin(), order.end(), isBurger), 1);
            EXPECT_LE(std::count_if(order.begin(), order.end(), isHotDog), 1);
            kindsSeen.insert(distinct.begin(), distinct.end());
        }
        EXPECT_EQ(kindsSeen, c.kinds);
        EXPECT_EQ(countsSeen, c.counts);
        engine.setTimeScale(1);
    }
    EXPECT_TRUE(log.contains("the order menu is empty"));
}

}  // namespace
