// The counter: taps fill the first free place up to the unlocked count, places are given back
// once, the fries machine makes one portion per tap in 5 s, and cups refill themselves and
// fill for a time that shrinks with the level.
#include "kitchen/CoffeCup.hpp"
#include "kitchen/Fries.hpp"
#include "kitchen_fixture.hpp"
#include "platform/ui/widget.hpp"
#include "state/StoredKeys.hpp"

namespace {

using platform::SceneObject;
using tamborly::TableItems;
using tamborly::testing::KitchenTest;

// The tests open a level with chosen stored unlock counts, act by tapping stations or letting
// engine time run, and then read the live children of a station's container and the counters on
// TableItems. openLevel has to come first: it writes the stored counts before the scene loads, and
// table() has nothing to find until the kitchen exists. An item's root hangs under the container
// and carries its position and scale, while the component with its place number sits on child(0).
class CounterTest : public KitchenTest {};

// The two pointers to members name a field without needing an object, so the table can be built
// before a level is open and one loop can read a different container and counter for each station.
// `markers` is a prefix that gets the place number appended: "burgerList" and place 0 give
// "burgerList0".
struct StationCase {
    const char* button;
    const char* markers;
    const char* unlockKey;
    int unlocked;
    platform::Ref<SceneObject> TableItems::*container;
    int TableItems::*counter;
};

// The four unlock counts differ (2, 3, 4 and 1), so a station that read another one's key would
// end up with the wrong number of items. They share one level, so all of them are stored before it
// opens.
TEST_F(CounterTest, TapsFillTheFirstFreePlaceUpToTheUnlockedCount) {
    const StationCase cases[] = {
        {"BurgerButton", "burgerList", tamborly::keys::unlockedBurgerPlate, 2, &TableItems::burgerParent, &TableItems::numberOfBurgers},
        {"HotDogButton", "hotDogList", tamborly::keys::unlockedHotDogsPlate, 3, &TableItems::hotDogParent, &TableItems::numberOfHotDogs},
        {"UnDoneMeatButton", "undoneMeatList", tamborly::keys::unlockedBurgerPan, 4, &TableItems::undoneMeatParent, &TableItems::numberOfundoneMeat},
        {"UnDoneHotDogButton", "undoneHotDogList", tamborly::keys::unlockedHotDogPan, 1, &TableItems::undoneHotDogParent, &TableItems::numberOfundoneHotDog},
    };
    std::map<std::string, int> stored;
    for (const auto& c : cases) stored[c.unlockKey] = c.unlocked;
    openLevel(1, stored);
    for (const auto& c : cases) {
        // Two taps more than there are places: a count of 1 gets 3 taps and a count of 4 gets 6,
        // and the surplus must add neither an item nor a count.
        for (int tap = 0; tap < c.unlocked + 2; ++tap) tapOn(c.button);
        const auto items = itemsIn(table().*c.container);
        // This stops the test on a wrong size, because the loop below uses the place as an index
        // into four scales and must not run past them.
        ASSERT_EQ(static_cast<int>(items.size()), c.unlocked) << c.button;
        EXPECT_EQ(table().*c.counter, c.unlocked) << c.button;
        const float scales[] = {1.0f, 0.9f, 0.8f, 0.8f};  // place 3 keeps the last scale
        for (std::size_t place = 0; place < items.size(); ++place) {
            EXPECT_FLOAT_EQ(items[place]->localScale.x, scales[place]) << c.button << " place " << place;
            // Both positions are converted from world to canvas pixels, so they can be compared
            // wherever the item and its marker hang in the scene tree.
            const platform::Vec3 on = canvasOf(*items[place]), marker = canvasOf(named(c.markers + std::to_string(place)));
            EXPECT_NEAR(on.x, marker.x, 0.01f) << c.button << " place " << place;
            EXPECT_NEAR(on.y, marker.y, 0.01f) << c.button << " place " << place;
        }
    }
}

// The middle of three places is freed, so refilling the first free place can be told apart from
// adding at the end: the new item is the last child but must stand at place 1, with that place's
// scale of 0.9.
TEST_F(CounterTest, AFreedPlaceIsRefilledFirstAndAReleaseCountsOnce) {
    openLevel(1, {{tamborly::keys::unlockedBurgerPlate, 3}});
    for (int tap = 0; tap < 3; ++tap) tapOn("BurgerButton");
    table().resetBurgerValue(1);
    // The repeated release is the point of the test: the count goes from 3 to 2 with the first
    // call and must not drop to 1 with the second.
    table().resetBurgerValue(1);
    EXPECT_EQ(table().numberOfBurgers, 2) << "freed once";
    EXPECT_TRUE(table().burgerList[1].isavailable);
    tapOn("BurgerButton");
    const auto items = itemsIn(table().burgerParent);
    ASSERT_EQ(items.size(), 4u) << "the old item is the game's to remove; here it stays";
    EXPECT_FLOAT_EQ(items.back()->localScale.x, 0.9f);
    EXPECT_NEAR(canvasOf(*items.back()).x, canvasOf(named("burgerList1")).x, 0.01f);
    EXPECT_EQ(items.back()->child(0)->getComponent<tamborly::Burger>()->burgerPositionNumber, 1);
    EXPECT_EQ(table().numberOfBurgers, 3);
}

TEST_F(CounterTest, ALockedStationMakesNothingButTheBunBasketsStillClick) {
    openLevel(1, {{tamborly::keys::unlockedBurgerPlate, 0}, {tamborly::keys::unlockedBurgerPan, 0}});
    tapOn("BurgerButton");
    // Comparing the whole list also rules out any other sound playing beside the click.
    EXPECT_EQ(sounds(), std::vector{soundManager().burgerClickedSound});
    // sounds() lists what is still playing, so the click from the first tap is expected to be
    // there, and a size of 1 means this tap added nothing.
    tapOn("UnDoneMeatButton");
    EXPECT_EQ(sounds().size(), 1u) << "the patty tray has no click of its own";
    EXPECT_TRUE(itemsIn(table().burgerParent).empty());
    EXPECT_TRUE(itemsIn(table().undoneMeatParent).empty());
}

// The waits bracket the 5 s mark: about 4.8 s after the first tap there is no portion, and at
// about 5.1 s there is one. If the tap made after 1 s restarted the work, the portion would come
// near 6 s and the second check would fail.
TEST_F(CounterTest, TheFriesMachineMakesOnePortionPerTapInFiveSeconds) {
    openLevel(1, {{tamborly::keys::unlockedFries, 2}});
    SceneObject& machine = named("friesMachine");
    auto* picture = machine.getComponent<platform::ui::Widget>();
    tapOn(machine);
    EXPECT_EQ(picture->pictureName, "fries_machine_working");
    EXPECT_TRUE(named("friesParticles").activeInHierarchy());
    seconds(1);
    tapOn(machine);  // ignored while it works
    seconds(3.8);
    EXPECT_TRUE(itemsIn(table().friesParent).empty()) << "not before 5 s";
    seconds(0.3);
    auto portions = itemsIn(table().friesParent);
    ASSERT_EQ(portions.size(), 1u);
    EXPECT_EQ(picture->pictureName, "fries_machine_idle");
    // The particles are reached through the table here because named() finds active objects only
    // and would report a failure once they are switched off.
    EXPECT_FALSE(table().friesParticles->activeInHierarchy());
    EXPECT_NEAR(canvasOf(*portions[0]).x, canvasOf(named("friesList0")).x, 0.01f);
    // Longer than a whole 5 s run, so a tap that had been queued instead of ignored would show up
    // as a second portion.
    seconds(6);
    EXPECT_EQ(itemsIn(table().friesParent).size(), 1u) << "one tap, one portion";
    tapOn(machine);
    seconds(5.1);
    portions = itemsIn(table().friesParent);
    ASSERT_EQ(portions.size(), 2u);
    EXPECT_EQ(portions[1]->child(0)->getComponent<tamborly::Fries>()->friesPositionNumber, 1);
    // Two places are unlocked and both are full, so the machine must stay free instead of starting
    // a portion that has nowhere to go.
    tapOn(machine);
    EXPECT_TRUE(table().friesMachineFree) << "both fries places are taken";
}

// Both places are filled in the same round: none at 1.5 s, two at about 2.1 s. The wait begins
// anew when a place is freed, with nothing at 1.9 s and a cup at about 2.1 s.
TEST_F(CounterTest, CupsFillAllUnlockedPlacesAfterTwoSecondsAndRefillAFreedOne) {
    openLevel(1, {{tamborly::keys::unlockedColaCups, 2}});
    seconds(1.5);
    EXPECT_TRUE(itemsIn(table().coffeeParent).empty());
    seconds(0.6);
    ASSERT_EQ(itemsIn(table().coffeeParent).size(), 2u);
    // This frees the place but leaves the old cup under its container, which is why the children
    // go from 2 to 3 while the counter ends at 2.
    table().resetCoffeeValue(0);
    seconds(1.9);
    EXPECT_EQ(itemsIn(table().coffeeParent).size(), 2u);
    seconds(0.2);
    const auto cups = itemsIn(table().coffeeParent);
    ASSERT_EQ(cups.size(), 3u);
    EXPECT_EQ(cups.back()->child(0)->getComponent<tamborly::CoffeCup>()->coffeeCupPositionNumber, 0);
    EXPECT_EQ(table().numberOfCoffeeCup, 2);
}

TEST_F(CounterTest, NoCupIsEverPlacedWithoutCupPlaces) {
    openLevel(1, {{tamborly::keys::unlockedColaCups, 0}});
    // More than twice the 2 s after which an unlocked place would have its cup.
    seconds(5);
    EXPECT_TRUE(itemsIn(table().coffeeParent).empty());
}

class CupFilling : public KitchenTest, public ::testing::WithParamInterface<std::pair<int, float>> {};

// The level opens and runs for 2.05 s, so the cup has only just appeared when it is examined. The
// later checks then fall on either side of its fill time: at level 50, with 1 s to fill, a cup
// placed at 2.0 s is about 0.95 s old at the first and 1.1 s old at the second.
TEST_P(CupFilling, ANewCupFillsUntouchableForItsLevelsTime) {
    const auto [level, fillSeconds] = GetParam();
    openLevel(level);
    seconds(2.05);
    const auto cups = itemsIn(table().coffeeParent);
    ASSERT_EQ(cups.size(), 1u);
    SceneObject& root = *cups[0];
    SceneObject& cup = *root.child(0);
    EXPECT_FLOAT_EQ(cup.getComponent<tamborly::CoffeCup>()->readyTime, fillSeconds);
    const SceneObject* filling = cup.getComponent<tamborly::CoffeCup>()->coffeeParticles.get();
    EXPECT_TRUE(filling->activeInHierarchy());
    // Something else may lie under that point, so the check is that neither part of the cup is
    // hit, not that nothing is.
    const SceneObject* touched = platform::ui::TouchRouter::topmostAt(engine, canvasOf(root).x, canvasOf(root).y);
    EXPECT_TRUE(touched != &root && touched != &cup) << "a filling cup cannot be touched";
    EXPECT_FALSE(root.getComponent<platform::BoxVolume>()->isActiveAndEnabled());
    EXPECT_FALSE(cup.getComponent<platform::BoxVolume>()->isActiveAndEnabled());
    seconds(fillSeconds - 0.1);
    EXPECT_FALSE(cup.getComponent<platform::BoxVolume>()->isActiveAndEnabled());
    seconds(0.15);
    EXPECT_FALSE(filling->activeInHierarchy());
    EXPECT_EQ(platform::ui::TouchRouter::topmostAt(engine, canvasOf(root).x, canvasOf(root).y), &root) << "the root takes the finger";
}

// Each pair is a level and its expected fill time in seconds, and runs as a test of its own with a
// fresh kitchen.
INSTANTIATE_TEST_SUITE_P(ByLevelBand, CupFilling,
                         ::testing::Values(std::pair{5, 5.0f}, std::pair{15, 4.0f}, std::pair{25, 3.0f}, std::pair{35, 2.0f}, std::pair{50, 1.0f}));

}  // namespace
