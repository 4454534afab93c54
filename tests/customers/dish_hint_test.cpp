// A new dish's hint: one line the first time the dish is ordered, for a few seconds, and
// never again once shown (a stored flag), in this level or the next.
#include "customers/DishHint.hpp"
#include "customers_fixture.hpp"
#include "platform/ui/label.hpp"
#include "scene/CustomerScene.hpp"

namespace {

using tamborly::CustomerHandler;
using tamborly::DishHint;
using tamborly::testing::CustomersTest;
namespace keys = tamborly::keys;

class DishHintTest : public CustomersTest {
protected:
    static DishHint& hintOf(CustomerHandler& driver) { return *driver.object().getComponent<DishHint>(); }
    static bool shown(DishHint& hint) { return hint.plate->activeInHierarchy(); }
    // Runs until a settled customer orders `kind`; false when none does in `seconds`.
    bool runUntilOrdered(CustomerHandler& driver, const std::string& kind, double seconds) {
        return runner.runUntil([&] {
            for (tamborly::Customer* customer : customersOf(driver)) {
                const auto order = orderOf(customer->object());
                if (std::find(order.begin(), order.end(), kind) != order.end()) return true;
            }
            return false;
        }, seconds);
    }
};

TEST_F(DishHintTest, FriesFirstOrderShowsItsLineOnceAndNeverAgain) {
    CustomerHandler& driver = openLevel(tamborly::scenes::dishesFromLevel().fries);
    DishHint& hint = hintOf(driver);
    step();
    EXPECT_FALSE(shown(hint)) << "nothing before an order";
    ASSERT_TRUE(runUntilOrdered(driver, "Fries", 60));
    EXPECT_TRUE(shown(hint));
    EXPECT_EQ(hint.words->text, "New: fries! Tap the fryer, drag a portion over.");
    EXPECT_EQ(engine.store().getInt(keys::DishHintShown("Fries")), 1);
    runner.runFor(DishHint::kShowSeconds + 0.1);
    EXPECT_FALSE(shown(hint)) << "gone after a few seconds";

    CustomerHandler& again = openLevel(tamborly::scenes::dishesFromLevel().fries);
    ASSERT_TRUE(runUntilOrdered(again, "Fries", 60));
    EXPECT_FALSE(shown(hintOf(again))) << "shown once in a player's game";
}

// Several new dishes in one order show one after another; a dish of the first level has none.
TEST_F(DishHintTest, NewDishesTakeTurnsAndPlainOnesHaveNoHint) {
    CustomerHandler& driver = openLevel(20);
    engine.setTimeScale(0);  // no customers of the driver's own meanwhile
    DishHint& hint = hintOf(driver);
    for (const char* kind : {"MeatBurger", "Cup"}) hint.OnDishOrdered(kind);
    EXPECT_FALSE(shown(hint));
    hint.OnDishOrdered("MeatHotDog");
    hint.OnDishOrdered("MeatBurgerSalad");
    hint.OnDishOrdered("MeatHotDog");  // a second customer with the same new dish
    EXPECT_EQ(hint.words->text, "New: hot dogs! A cooked sausage onto a bun.");
    engine.setTimeScale(1);
    runner.runFor(DishHint::kShowSeconds + 0.1);
    EXPECT_TRUE(shown(hint));
    EXPECT_EQ(hint.words->text, "New: salad! Drag the salad onto the burger.");
    runner.runFor(DishHint::kShowSeconds + 0.1);
    EXPECT_NE(hint.words->text, "New: hot dogs! A cooked sausage onto a bun.") << "each once";
}

}  // namespace
