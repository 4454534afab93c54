// Assembly: fillings add up to the same burger in any order, burnt meat is refused, one patty
// fills one bun, and ketchup goes only on a hot dog that has its sausage.
#include "kitchen/HotDog.hpp"
#include "kitchen/UnDoneHotDogMeat.hpp"
#include "kitchen/UnDoneMeat.hpp"
#include "kitchen_fixture.hpp"
#include "platform/ui/widget.hpp"
#include "state/StoredKeys.hpp"

#include <string>

namespace {

using platform::SceneObject;
using tamborly::Burger;
using tamborly::HotDog;
using tamborly::UnDoneMeat;
using tamborly::testing::KitchenTest;

// Builds burgers and hot dogs by touch, as a player does, and checks what the drop of each filling
// changes. The helpers tap a tray to make an item, wait for meat to be ready, and drop fillings
// one after another onto a bun. Each item is a root object in one of the table's containers, with
// the kitchen component on its first child: meat is dragged by its root, while a bun is checked on
// its child. A bun's state shows in its type, its picture and its tag, which have to change
// together, and a patty that is used must also leave its container and free its place in the pan.
class AssemblyTest : public KitchenTest {
protected:
    // Run first in each test, since the helpers need an open level. The stored upgrades let a test
    // have two buns on the plates at once.
    void open() {
        openLevel(50, {{tamborly::keys::unlockedBurgerPan, 2}, {tamborly::keys::unlockedBurgerPlate, 2}, {tamborly::keys::unlockedHotDogPan, 2}});
    }
    // Taps a tray and returns the root of the item it made. The container is passed as a pointer
    // to member, so one helper serves buns, patties and sausages. The tap must really add an item:
    // with no free place, the last child would be an older one.
    SceneObject& newItem(const char* button, platform::Ref<SceneObject> tamborly::TableItems::*container) {
        tapOn(button);
        return *itemsIn(table().*container).back();
    }
    // Returns the root, which is what gets dragged, although the cooking state is read from its
    // first child. At level 50 a patty is ready after 101 steps of one frame, about 1.7 s at 60
    // frames a second, so the 5 s limit leaves room.
    SceneObject& readyPatty() {
        SceneObject& root = newItem("UnDoneMeatButton", &tamborly::TableItems::undoneMeatParent);
        auto* meat = root.child(0)->getComponent<UnDoneMeat>();
        EXPECT_TRUE(runner.runUntil([&] { return meat->TypeOfMeat == UnDoneMeat::meatType::ready; }, 5));
        return root;
    }
    // The sausage has its own component and its own state enum, so it needs a separate wait from
    // the patty.
    SceneObject& readySausage() {
        SceneObject& root = newItem("UnDoneHotDogButton", &tamborly::TableItems::undoneHotDogParent);
        auto* meat = root.child(0)->getComponent<tamborly::UnDoneHotDogMeat>();
        EXPECT_TRUE(runner.runUntil([&] { return meat->TypeOfHotDogMeat == tamborly::UnDoneHotDogMeat::hotDogMeatType::ready; }, 5));
        return root;
    }
    // A filling by its letter: the salad tool, a tomato tool from the dispenser, or a patty.
    void add(char filling, SceneObject& bun) {
        if (filling == 'S') dropOn(named("SaladTool"), bun);
        if (filling == 'T') dropOn(named("TomatoTable"), bun);  // the press hands a tomato tool to the finger
        // A patty is made and cooked within this step, so a pan place must be free when 'M' is
        // added.
        if (filling == 'M') dropAcrossThenDown(readyPatty(), bun);
        seconds(1.1);  // the tool is back home and usable
    }
    static std::string picture(const SceneObject& bun) { return bun.getComponent<platform::ui::Widget>()->pictureName; }
};

// One order of adding fillings and the state the bun must end in. `fillings` is read letter by
// letter by add(), so "SM" means salad first, then meat.
struct BurgerCase {
    const char* fillings;
    Burger::burgerType kind;
    const char* picture;
    const char* tag;
};

// Joins the kitchen helpers with the parameter, so each order runs in a freshly opened level.
class FillingOrders : public AssemblyTest, public ::testing::WithParamInterface<BurgerCase> {};

TEST_P(FillingOrders, FillingsAddUpInAnyOrder) {
    const BurgerCase c = GetParam();
    open();
    // newItem gives the root on the plate; the bun with the Burger component, the picture and the
    // tag is its first child.
    SceneObject& bun = *newItem("BurgerButton", &tamborly::TableItems::burgerParent).child(0);
    // Each filling is dropped and settled before the next, so the bun passes through its
    // in-between types, such as salad, then salad and tomato, then all three for "STM".
    for (const char* f = c.fillings; *f; ++f) add(*f, bun);
    EXPECT_EQ(bun.getComponent<Burger>()->TypeOfBurger, c.kind);
    EXPECT_EQ(picture(bun), c.picture);
    EXPECT_EQ(bun.tag, c.tag);
    EXPECT_TRUE(itemsIn(table().undoneMeatParent).empty()) << "the patty went onto the bun";
    // The count is kept apart from the container, so it is checked too: 1 would mean the place was
    // not freed, and -1 that it was freed twice.
    EXPECT_EQ(table().numberOfundoneMeat, 0);
}

// The six arrangements of salad, tomato and meat must meet in one result. The shorter cases stop
// at the types in between, and "SSM" shows that a second helping of salad changes nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryOrder, FillingOrders,
    ::testing::Values(BurgerCase{"STM", Burger::burgerType::meatSaladTomato, "burger_meat_salad_tomato", "MeatBurgerTomatoSalad"},
                      BurgerCase{"SMT", Burger::burgerType::meatSaladTomato, "burger_meat_salad_tomato", "MeatBurgerTomatoSalad"},
                      BurgerCase{"TSM", Burger::burgerType::meatSaladTomato, "burger_meat_salad_tomato", "MeatBurgerTomatoSalad"},
                      BurgerCase{"TMS", Burger::burgerType::meatSaladTomato, "burger_meat_salad_tomato", "MeatBurgerTomatoSalad"},
                      BurgerCase{"MST", Burger::burgerType::meatSaladTomato, "burger_meat_salad_tomato", "MeatBurgerTomatoSalad"},
                      BurgerCase{"MTS", Burger::burgerType::meatSaladTomato, "burger_meat_salad_tomato", "MeatBurgerTomatoSalad"},
                      BurgerCase{"M", Burger::burgerType::meat, "burger_meat", "MeatBurger"},
                      BurgerCase{"SM", Burger::burgerType::meatSalad, "burger_meat_salad", "MeatBurgerSalad"},
                      BurgerCase{"TM", Burger::burgerType::meatTomato, "burger_meat_tomato", "MeatBurgerTomato"},
                      BurgerCase{"SSM", Burger::burgerType::meatSalad, "burger_meat_salad", "MeatBurgerSalad"}));

