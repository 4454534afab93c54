// The first level's guide, played by touches where its hand points: the lessons' steps in
// order, one customer at a time, the time held until the lessons end, the skip and its stored
// flag, and the lessons again on a retry of a lost level 1.
#include "customers/Customer.hpp"
#include "customers/CustomerHandler.hpp"
#include "guide/FirstLevelGuide.hpp"
#include "kitchen/kitchen_fixture.hpp"
#include "platform/ui/touch_router.hpp"
#include "platform/ui/tween.hpp"
#include "state/StoredKeys.hpp"

#include <set>
#include <string>
#include <vector>

namespace tamborly::testing {
namespace {

using Step = FirstLevelGuide::Step;

class FirstLevelGuideTest : public KitchenTest {
protected:
    FirstLevelGuide* guide() { return engine.findComponent<FirstLevelGuide>(); }
    CustomerHandler& driver() { return *engine.findComponent<CustomerHandler>(); }

    // Where the hand's fingertip is going, in canvas px: the press, and for a drag its end.
    struct Pointing {
        platform::Vec3 from, to;
        bool drag;
    };
    Pointing pointing() {
        FirstLevelGuide& g = *guide();
        const platform::SceneObject& hand = *g.hand;
        const auto& motion = *hand.getComponent<platform::ui::PositionTween>();
        const auto canvas = [&](platform::Vec3 local) { return platform::ui::worldToCanvas(hand.parent()->toWorld(local + g.fingertip)); };
        const bool drag = motion.style == platform::ui::TweenStyle::Loop;
        return {canvas(drag ? motion.from : motion.to), canvas(motion.to), drag};
    }

    // Does what the hand shows, as a person copying it would.
    void follow(const Pointing& p) {
        if (!p.drag) {
            runner.tap(p.from.x, p.from.y);
            return;
        }
        runner.touchDown(p.from.x, p.from.y);
        step();
        for (int i = 1; i <= 20; ++i) {
            const platform::Vec3 at = platform::lerp(p.from, p.to, static_cast<float>(i) / 20.0f);
            runner.touchMove(at.x, at.y);
            step();
        }
        step(3);
        runner.touchUp(p.to.x, p.to.y);
        step();
    }

