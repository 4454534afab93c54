// Dragging: the finger holds the item exactly, the item rises to depth 20 (fries and cup roots
// also 0.2 world units), glides home when let go; the dustbin throws a resting item away once.
#include "kitchen/ToolController.hpp"
#include "kitchen_fixture.hpp"
#include "state/GameManager.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "state/StoredKeys.hpp"

#include <cmath>

namespace {

using platform::SceneObject;
using platform::Vec3;
using tamborly::TableItems;
using tamborly::testing::KitchenTest;

// The widget is dereferenced unchecked, so the object must carry one. The tests pass an item's
// first child, because the depth is read from the picture there and not from the root.
int depthOf(const SceneObject& o) { return o.getComponent<platform::ui::Widget>()->depth; }

// Works on the fixture's real kitchen: touches go in as canvas pixels and the item's place is read
// back through canvasOf, so finger and item are compared in one unit.
class DragTest : public KitchenTest {
protected:
    // itemsIn lists live children in the order made, so back() is the burger just tapped for. It
    // needs an open level with a free plate: on an empty list back() is undefined.
    SceneObject& newBurger() {
        tapOn("BurgerButton");
        return *itemsIn(table().burgerParent).back();
    }
};

TEST_F(DragTest, TheHeldItemFollowsTheFingerExactlyAboveEverythingAndGlidesHome) {
    openLevel(1);
    SceneObject& burger = newBurger();
    const Vec3 home = canvasOf(burger);
    const std::size_t soundsBefore = sounds().size();
    runner.touchDown(home.x + 10, home.y - 5);  // off centre: no jump to the finger
    step();
    EXPECT_NEAR(canvasOf(burger).x, home.x, 0.01f);
    EXPECT_EQ(depthOf(*burger.child(0)), 20);
    for (int i = 1; i <= 5; ++i) {
        // The grab offset (10, -5) is carried through each move, so the item should be at home
        // plus the travel alone. At i = 5 the finger is at home + (210, 145) and the burger at
        // home + (200, 150).
        runner.touchMove(home.x + 10 + 40.0f * i, home.y - 5 + 30.0f * i);
        step();
        EXPECT_NEAR(canvasOf(burger).x, home.x + 40.0f * i, 0.01f) << "no lag";
        EXPECT_NEAR(canvasOf(burger).y, home.y + 30.0f * i, 0.01f);
    }
    // The same point as the last move, so letting go adds no travel of its own.
    runner.touchUp(home.x + 210, home.y + 145);
    step();
    EXPECT_EQ(depthOf(*burger.child(0)), 9) << "its resting depth again";
    EXPECT_EQ(sounds().size(), soundsBefore) << "picking up and letting go make no sound";
    // The item was left at (200, 150) from home, and hypot(200, 150) is 250.
    const float away = 250;  // canvas pixels from home at release
    step(9);
    // The glide keeps 0.92 of the remaining distance each frame. One frame ran after the release
    // and nine more here, so about 250 * 0.434 = 108.6 pixels should remain.
    EXPECT_NEAR(std::hypot(canvasOf(burger).x - home.x, canvasOf(burger).y - home.y), away * std::pow(0.92f, 10), 0.5f);
    step(200);
    EXPECT_NEAR(canvasOf(burger).x, home.x, 0.01f);
    EXPECT_NEAR(canvasOf(burger).y, home.y, 0.01f);
}

TEST_F(DragTest, AnItemLetGoInItsFirstSecondGoesBackToItsPlace) {
    openLevel(1);
    SceneObject& burger = newBurger();
    const Vec3 home = canvasOf(burger);
    // Three moves instead of the usual twelve, so the item is let go only a few frames after it
    // was picked up.
    dragTo(burger, {home.x + 200, home.y + 100, 0}, 3);
    release();
    step(200);
    EXPECT_NEAR(canvasOf(burger).x, home.x, 0.01f) << "the home is known from the start, not a second later";
}

TEST_F(DragTest, ASpringBackWithoutAHomeKeepsItsObjectWhereItIs) {
    openLevel(1);
    SceneObject& loose = engine.createObject("loose", &named("Kitchen"));
    loose.localPosition = {120, -40, 0};
    loose.localRotation = platform::Quat::fromDegreesZ(30);
    // A release with no press before it, called on a component that has not yet run a frame, so
    // nothing has recorded a home to glide to.
    loose.addComponent<tamborly::ToolController>().onPress(false);
    step(30);
    EXPECT_EQ(loose.localPosition, (Vec3{120, -40, 0}));
    // The 30 degree tilt was set so that this can tell a release that ran from one that did
    // nothing: rotation is reset even though position is kept.
    EXPECT_EQ(loose.localRotation, platform::Quat::identity());
}

TEST_F(DragTest, FriesAndCupRootsRiseAFifthOfAWorldUnitWhenPickedUp) {
    openLevel(1);
    tapOn("friesMachine");
    seconds(7.2);  // the portion, and the cup filled by now
    for (SceneObject* root : {itemsIn(table().friesParent)[0], itemsIn(table().coffeeParent)[0]}) {
        // The rise is measured in world units, while the touch below needs canvas pixels, hence
        // two readings of the same place.
        const Vec3 before = root->worldPosition();
        const Vec3 at = canvasOf(*root);
        // Pressed at the centre and never moved, so the lift is the only thing that can change y.
        // The burger test above sees no such rise.
        runner.touchDown(at.x, at.y);
        step();
        EXPECT_NEAR(root->worldPosition().y - before.y, 0.2f, 1e-5f) << root->name;
        EXPECT_NEAR(root->worldPosition().x, before.x, 1e-5f);
        EXPECT_EQ(depthOf(*root->child(0)), 20);
        runner.touchUp(at.x, at.y);
        step();
    }
    EXPECT_EQ(depthOf(*itemsIn(table().coffeeParent)[0]->child(0)), 7) << "a cup always rests at 7";
}

// Pointers to members let one loop run the same checks on four kinds of item, each with its own
// container and counter in TableItems.
struct Discarded {
    // In the test below this text only labels the failure messages.
    const char* button;  // nullptr: made by the machine or the refill
    platform::Ref<SceneObject> TableItems::*container;
    int TableItems::*counter;
};

TEST_F(DragTest, AnItemLetGoOverTheDustbinIsThrownAwayOnceWithItsPenalty) {
    openLevel(1);
    // All four items are made before the first is thrown away, so a single wait covers the fries
    // and the cup, and each container starts with one item.
    tapOn("friesMachine");
    tapOn("BurgerButton");
    tapOn("HotDogButton");
    seconds(7.2);  // the cup has filled
    const Discarded cases[] = {{"burger", &TableItems::burgerParent, &TableItems::numberOfBurgers},
                               {"hot dog", &TableItems::hotDogParent, &TableItems::numberOfHotDogs},
                               {"fries", &TableItems::friesParent, &TableItems::numberOfFries},
                               {"cup", &TableItems::coffeeParent, &TableItems::numberOfCoffeeCup}};
    SceneObject& bin = named("DustBin");
    auto* lid = bin.getComponent<platform::ui::Widget>();
    for (const auto& c : cases) {
        SceneObject& item = *itemsIn(table().*c.container).at(0);
        ASSERT_EQ(table().*c.counter, 1) << c.button;
        // Penalties add up over the loop, so each case compares against its own starting count.
        const int penaltiesBefore = penalties->heard;
        dragTo(item, canvasOf(bin));
        // The item is held over the bin for some frames so that the contact is noticed: the lid
        // must open before the release, and the item must survive the wait.
        step(10);
        EXPECT_EQ(lid->pictureName, "dustbin_open") << c.button;
        EXPECT_FALSE(item.isBeingDestroyed()) << c.button << ": held, it stays";
        const std::size_t soundsBefore = sounds().size();
        release();
        step(3);
        EXPECT_TRUE(itemsIn(table().*c.container).empty()) << c.button;
        EXPECT_EQ(table().*c.counter, 0) << c.button << ": its place is freed once";
        EXPECT_EQ(penalties->heard - penaltiesBefore, 1) << c.button << ": one penalty for one item";
        // The pointer difference is the index of the case: the hot dog is at index 1, so two items
        // have been binned by then.
        EXPECT_EQ(tamborly::GameManager::Instance()->itemsBinned, static_cast<int>(&c - cases) + 1) << c.button << ": counted for the results";
        ASSERT_EQ(sounds().size(), soundsBefore + 1) << c.button;
        EXPECT_EQ(sounds().back(), soundManager().dustbinSound);
        EXPECT_EQ(lid->pictureName, "dustbin_closed") << c.button;
        EXPECT_TRUE(bin.child(0)->activeInHierarchy()) << c.button << ": the -5 popup rises";
        // A low factor a few frames after the release shows that the popup's tween began afresh
        // for this item, not that it was still at the end of the previous rise.
        EXPECT_LT(bin.child(0)->getComponent<platform::ui::PositionTween>()->factor(), 0.2f) << c.button << ": from the bottom";
    }
}

TEST_F(DragTest, APopupOverTheBinLeavesItsLidAloneAndAnythingLeavingClosesIt) {
    openLevel(1);
    SceneObject& bin = named("DustBin");
    auto* lid = bin.getComponent<platform::ui::Widget>();
    tapOn("UpgradesButton");
    seconds(1);
    tapOn("CloseButton");  // the upgrades popup, its full-screen blocker over the whole kitchen
    seconds(1);
    EXPECT_EQ(lid->pictureName, "dustbin_closed") << "a blocker switched off leaves no leave behind";

    SceneObject& burger = newBurger();
    dragTo(burger, canvasOf(bin));
    step(3);
    EXPECT_EQ(lid->pictureName, "dustbin_open");
    for (int i = 1; i <= 6; ++i) {
        // finger is not updated inside the loop, so each offset counts from the bin's centre: the
        // last move ends 300 pixels to its left.
        runner.touchMove(finger.x - 50.0f * i, finger.y);  // still held, away from the bin
        step();
    }
    // release() lets go at finger, so it must be brought to the last touch point. Otherwise the
    // burger would be released back over the bin.
    finger.x -= 300;
    EXPECT_EQ(lid->pictureName, "dustbin_closed");
    release();
}

}  // namespace