// The tag stays "Burger" while only salad and tomato are on, and becomes the full order name once
// meat joins them. The second patty then meets a bun that already has meat.
TEST_F(AssemblyTest, WithoutMeatABunKeepsItsPlainTagAndASecondPattyIsNotUsedUp) {
    open();
    SceneObject& bun = *newItem("BurgerButton", &tamborly::TableItems::burgerParent).child(0);
    add('S', bun);
    add('T', bun);
    EXPECT_EQ(bun.getComponent<Burger>()->TypeOfBurger, Burger::burgerType::tomatoSalad);
    EXPECT_EQ(picture(bun), "burger_tomato_salad");
    EXPECT_EQ(bun.tag, "Burger") << "no order takes a bun without meat";
    add('M', bun);
    SceneObject& second = readyPatty();
    dropAcrossThenDown(second, bun);
    // A long wait, so a patty removed late rather than at the drop would be noticed as well.
    step(200);
    EXPECT_FALSE(second.isBeingDestroyed()) << "a bun with meat uses up no second patty";
    EXPECT_EQ(bun.tag, "MeatBurgerTomatoSalad");
}

// Goes through press, drag and release twice, since the second round is the one that could pick up
// a leftover tool.
TEST_F(AssemblyTest, EachDispenserPressPutsANewTomatoInTheFinger) {
    open();
    SceneObject& dispenser = named("TomatoTable");
    const platform::Vec3 at = canvasOf(dispenser);
    // The references do not keep a tool alive: one turns false when its tool is destroyed, which
    // the last check of each round relies on.
    std::vector<platform::Ref<SceneObject>> made;
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        runner.touchDown(at.x, at.y);
        step();
        SceneObject* tool = dispenser.children().back();
        ASSERT_NE(tool->getComponent<tamborly::Tomato>(), nullptr) << "the press made a tomato tool";
        for (const auto& earlier : made) EXPECT_NE(earlier.get(), tool) << "a new tool, not one resting over the dispenser";
        made.emplace_back(*tool);
        EXPECT_TRUE(tamborly::Tomato::ispressed) << "held at once";
        EXPECT_EQ(picture(*tool), "tomato_portion");
        // Taken after the press and before the move, so the checks compare how far the tool
        // travelled, -60 and +90 px like the finger, and not where it first appeared.
        const platform::Vec3 before = canvasOf(*tool);
        runner.touchMove(at.x - 60, at.y + 90);
        step();
        EXPECT_NEAR(canvasOf(*tool).x - before.x, -60, 0.01f) << "the same press drags it";
        EXPECT_NEAR(canvasOf(*tool).y - before.y, 90, 0.01f);
        runner.touchUp(at.x - 60, at.y + 90);
        step(2);
        EXPECT_FALSE(made.back()) << "let go, the tool is gone";
    }
}

