// Serving: a matching item dragged into an order place is served once (place freed, item gone,
// place hidden, the bar topped up), or let go anywhere over its customer; a wrong one passes
// by, and the completed order pays plain or with a tip by the patience left.
#include "support/error_lines.hpp"
#include "customers_fixture.hpp"
#include "kitchen/Fries.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/KitchenItems.hpp"

#include <map>

namespace {

using platform::SceneObject;
using tamborly::Customer;
using tamborly::CustomerHandler;
using tamborly::TableItems;
using tamborly::testing::CustomersTest;

class ServingTest : public CustomersTest {
protected:
    // The level's first customer at its slot, its order replaced by `kinds`.
    Customer& settledWithOrder(CustomerHandler& driver, std::vector<std::string> kinds) {
        // The emptiness check comes first because front() needs an element. The 12 s cover both
        // the arrival and the walk to the slot.
        runner.runUntil([&] { return !customersOf(driver).empty() && customersOf(driver).front()->StartProgressBar; }, 12);
        Customer& customer = *customersOf(driver).front();
        setOrder(customer, kinds);
        return customer;
    }
    // The order must not be longer than the customer has places. Places beyond it are hidden and
    // keep their old tag.
    static void setOrder(Customer& customer, const std::vector<std::string>& kinds) {
        const auto items = orderItems(customer.object());
        for (std::size_t k = 0; k < items.size(); ++k) {
            items[k]->setActive(k < kinds.size());
            if (k < kinds.size()) items[k]->tag = kinds[k];
        }
        // Kept equal to the places shown, so that serving all of them completes the order.
        customer.OrderNumber = static_cast<int>(kinds.size());
    }
    // A kitchen item from its real template, as `tag`, put over `where` until contacts ran.
    platform::Ref<SceneObject> dropOn(const platform::Template& what, const std::string& tag, SceneObject& where) {
        SceneObject& table = *engine.findWithTag("TableItems");
        SceneObject& root = platform::ui::addChild(table, what);
        // The kind is read from the first child, not the root, so that is where the tag goes.
        root.child(0)->tag = tag;
        root.setWorldPosition(where.worldPosition());
        // Taken before the steps, since a serve destroys the item. Callers test the Ref to learn
        // whether it is still there.
        platform::Ref<SceneObject> dropped(root);
        step(3);
        return dropped;
    }
    static float fill(const Customer& customer) { return customer.progressBar->fillAmount(); }
};

TEST_F(ServingTest, AMatchingItemIsServedOnceAndFreesItsPlace) {
    CustomerHandler& driver = openLevel(1);
    // Two places, so that one serve leaves the order unfinished.
    Customer& customer = settledWithOrder(driver, {"Fries", "Cup"});
    // Low enough that the 0.1 given back shows in full, 0.6 to 0.7, without reaching the top of
    // the bar.
    customer.progressBar->setFillAmount(0.6f);
    SceneObject* order = orderItems(customer.object())[0];
    const platform::Ref<SceneObject> fries(dropOn(tamborly::scenes::simpleFries(), "Fries", *order));
    EXPECT_FALSE(order->activeSelf()) << "the served place hides";
    EXPECT_FALSE(fries) << "the item left the scene";
    EXPECT_EQ(customer.orderListCounter, 1);
    EXPECT_NEAR(fill(customer), 0.7f, 1e-5f) << "a partial serve gives back patience";
    EXPECT_FALSE(customer.orderCompleted);
}

TEST_F(ServingTest, TheServedItemFreesThePlaceItsNumberNames) {
    CustomerHandler& driver = openLevel(1);
    Customer& customer = settledWithOrder(driver, {"Fries"});
    TableItems& table = *TableItems::find(engine);
    // The test uses place 1, so at least two places must exist before it is indexed.
    ASSERT_GE(table.friesList.size(), 2u);
    // Marks place 1 as taken, as if the portion had been standing there, so that freeing it can be
    // seen.
    table.friesList[1].isavailable = false;
    SceneObject& root = platform::ui::addChild(*engine.findWithTag("TableItems"), tamborly::scenes::simpleFries());
    // Must be set before the item touches the order, because the serve uses this number to pick
    // the place to free.
    root.child(0)->getComponent<tamborly::Fries>()->friesPositionNumber = 1;
    root.setWorldPosition(orderItems(customer.object())[0]->worldPosition());
    step(3);
    EXPECT_TRUE(table.friesList[1].isavailable);
    // The order had a single place, so this one serve also completes it.
    EXPECT_TRUE(customer.orderCompleted);
}

TEST_F(ServingTest, AWrongItemPassesByWithoutEffect) {
    CustomerHandler& driver = openLevel(1);
    Customer& customer = settledWithOrder(driver, {"MeatBurger"});
    SceneObject* order = orderItems(customer.object())[0];
    // The tag has to match in full: "MeatBurgerSalad" begins with "MeatBurger" but does not serve
    // it.
    const platform::Ref<SceneObject> burger(dropOn(tamborly::scenes::simpleBurger(), "MeatBurgerSalad", *order));
    EXPECT_TRUE(order->activeSelf());
    EXPECT_TRUE(burger);
    EXPECT_EQ(customer.orderListCounter, 0);
}

TEST_F(ServingTest, OneBurgerServesOneOrderEvenOverTwo) {
    tamborly::testing::expectErrorLine("a served 'MeatBurger' belongs to no counter place");  // the burger is made outside the counter's places
    CustomerHandler& driver = openLevel(1);
    Customer& first = settledWithOrder(driver, {"MeatBurger"});
    SceneObject& second = makeCustomer(driver, "3");
    Customer& other = *second.getComponent<Customer>();
    other.orderList->setActive(true);
    setOrder(other, {"MeatBurger"});
    SceneObject* firstOrder = orderItems(first.object())[0];
    second.setWorldPosition(first.object().worldPosition());
    step(1);
    dropOn(tamborly::scenes::simpleBurger(), "MeatBurger", *firstOrder);
    EXPECT_EQ(first.orderListCounter + other.orderListCounter, 1) << "spent on its first serve";
}

TEST_F(ServingTest, MoreThanHalfThePatienceLeftPaysATip) {
    struct Case { float fill; const char* pile; };
    // The tip needs more than half, so 0.5 itself pays plain. It also shows that the last serve is
    // judged on the bar as it stood: with the 0.1 of a partial serve added first, it would be 0.6
    // and tip.
    const Case cases[] = {{1.0f, "coins_tip"}, {0.51f, "coins_tip"}, {0.5f, "coins"}, {0.3f, "coins"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        CustomerHandler& driver = openLevel(1);
        Customer& customer = settledWithOrder(driver, {"Fries"});
        customer.progressBar->setFillAmount(c.fill);
        dropOn(tamborly::scenes::simpleFries(), "Fries", *orderItems(customer.object())[0]);
        std::vector<std::string> piles;
        for (SceneObject* pile : driver.coinsParent->children()) {
            // The parent holds more than piles, so they are picked by the customer's slot tag,
            // leaving out those already on their way out.
            if (pile->tag == customer.object().tag && !pile->isBeingDestroyed()) piles.push_back(pile->getComponent<platform::ui::Widget>()->pictureName);
        }
        // Comparing the whole list checks the number as well: two piles for one order would fail.
        EXPECT_EQ(piles, std::vector<std::string>{c.pile});
        EXPECT_EQ(manager().customerServed, 1);
        EXPECT_FALSE(driver.cutomersSlots[0].isavailable) << "the slot stays taken until the pile is collected";
    }
}

TEST_F(ServingTest, NothingIsServedOnceTheLevelHasEnded) {
    CustomerHandler& driver = openLevel(1);
    Customer& customer = settledWithOrder(driver, {"Fries"});
    // One world unit is 360 canvas px, so a world x of 0.5 becomes 180.
    const auto canvasOf = [](const SceneObject& o) { return o.worldPosition() * 360.0f; };
    const platform::Vec3 machine = canvasOf(*engine.findWithTag("TableItems")->getComponent<TableItems>()->friesMachine);
    runner.tap(machine.x, machine.y);
    runner.runFor(6);  // the portion is out
    SceneObject& fries = *engine.findWithTag("TableItems")->getComponent<TableItems>()->friesParent->children().front();
    // Called with the portion ready and the order still open, so the end of the level is the one
    // thing that can stop the serve.
    driver.StopLevelTimer();  // the time is up
    const platform::Vec3 from = canvasOf(fries), to = canvasOf(*orderItems(customer.object())[0]);
    runner.touchDown(from.x, from.y);
    // One move per frame, so contacts run all along the way. Step 6 is halfway, and step 12 lands
    // exactly on the order place.
    for (int i = 1; i <= 12; ++i) {
        const platform::Vec3 at = platform::lerp(from, to, static_cast<float>(i) / 12.0f);
        runner.touchMove(at.x, at.y);
        step();
    }
    // The item is held over the place for three frames before the finger lifts, so both ways of
    // serving get their chance: by contact and by letting go.
    step(3);
    runner.touchUp(to.x, to.y);
    step(3);
    EXPECT_EQ(customer.orderListCounter, 0) << "the orders closed with the level";
    EXPECT_EQ(manager().customerServed, 0);
    EXPECT_TRUE(driver.coinsParent->children().size() <= 1) << "no pile that nobody could collect";  // the sparkle stays
}

TEST_F(ServingTest, AMatchingItemLetGoOverTheCustomerIsServed) {
    struct Case {
        const char* where;
        platform::Vec3 fromCharacter;  // canvas px from the character's centre
        const platform::Template& (*item)();
        const char* kind;
        bool served;
        float pressBelow = 0;  // canvas px the finger takes the item below its centre
    };
    const Case cases[] = {
        {"on the customer", {0, 0, 0}, tamborly::scenes::simpleFries, "Fries", true},  // a portion rides 72 px over the finger
        {"between two customers", {150, 0, 0}, tamborly::scenes::simpleFries, "Fries", false},
        {"a wrong kind on the customer", {0, 0, 0}, tamborly::scenes::simpleBurger, "MeatBurger", false},
        // A cup taken by its foot and let go with the finger on the customer's head: the cup
        // itself rides past the top of the customer, the finger is on them.
        {"a cup, the finger on the head", {0, 120, 0}, tamborly::scenes::simpleCoffeeCup, "Cup", true, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CustomerHandler& driver = openLevel(1);
        Customer& customer = settledWithOrder(driver, {std::string(c.kind) == "Cup" ? "Cup" : "Fries"});
        const platform::Vec3 target = platform::ui::worldToCanvas(customer.object().child(0)->worldPosition()) + c.fromCharacter;
        const platform::Vec3 start = target + platform::Vec3{40, 0, 0};  // picked up just beside, away from the bubble
        SceneObject& root = platform::ui::addChild(*engine.findWithTag("TableItems"), c.item());
        root.child(0)->tag = c.kind;
        root.setWorldPosition(platform::ui::canvasToWorld(start.x, start.y + c.pressBelow));
        const platform::Ref<SceneObject> item(root);
        step(2);
        runner.runUntil([&] { return root.getComponent<platform::BoxVolume>()->enabled(); }, 6);  // a new cup fills first
        runner.drag(start.x, start.y, target.x, target.y);
        step(3);
        SceneObject* order = orderItems(customer.object())[0];
        EXPECT_EQ(customer.orderListCounter, c.served ? 1 : 0);
        EXPECT_EQ(order->activeSelf(), !c.served);
        EXPECT_EQ(static_cast<bool>(item), !c.served);
    }
}

}  // namespace

// A cup drag as a 740 x 360 phone's page handed it to the game (canvas px, frames apart):
// from the cup place up and across to the second customer's cup order, past the third
// customer's order. What the customer on the way ordered decides who is served: an order
// takes a matching dish on contact, before the finger reaches the one aimed at.
TEST_F(ServingTest, APhoneDragOfACupIsServedToTheFirstCupOrderOnItsWay) {
    struct Touch { int framesAfter; char type; float x, y; };
    const Touch recorded[] = {
        {0, 'd', 504, -174}, {2, 'm', 458, -156}, {5, 'm', 410, -138}, {5, 'm', 364, -118}, {4, 'm', 318, -100},
        {4, 'm', 270, -82}, {5, 'm', 224, -64}, {5, 'm', 178, -44}, {4, 'm', 130, -26}, {4, 'm', 84, -8},
        {4, 'm', 38, 10}, {4, 'm', -10, 30}, {3, 'm', -56, 48}, {4, 'm', -102, 66}, {3, 'm', -150, 84},
        {3, 'm', -196, 104}, {13, 'u', -196, 104},
    };
    struct Case {
        const char* where;
        std::vector<std::string> onTheWay;  // the third customer's order
        const char* servedTag;              // the slot of the customer who gets the cup
    };
    const Case cases[] = {
        {"the customer on the way wants a cup too", {"Cup", "Fries"}, "2"},
        {"the customer on the way wants no cup", {"MeatBurger", "Fries"}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CustomerHandler& driver = openLevel(2);
        runner.runUntil([&] {
            const auto customers = customersOf(driver);
            return customers.size() >= 3 && std::all_of(customers.begin(), customers.begin() + 3, [](const Customer* k) { return k->StartProgressBar; });
        }, 40);
        std::map<std::string, Customer*> bySlot;
        for (Customer* customer : customersOf(driver)) {
            bySlot[customer->object().tag] = customer;
            setOrder(*customer, {"Fries"});
        }
        ASSERT_TRUE(bySlot.count("1") && bySlot.count("2"));
        setOrder(*bySlot["1"], {"Cup", "MeatBurger"});
        setOrder(*bySlot["2"], c.onTheWay);
        SceneObject& cup = *engine.findWithTag("TableItems")->getComponent<TableItems>()->coffeeParent->children().front();
        runner.runUntil([&] { return cup.getComponent<platform::BoxVolume>()->enabled(); }, 6);  // full
        const platform::Ref<SceneObject> carried(cup);
        for (const Touch& t : recorded) {
            step(t.framesAfter);
            if (t.type == 'd') runner.touchDown(t.x, t.y);
            if (t.type == 'm') runner.touchMove(t.x, t.y);
            if (t.type == 'u') runner.touchUp(t.x, t.y);
        }
        step(3);
        EXPECT_FALSE(carried) << "the cup was served";
        for (const auto& [slot, customer] : bySlot) {
            EXPECT_EQ(customer->orderListCounter, slot == c.servedTag ? 1 : 0) << "the customer at slot " << slot;
        }
    }
}