    // Customers waiting to be served (not the ones walking away).
    int customersWaiting() {
        int count = 0;
        for (const platform::SceneObject* c : driver().cutomerParent->children()) {
            const auto* customer = c->getComponent<Customer>();
            count += customer && !c->isBeingDestroyed() && !customer->orderCompleted && !customer->timeOut ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FirstLevelGuideTest, TheHandTeachesABurgerThenADrinkAndTheTimeHoldsUntilTheLessonsEnd) {
    openLevel(1);
    ASSERT_NE(guide(), nullptr) << "no guide on a first run of level 1";
    ASSERT_TRUE(guide()->teaching());

    std::vector<Step> shown;
    bool timerDuringLessons = false;
    int mostCustomers = 0;
    while (guide() && guide()->teaching() && engine.time().time < 200) {
        const bool appeared = runner.runUntil(
            [&] {
                mostCustomers = std::max(mostCustomers, customersWaiting());
                return !guide() || !guide()->teaching() || (guide()->handShows() != Step::None && (shown.empty() || guide()->handShows() != shown.back()));
            },
            30);
        ASSERT_TRUE(appeared) << "the hand showed nothing new for 30 s after " << shown.size() << " steps";
        if (!guide() || !guide()->teaching()) break;
        const Step now = guide()->handShows();
        shown.push_back(now);
        timerDuringLessons = timerDuringLessons || driver().levelTimerStarted();
        if (now == Step::WaitCooking || now == Step::WaitCup) continue;  // nothing to do but wait
        if (now == Step::TapBuns) {
            // The hand is no touch target: a press at its fingertip reaches the basket.
            const platform::Vec3 tip = pointing().from;
            EXPECT_EQ(platform::ui::TouchRouter::topmostAt(engine, tip.x, tip.y), &named("BurgerButton"));
        }
        follow(pointing());
        if (now == Step::ServeBurger) {
            step();
            // Right after a step the hand waits: it shows the next one once the player hesitates.
            EXPECT_EQ(guide()->handShows(), Step::None);
            EXPECT_EQ(guide()->step(), Step::TapCoins);
        }
        if (now == Step::TapCoins && guide() && guide()->teaching()) {
            step();  // collected: no step until the next customer orders, and no empty plate
            EXPECT_EQ(guide()->step(), Step::None);
            EXPECT_FALSE(guide()->object().findChild("Caption")->activeSelf());
        }
    }
    const std::vector<Step> lessons{Step::TapBuns,         Step::TapPatties,  Step::WaitCooking, Step::DragPattyOntoBun,
                                    Step::ServeBurger,     Step::TapCoins,    Step::ServeDrink,  Step::TapCoins};
    EXPECT_EQ(shown, lessons);
    EXPECT_FALSE(timerDuringLessons) << "the level's time ran during the lessons";
    EXPECT_TRUE(driver().levelTimerStarted()) << "the lessons' end did not start the level's time";
    EXPECT_FLOAT_EQ(driver().secondsLeft(), driver().timeLimit()) << "the whole time is left for the level itself";
    EXPECT_EQ(mostCustomers, 1) << "more than one customer came during the lessons";
    EXPECT_EQ(GameManager::Instance()->customerServed, 2);

    // Done: the level goes on as any other.
    EXPECT_EQ(driver().customersAtOnce, 0);
    EXPECT_EQ(driver().guidedOrder, "");
    EXPECT_EQ(guide(), nullptr) << "the finished guide still shows";
}

TEST_F(FirstLevelGuideTest, SkipEndsTheLessonsForGood) {
    openLevel(1);
    ASSERT_TRUE(runner.runUntil([&] { return guide()->handShows() == Step::TapBuns; }, 20));
    EXPECT_FALSE(driver().levelTimerStarted());
    tapOn("SkipButton");

    EXPECT_EQ(guide(), nullptr) << "the skipped guide still shows";
    EXPECT_EQ(engine.store().getInt(keys::FirstLevelGuideDone), 1);
    EXPECT_TRUE(driver().levelTimerStarted()) << "skipped, the level's time starts at once";
    EXPECT_EQ(driver().customersAtOnce, 0);
    EXPECT_EQ(driver().guidedOrder, "");

    GameNavigationController::Instance()->PopMenuToState(GameState::GamePlay);
    engine.settle();
    step();
    EXPECT_EQ(guide(), nullptr) << "the guide came back after a skip";
}

// A learner reading the hints may take minutes: the lesson's customer waits, smiling, and once
// the lessons are skipped patience runs as in any level.
TEST_F(FirstLevelGuideTest, TheLessonsCustomerWaitsWithoutLosingPatienceUntilTheLessonsEnd) {
    openLevel(1);
    Customer* customer = nullptr;
    ASSERT_TRUE(runner.runUntil(
        [&] {
            customer = engine.findComponent<Customer>();
            return customer && customer->StartProgressBar;
        },
        20));
    const float full = customer->progressBar->fillAmount();
    seconds(150);  // longer than a level-1 customer's whole patience
    EXPECT_FALSE(customer->timeOut);
    EXPECT_EQ(customersWaiting(), 1);
    EXPECT_FLOAT_EQ(customer->progressBar->fillAmount(), full);
    EXPECT_EQ(customer->progressBar->color, customer->greenColor) << "a full bar shows no mood";

    tapOn("SkipButton");
    seconds(10);
    EXPECT_LT(customer->progressBar->fillAmount(), full - 10 * Customer::kPatienceStep) << "patience still held after the lessons";
}

TEST_F(FirstLevelGuideTest, TeachesOnlyLevelOne) {
    openLevel(2);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(driver().customersAtOnce, 0);
    EXPECT_FALSE(driver().timerWaitsForGuide);
}

// Lessons finished but level 1 lost: the retry teaches again, until level 1 is won once.
TEST_F(FirstLevelGuideTest, ALostLevelOneTeachesAgainOnTheRetryUntilItIsWon) {
    openLevel(1);
    while (guide() && guide()->teaching()) {
        ASSERT_TRUE(runner.runUntil([&] { return !guide() || !guide()->teaching() || guide()->handShows() != Step::None; }, 30));
        if (guide() && guide()->teaching()) follow(pointing());
    }
    // The player stops there: the time runs out with 20 coins of 50, and the level is lost.
    // Meanwhile level 1 orders only what its lessons taught: plain burgers and drinks.
    auto* navigation = GameNavigationController::Instance();
    std::set<std::string> ordered;
    ASSERT_TRUE(runner.runUntil(
        [&] {
            for (const platform::SceneObject* c : driver().cutomerParent->children()) {
                const auto* customer = c->getComponent<Customer>();
                for (const auto& place : customer ? customer->listITems : decltype(customer->listITems){}) {
                    if (place && place->activeInHierarchy()) ordered.insert(place->tag);
                }
            }
            return navigation->NavigationStackPeek() == GameState::LevelComplete;
        },
        driver().timeLimit() + 10));
    EXPECT_FALSE(ordered.empty());
    for (const std::string& kind : ordered) EXPECT_TRUE(kind == "MeatBurger" || kind == "Cup") << "level 1 ordered " << kind;
    ASSERT_FALSE(GameManager::Instance()->levelWin);
    step(5);
    tapOn("RestartButton");

    ASSERT_TRUE(runner.runUntil([&] { return navigation->NavigationStackPeek() == GameState::GamePlay && guide(); }, 5));
    EXPECT_TRUE(guide()->teaching()) << "the retry of a lost level 1 has no lessons";
    EXPECT_EQ(driver().customersAtOnce, 1);
    EXPECT_FALSE(driver().levelTimerStarted());

    // Won once (the results open level 2): level 1 starts as any level.
    engine.store().setInt(keys::LevelLockStatus(1), 1);
    navigation->PopMenuToState(GameState::GamePlay);
    engine.settle();
    step();
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(driver().customersAtOnce, 0);
}

}  // namespace
}  // namespace tamborly::testing