TEST_F(AssemblyTest, BurntMeatIsRefused) {
    open();
    SceneObject& patty = readyPatty();
    auto* meat = patty.child(0)->getComponent<UnDoneMeat>();
    // At level 50 the ready phase lasts 102 steps of 0.2 s, about 20.4 s, so the limit must be
    // well above that.
    ASSERT_TRUE(runner.runUntil([&] { return meat->TypeOfMeat == UnDoneMeat::meatType::burn; }, 25));
    SceneObject& bun = *newItem("BurgerButton", &tamborly::TableItems::burgerParent).child(0);
    dropAcrossThenDown(patty, bun);
    step(2);
    EXPECT_EQ(bun.getComponent<Burger>()->TypeOfBurger, Burger::burgerType::none);
    EXPECT_EQ(picture(bun), "bun_burger");
    EXPECT_FALSE(patty.isBeingDestroyed());
}

// The patty touches both buns together, which would fill two buns or free the pan place twice if
// the first contact did not settle the matter.
TEST_F(AssemblyTest, OnePattyFillsOneBunEvenOverTwo) {
    open();
    SceneObject& first = *newItem("BurgerButton", &tamborly::TableItems::burgerParent).child(0);
    SceneObject& second = *newItem("BurgerButton", &tamborly::TableItems::burgerParent).child(0);
    const SceneObject& patty = readyPatty();
    const platform::Vec3 between = (canvasOf(first) + canvasOf(second)) * 0.5f;
    dragTo(patty, between, 1);  // a flick: over both buns in one physics step, past the warmer
    step(3);
    release();
    // Adds two comparisons as 0 or 1. Either bun may win, so only the sum is fixed.
    const int filled = (first.getComponent<Burger>()->TypeOfBurger == Burger::burgerType::meat) +
                       (second.getComponent<Burger>()->TypeOfBurger == Burger::burgerType::meat);
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(itemsIn(table().undoneMeatParent).empty()) << "the patty is used up";
    EXPECT_EQ(table().numberOfundoneMeat, 0) << "its pan place freed once";
}

// Takes one hot dog through its stages: ketchup on an empty bun is refused, a sausage is accepted,
// ketchup is then accepted, and a further sausage is refused and left whole.
TEST_F(AssemblyTest, KetchupGoesOnlyOnAHotDogWithItsSausage) {
    open();
    SceneObject& bun = *newItem("HotDogButton", &tamborly::TableItems::hotDogParent).child(0);
    auto* hotDog = bun.getComponent<HotDog>();
    SceneObject& ketchup = named("KetchupTool");
    dropOn(ketchup, bun);
    step();
    EXPECT_EQ(hotDog->TypeOfHotDog, HotDog::HotDogType::none);
    EXPECT_EQ(bun.tag, "HotDog");
    dropOn(readySausage(), bun);
    step();
    EXPECT_EQ(hotDog->TypeOfHotDog, HotDog::HotDogType::hotDogMeat);
    EXPECT_EQ(picture(bun), "hotdog_meat");
    EXPECT_EQ(bun.tag, "MeatHotDog");
    dropOn(ketchup, bun);
    step();
    EXPECT_EQ(hotDog->TypeOfHotDog, HotDog::HotDogType::HotDogKetchup);
    EXPECT_EQ(picture(bun), "hotdog_meat_ketchup");
    EXPECT_EQ(bun.tag, "MeatHotDogKetchup");
    SceneObject& late = readySausage();
    dropOn(late, bun);
    step();
    EXPECT_EQ(hotDog->TypeOfHotDog, HotDog::HotDogType::HotDogKetchup) << "nothing more goes on";
    EXPECT_FALSE(late.isBeingDestroyed());
}

}  // namespace
