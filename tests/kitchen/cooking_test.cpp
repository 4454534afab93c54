// Cooking: the three phases last their level band's steps (bounded by the frame rate), raw meat
// answers a touch but stays, holding pauses them, the warmer keeps a patty ready for good, and
// only burnt meat goes in the bin.
#include "kitchen/Heater.hpp"
#include "kitchen/UnDoneHotDogMeat.hpp"
#include "kitchen/UnDoneMeat.hpp"
#include "kitchen_fixture.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/ui/widget.hpp"
#include "state/StoredKeys.hpp"

#include <cmath>

namespace {

using platform::SceneObject;
using tamborly::UnDoneMeat;
using tamborly::testing::KitchenTest;
using State = UnDoneMeat::meatType;

// A wait ends on the first frame after it elapsed: its length in whole frames.
double frameBound(float wait) {
    const double frame = platform::headless::HeadlessRunner::kFrameSeconds;
    // The small 1e-3 keeps a wait that is a whole number of frames from being rounded up by float
    // error. At 60 frames a second 0.05f divides to a hair over 3, and a bare ceil would make that
    // 4 frames. A wait of 0.04 is 2.4 frames and so lasts 3, the same 0.05 s.
    return std::ceil(wait / frame - 1e-3) * frame;
}

class CookingTest : public KitchenTest {
protected:
    // Relies on the tap having added a patty, which is then the last one listed. With no pan place
    // free this would hand back an older patty, or read the back of an empty list.
    SceneObject& newPatty() {
        tapOn("UnDoneMeatButton");
        return *itemsIn(table().undoneMeatParent).back();
    }
    // The root is what gets dragged and holds the place in the pan, while the cooking component
    // sits on its first child.
    static UnDoneMeat& meatOf(SceneObject& root) { return *root.child(0)->getComponent<UnDoneMeat>(); }
    // Seconds until the patty reaches `state`.
    double secondsUntil(UnDoneMeat& meat, State state, double limit = 60) {
        // Measures game time from the call, not from the start of the phase, so calls made back to
        // back time consecutive phases. A wait that runs out marks the test failed but still
        // returns, and the caller goes on.
        const double start = engine.time().time;
        EXPECT_TRUE(runner.runUntil([&] { return meat.TypeOfMeat == state; }, limit));
        return engine.time().time - start;
    }
};

struct Band {
    int level;
    float notReady, ready, burn;  // seconds between two steps
};

class CookingBands : public CookingTest, public ::testing::WithParamInterface<Band> {};

TEST_P(CookingBands, EachPhaseTakesItsStepsAtTheLevelsPace) {
    const Band band = GetParam();
    openLevel(band.level);
    const std::size_t soundsBefore = sounds().size();
    UnDoneMeat& meat = meatOf(newPatty());
    // Exactly one sound more than before the tap: a click from the tray as well would make it two.
    EXPECT_EQ(sounds().size(), soundsBefore + 1);
    EXPECT_EQ(sounds().back(), soundManager().burgerPattySound) << "the patty sizzles, the tray does not click";
    EXPECT_FLOAT_EQ(meat.notReadyTime, band.notReady);
    EXPECT_FLOAT_EQ(meat.readyTime, band.ready);
    EXPECT_FLOAT_EQ(meat.burnTime, band.burn);
    const double frame = platform::headless::HeadlessRunner::kFrameSeconds;
    // A phase is about a hundred steps, each rounded up to whole frames. At level 5 that is 101
    // steps of 0.05 s, or 5.05 s, then 102 of 0.1 s, or 10.2 s, until it burns.
    EXPECT_NEAR(secondsUntil(meat, State::ready), 101 * frameBound(band.notReady), 2 * frame);
    EXPECT_EQ(sounds().back(), soundManager().burgerReadySound);
    EXPECT_NEAR(secondsUntil(meat, State::burn), 102 * frameBound(band.ready), 2 * frame);
    const double burning = engine.time().time;
    // The end of burning is read from the burnt picture, which has faded in fully once its alpha
    // reaches 1.
    ASSERT_TRUE(runner.runUntil([&] { return meat.burnMeatTexture->color.a >= 1; }, 10));
    EXPECT_NEAR(engine.time().time - burning, 101 * frameBound(band.burn), 3 * frame);
}

// Levels 10 and 11 stand on either side of a change of pace, so a band boundary moved by one level
// fails here.
INSTANTIATE_TEST_SUITE_P(ByLevel, CookingBands,
                         ::testing::Values(Band{5, 0.05f, 0.1f, 0.05f}, Band{10, 0.05f, 0.1f, 0.05f}, Band{11, 0.04f, 0.2f, 0.04f},
                                           Band{15, 0.04f, 0.2f, 0.04f}, Band{25, 0.03f, 0.2f, 0.03f},
                                           Band{35, 0.02f, 0.2f, 0.02f}, Band{50, 0.01f, 0.2f, 0.01f}));

TEST_F(CookingTest, RawMeatAnswersATouchButStaysAndHoldingReadyMeatPausesIt) {
    openLevel(1);
    SceneObject& root = newPatty();
    UnDoneMeat& meat = meatOf(root);
    // While raw, the root is not what a press at its centre reaches; the same query returns it
    // once the patty is ready.
    EXPECT_NE(platform::ui::TouchRouter::topmostAt(engine, canvasOf(root).x, canvasOf(root).y), &root);
    const platform::Vec3 inPan = root.localPosition;
    dragTo(root, {canvasOf(root).x, canvasOf(root).y + 150, 0}, 1);  // the click is short: look at once
    EXPECT_NE(meat.object().localRotation, platform::Quat::identity()) << "raw meat wiggles";
    const auto playing = sounds();
    EXPECT_NE(std::find(playing.begin(), playing.end(), soundManager().buttonClickSound), playing.end()) << "with a short sound";
    release();
    EXPECT_EQ(root.localPosition, inPan) << "and stays in its pan";
    seconds(1);
    EXPECT_EQ(meat.object().localRotation, platform::Quat::identity()) << "the wiggle has died away";
    secondsUntil(meat, State::ready);
    seconds(2);
    const platform::SceneObject* touched = platform::ui::TouchRouter::topmostAt(engine, canvasOf(root).x, canvasOf(root).y);
    EXPECT_EQ(touched, &root) << "ready meat takes the finger";
    const float before = meat.readyMeatTexture->color.a;
    dragTo(root, {canvasOf(root).x, canvasOf(root).y + 150, 0}, 4);
    // Read only after the drag has begun, since the picture may go on fading in until the patty is
    // picked up. The last check of the test therefore allows it to exceed the earlier value.
    const float held = meat.readyMeatTexture->color.a;
    EXPECT_EQ(meat.readyMeatTexture->depth, 22);
    seconds(3);
    EXPECT_FLOAT_EQ(meat.readyMeatTexture->color.a, held) << "no fading while held";
    release();
    // The tolerance is a hundredth of one step, so a release that adds no step, or two, fails.
    EXPECT_NEAR(meat.readyMeatTexture->color.a, held + 0.01f, 1e-4f) << "one step at once on release";
    EXPECT_EQ(meat.readyMeatTexture->depth, 11);
    EXPECT_GE(held, before);
}

TEST_F(CookingTest, TheWarmerKeepsAReadyPattyForGoodAndBecomesItsHome) {
    openLevel(50, {{tamborly::keys::unlockedHeater, 1}, {tamborly::keys::unlockedBurgerPan, 2}});
    SceneObject& root = newPatty();
    // This one stays on its pan throughout, so that it is burnt by the time the warmer is full.
    SceneObject& second = newPatty();
    UnDoneMeat& meat = meatOf(root);
    secondsUntil(meat, State::ready);
    SceneObject& place = *panel().heaterBoxCollider[0];
    dropOn(root, place);
    EXPECT_TRUE(meat.isAlreadyInHeater);
    EXPECT_EQ(place.getComponent<tamborly::Heater>()->TypeOfHeater, tamborly::Heater::heaterMode::fill);
    EXPECT_TRUE(table().undoneMeatList[0].isavailable) << "its pan place is free";
    seconds(0.75);
    const platform::Vec3 target = place.worldPosition() + platform::Vec3{0.01f, 0.03f, 0};
    EXPECT_NEAR(root.worldPosition().x, target.x, 1e-4f);
    EXPECT_NEAR(root.worldPosition().y, target.y, 1e-4f);
    EXPECT_NE(platform::ui::TouchRouter::topmostAt(engine, canvasOf(root).x, canvasOf(root).y), &root) << "locked for 5 s";
    // At this level the ready phase lasts 102 steps of 0.2 s, about 20.4 s, so a patty left on the
    // pan would burn well within this wait. It also outlasts the lock, which lets the drag below
    // pick the patty up.
    seconds(60);
    EXPECT_EQ(meat.TypeOfMeat, State::ready) << "never burns";
    EXPECT_FLOAT_EQ(meat.readyMeatTexture->color.a, 1);
    const platform::Vec3 warm = canvasOf(root);
    dragTo(root, {warm.x + 300, warm.y + 80, 0}, 4);
    release();
    // About 3.3 s of frames for the glide home to settle before its position is compared.
    step(200);
    EXPECT_NEAR(canvasOf(root).x, warm.x, 0.05f) << "springs back to the warmer";
    EXPECT_NEAR(canvasOf(root).y, warm.y, 0.05f);

    UnDoneMeat& other = meatOf(second);
    ASSERT_EQ(other.TypeOfMeat, State::burn);
    dropOn(second, place);
    EXPECT_FALSE(other.isAlreadyInHeater) << "burnt meat, and a full place, are refused";
    // The refused patty must go on holding its pan place, or a new one could be put on top of it.
    EXPECT_FALSE(table().undoneMeatList[1].isavailable);
}

// An empty warmer place refuses a burnt patty for being burnt alone: it stays burnt, for the bin.
TEST_F(CookingTest, AnEmptyWarmerRefusesABurntPatty) {
    openLevel(50, {{tamborly::keys::unlockedHeater, 1}});
    SceneObject& root = newPatty();
    UnDoneMeat& meat = meatOf(root);
    secondsUntil(meat, State::burn);
    SceneObject& place = *panel().heaterBoxCollider[0];
    // Stops the test if the place is already full, as the refusal would then prove nothing about
    // burnt meat.
    ASSERT_EQ(place.getComponent<tamborly::Heater>()->TypeOfHeater, tamborly::Heater::heaterMode::notFill);
    dropOn(root, place);
    // Gives a late change of state time to show, rather than checking only the moment of the drop.
    seconds(1);
    EXPECT_FALSE(meat.isAlreadyInHeater);
    EXPECT_EQ(meat.TypeOfMeat, State::burn) << "a burnt patty never turns ready again";
    EXPECT_EQ(place.getComponent<tamborly::Heater>()->TypeOfHeater, tamborly::Heater::heaterMode::notFill);
}

TEST_F(CookingTest, ALockedWarmerPlaceTakesNoMeat) {
    openLevel(50, {{tamborly::keys::unlockedHeater, 1}, {tamborly::keys::unlockedBurgerPan, 2}});
    // Only there to fill the first pan, so that the patty under test lands on the second.
    newPatty();
    SceneObject& root = newPatty();  // on pan 1: its way to warmer 2 passes warmer 1, not the open 0
    secondsUntil(meatOf(root), State::ready);
    dropOn(root, *panel().heaterObject[2]);
    EXPECT_FALSE(meatOf(root).isAlreadyInHeater);
}

TEST_F(CookingTest, OnlyBurntMeatGoesInTheDustbin) {
    openLevel(50);
    SceneObject& root = newPatty();
    UnDoneMeat& meat = meatOf(root);
    secondsUntil(meat, State::ready);
    // Taken before the drag, as the place the refused patty has to return to.
    const platform::Vec3 home = canvasOf(root);
    dropOn(root, named("DustBin"));
    step(200);
    EXPECT_FALSE(root.isBeingDestroyed()) << "ready meat is not thrown away";
    EXPECT_NEAR(canvasOf(root).x, home.x, 0.05f) << "it glides back to its pan";
    EXPECT_EQ(penalties->heard, 0);
    secondsUntil(meat, State::burn);
    // Counted after the patty has turned burnt, so only sounds from the drop itself are compared.
    const std::size_t soundsBefore = sounds().size();
    dropOn(root, named("DustBin"));
    step(2);
    EXPECT_TRUE(itemsIn(table().undoneMeatParent).empty());
    // One patty was on the pans, so freeing its place twice would leave the count at something
    // other than 0.
    EXPECT_EQ(table().numberOfundoneMeat, 0) << "its pan place freed once";
    EXPECT_EQ(penalties->heard, 1) << "one penalty, though both levels of the item were over the bin";
    EXPECT_EQ(sounds().size(), soundsBefore + 1);
    EXPECT_EQ(sounds().back(), soundManager().dustbinSound);
}

}  // namespace
