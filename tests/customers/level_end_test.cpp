// Payment and the level's end: a pile books once, 1.5 s after its tap; the coin counter, the
// coin bar and its stars; penalties; experience; the level ending once, by time or by count.
#include "support/error_lines.hpp"
#include "customers_fixture.hpp"
#include "ads/LocalAdService.hpp"
#include "customers/Customer.hpp"
#include "customers/DeactiveParticle.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/tween.hpp"
#include "visual/FloatAway.hpp"
#include "kitchen/TableItems.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "menus/SelectionScreen.hpp"
#include "platform/settings_store.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

namespace {

using platform::SceneObject;
using tamborly::CustomerHandler;
using tamborly::TableItems;
using tamborly::testing::CustomersTest;
namespace keys = tamborly::keys;

// The helpers stand in for served customers: a pile is put on the counter by the driver's own
// payment methods and collected by a tap on the screen, so booking, stars and the level's end run
// as in play without an order being cooked.
class LevelEndTest : public CustomersTest {
protected:
    // The slot is marked taken first, as if a customer had stood there, so that its release by the
    // tap can be seen. The frame after the payment lets the pile appear; it is then the newest
    // child of the coins' parent, which is why it is read from the back of the list at once.
    SceneObject& pileAt(CustomerHandler& driver, int slot, bool tip) {
        driver.cutomersSlots[static_cast<std::size_t>(slot)].isavailable = false;
        const std::string number = std::to_string(slot);
        tip ? driver.PayTipCoins(number) : driver.PaySimpleCoins(number);
        step(1);
        return *driver.coinsParent->children().back();
    }
    // One world unit is 360 of the units a tap is given in; the other position checks here use the
    // same factor.
    void tapAt(platform::Vec3 world) { runner.tap(world.x * 360, world.y * 360); }
    void tapOn(const SceneObject& object) { tapAt(object.worldPosition()); }
    // Reads the three places in order and leaves out the hidden ones, so 42 gives two names and 7
    // only one.
    std::vector<std::string> digitsShown(const CustomerHandler& driver) const {
        std::vector<std::string> shown;
        for (const auto* place : {&driver.earnedCoins, &driver.earnedCoins1, &driver.earnedCoins2}) {
            if ((*place)->object().activeSelf()) shown.push_back((*place)->pictureName);
        }
        return shown;
    }
    bool resultsShown() const { return engine.findComponent<tamborly::LevelCompletePanel>() != nullptr; }
    // Taps the results' button of that name, and closes the advert that may come, as a player would.
    void leaveResultsBy(const std::string& button) {
        const auto* results = engine.findComponent<tamborly::LevelCompletePanel>();
        // A failed ASSERT returns from this helper only, and the test goes on after the call; the
        // caller has to check for itself that the next screen came.
        ASSERT_NE(results, nullptr);
        const SceneObject* found = results->object().findChild(button);
        ASSERT_NE(found, nullptr) << button;
        tapOn(*found);
        step(2);
        const auto* ads = engine.findComponent<tamborly::LocalAdService>();
        if (const SceneObject* card = ads ? ads->fullScreenCard() : nullptr) {
            // The card's close button works only after this wait, so a tap sent at once would
            // leave the advert over the screen; the extra 0.1 s puts the tap clearly past the
            // limit.
            runner.runFor(tamborly::LocalAdService::kInterstitialClosableAfterSeconds + 0.1);
            tapOn(*card->findChild(tamborly::LocalAdService::Part::CloseButton));
            step(2);
        }
    }
};

TEST_F(LevelEndTest, ATappedTipPileBooksOnceAfterOneAndAHalfSeconds) {
    CustomerHandler& driver = openLevel(1);
    // The position is copied before the first tap, because the pile object is gone afterwards and
    // could not be asked for it.
    const platform::Vec3 pile = pileAt(driver, 2, true).worldPosition();
    tapAt(pile);
    tapAt(pile);  // the pile is gone by now: the second tap finds nothing
    EXPECT_EQ(driver.customerCounter, 1) << "a pile counts once";
    EXPECT_TRUE(driver.cutomersSlots[2].isavailable);
    // 1.4 s is just short of the 1.5 s delay, and the 0.2 s below carry the time just past it, so
    // the two checks close in on the moment of booking from both sides.
    runner.runFor(1.4);
    EXPECT_EQ(manager().coinsEarned, 0);
    runner.runFor(0.2);
    EXPECT_EQ(manager().coinsEarned, 15);
    EXPECT_EQ(manager().tipsEarned, 5);
    EXPECT_EQ(manager().currentXpcount, 3);
    EXPECT_EQ(driver.currentXpCount->text, "XP 3/50");
    EXPECT_NE(digitsShown(driver), (std::vector<std::string>{"digit_1", "digit_5"})) << "the counter counts up, it does not jump";
    EXPECT_NE(digitsShown(driver), (std::vector<std::string>{"digit_0"}));
    // The digits were caught between 0 and 15 shortly after the booking; half a second more is
    // enough for them to reach 15.
    runner.runFor(0.5);
    EXPECT_EQ(digitsShown(driver), (std::vector<std::string>{"digit_1", "digit_5"}));
    // Waits twice the booking delay again, so a second booking set off by the second tap would
    // have come by now.
    runner.runFor(3);
    EXPECT_EQ(manager().coinsEarned, 15) << "booked once";
}

TEST_F(LevelEndTest, ATappedPileShowsWhatItWasWorthRisingFromAboveItAndFading) {
    CustomerHandler& driver = openLevel(1);
    // The return type is spelled out because one path returns a pointer and the other nullptr,
    // which would not deduce to one type. An amount already being destroyed does not count, so
    // nullptr means that none is on show.
    const auto amountShown = [&]() -> SceneObject* {
        for (const auto& o : engine.objects()) {
            if (o->getComponent<tamborly::FloatAway>() && o->activeInHierarchy() && !o->isBeingDestroyed()) return o.get();
        }
        return nullptr;
    };
    struct Case { bool tip; const char* words; };
    for (const Case c : {Case{true, "+15"}, Case{false, "+10"}}) {
        SCOPED_TRACE(c.words);
        const platform::Vec3 pile = pileAt(driver, 1, c.tip).worldPosition();
        tapAt(pile);
        SceneObject* amount = amountShown();
        ASSERT_NE(amount, nullptr);
        const auto* words = amount->getComponent<platform::ui::Label>();
        const auto* shadow = amount->findChild("Shadow")->getComponent<platform::ui::Label>();
        EXPECT_EQ(words->text, c.words);
        EXPECT_EQ(shadow->text, c.words) << "its shadow says the same";
        EXPECT_GT((amount->worldPosition().y - pile.y) * 360, 30) << "above the pile, where the coin that flies off does not cover it";
        const float startY = amount->worldPosition().y;
        const float startAlpha = words->worldAlpha();
        runner.runFor(0.4);
        EXPECT_GT(amount->worldPosition().y, startY) << "it rises";
        EXPECT_LT(words->worldAlpha(), startAlpha) << "and fades";
        EXPECT_LT(shadow->worldAlpha(), startAlpha) << "with its shadow";
        // With the 0.4 s before, this makes one second in all. The amount has to be gone before
        // the next case, or the search could find the old one instead of the new.
        runner.runFor(0.6);
        EXPECT_EQ(amountShown(), nullptr) << "gone within a second";
    }
}

TEST_F(LevelEndTest, EachPileLiesInFrontOfItsSlotAndItsCoinFliesFromThere) {
    CustomerHandler& driver = openLevel(1);
    const float customersX = driver.cutomerParent->worldPosition().x * 360;
    std::vector<float> pilesX;
    for (int slot = 0; slot < 4; ++slot) {
        // Slot positions are relative to the customers' parent and already in canvas units, so
        // only the parent's world position is scaled by 360 before the two are added.
        const float slotX = customersX + driver.cutomersSlots[static_cast<std::size_t>(slot)].position.x;
        // Odd slots get a tip and even ones a plain payment, so both kinds of pile are checked for
        // their place and for the gap to a neighbour of the other kind.
        const SceneObject& pile = pileAt(driver, slot, slot % 2 == 1);
        pilesX.push_back(pile.worldPosition().x * 360);
        EXPECT_NEAR(pilesX.back(), slotX, 120) << "slot " << slot;
    }
    for (std::size_t k = 1; k < pilesX.size(); ++k) EXPECT_GT(pilesX[k] - pilesX[k - 1], 100) << "piles of two slots never stack";

    const SceneObject& pile = *driver.coinsParent->children().back();
    const platform::Vec3 at = pile.worldPosition();
    // The last pile laid, at slot 3, is tapped; one frame later the newest child of the same
    // parent is the coin that flies off, no longer a pile.
    tapAt(at);
    step(1);
    const SceneObject& coin = *driver.coinsParent->children().back();
    ASSERT_NE(coin.getComponent<tamborly::DeactiveParticle>(), nullptr);
    EXPECT_NEAR(coin.worldPosition().x, at.x, 0.05f) << "the coin starts from the tapped pile";

    // It lands on the coin plate's coin and rests there until it goes, never over the count's digits.
    const platform::Ref<SceneObject> flying(const_cast<SceneObject&>(coin));
    // An upright rectangle in canvas units, the common measure in which the coin and the digits
    // are compared although they hang under different parents.
    struct Box {
        float left, right, bottom, top;
    };
    // Takes two opposite corners, half the widget's size either side of its origin, through the
    // object's own transform, so the scale and place of its parents count as well as its width and
    // height.
    const auto box = [](const SceneObject& o) {
        const auto& w = *o.getComponent<platform::ui::Widget>();
        const platform::Vec3 a = platform::ui::worldToCanvas(o.toWorld({-w.width / 2, -w.height / 2, 0}));
        const platform::Vec3 b = platform::ui::worldToCanvas(o.toWorld({w.width / 2, w.height / 2, 0}));
        return Box{a.x, b.x, a.y, b.y};
    };
    // The comparisons are strict, so boxes that only touch do not overlap: one ending at x = 10
    // and another starting at 10 are apart.
    const auto overlaps = [](Box p, Box q) { return p.left < q.right && q.left < p.right && p.bottom < q.top && q.bottom < p.top; };
    const auto* flight = flying->getComponent<platform::ui::PositionTween>();
    // A factor of 1 means the flight is complete. The boxes are compared only from here on, since
    // the rule is about the resting coin and not about its way there.
    ASSERT_TRUE(runner.runUntil([&] { return flight->factor() >= 1; }, 3)) << "the coin never landed";
    int restingFrames = 0;
    // The reference is tested before it is used because the coin goes away during this loop. The
    // limit of 600 frames ends the loop even if the coin stays.
    for (; flying && flying->activeInHierarchy() && !flying->isBeingDestroyed() && restingFrames < 600; ++restingFrames) {
        for (const auto* place : {&driver.earnedCoins, &driver.earnedCoins1, &driver.earnedCoins2}) {
            const SceneObject& digit = (*place)->object();
            if (digit.activeInHierarchy()) {
                EXPECT_FALSE(overlaps(box(*flying), box(digit))) << "the resting coin covers a digit";
            }
        }
        step();
    }
    // Without a single resting frame the loop would have compared nothing, and the test would pass
    // without having looked at the coin.
    EXPECT_GT(restingFrames, 0);
}

TEST_F(LevelEndTest, TheCoinCounterShowsItsPlaces) {
    CustomerHandler& driver = openLevel(1);
    struct Case { int coins; std::vector<std::string> digits; };
    // Covers one, two and three digits, a zero in the middle, and a sum too large for three
    // places, which shows 999 and not the last digits of 1234.
    const Case cases[] = {{7, {"digit_7"}}, {42, {"digit_4", "digit_2"}}, {105, {"digit_1", "digit_0", "digit_5"}},
                          {1234, {"digit_9", "digit_9", "digit_9"}}};
    for (const Case& c : cases) {
        manager().coinsEarned = c.coins;
        driver.showcoins();
        runner.runFor(1.5);  // counted up to it
        EXPECT_EQ(digitsShown(driver), c.digits) << c.coins;
    }
}

// The bar counts coins, full at 13.5 a customer: at level 1 (10 customers) tips from nine of
// them give the three stars, plain payments from as many only the first.
TEST_F(LevelEndTest, PaidCustomersRaiseTheBarAndGiveStarsAtItsMarks) {
    tamborly::testing::expectErrorLine("belongs to no counter place");  // the test serves items made outside the counter's places
    struct Case { bool tip; std::vector<int> starsAfter; };
    // Level 1 fills its bar at 135 coins. Four tips make 60 (0.44) and no star, five make 75
    // (0.56) and the first; seven make 105 (0.78) and the second, nine fill the bar for the third.
    // Plain payments reach 70 (0.52) at the seventh, and nine of them end at 90 (0.67), still with
    // one star.
    const Case cases[] = {{true, {0, 0, 0, 0, 1, 1, 2, 2, 3}}, {false, {0, 0, 0, 0, 0, 0, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip ? "tips" : "plain");
        CustomerHandler& driver = openLevel(1);
        // Nine payments stay one below the level's ten customers, so the level does not end by its
        // count while stars are still being checked. The four slots are used in turn.
        for (std::size_t paid = 0; paid < c.starsAfter.size(); ++paid) {
            tapOn(pileAt(driver, static_cast<int>(paid % 4), c.tip));
            runner.runFor(2.5);
            EXPECT_EQ(manager().starsCount, c.starsAfter[paid]) << "after " << paid + 1;
        }
        // Each place has a lit and a grey star, and exactly one of the two may be active.
        for (std::size_t k = 0; k < 3; ++k) {
            const bool won = static_cast<int>(k) < c.starsAfter.back();
            EXPECT_EQ(driver.stars[k]->activeSelf(), won) << "star " << k;
            EXPECT_EQ(driver.greystars[k]->activeSelf(), !won) << "star " << k;
        }
    }
}

// A payment moves the bar by its coins (10, or 15 with the tip) over 13.5 for each of the
// level's 9 + level customers, and no whole step more.
TEST_F(LevelEndTest, PaymentsMoveTheBarByTheirShareInSteps) {
    for (const int level : {1, 21, 50}) {
        SCOPED_TRACE("level " + std::to_string(level));
        CustomerHandler& driver = openLevel(level);
        // That is 135 coins at level 1, 405 at level 21 and 796.5 at level 50, so the first plain
        // payment moves the bar by 0.074, 0.025 and 0.013.
        const float fullBar = 13.5f * static_cast<float>(9 + level);
        const int coinsAfter[] = {10, 25, 35};  // the second pays a tip
        for (int paid = 1; paid <= 3; ++paid) {
            tapOn(pileAt(driver, 0, paid == 2));
            // Covers the 1.5 s until the pile is booked and leaves a second for the bar to settle
            // before it is read.
            runner.runFor(2.5);
            EXPECT_NEAR(driver.CoinsProgressBar->fillAmount(), static_cast<float>(coinsAfter[paid - 1]) / fullBar, 1e-4f) << paid << " paid";
        }
    }
}

// A penalty takes its 5 coins off the bar on the payments' scale, half a plain payment's rise,
// whatever the bar shows; one burnt patty near a full bar at level 40 costs under a hundredth
// of it, not two thirds.
TEST_F(LevelEndTest, APenaltyLowersTheBarByItsCoinsOnThePaymentsScale) {
    struct Case { int level; int coins; float bar; int coinsAfter; float barAfter; };
    // At level 1 the 5 coins are 5 / 135 = 0.037 of the bar, so 0.9 falls to 0.863 while 0.01
    // stops at 0; at level 40 they are 5 / 661.5 = 0.0076.
    const Case cases[] = {
        {1, 60, 0.9f, 55, 0.9f - 5 / (13.5f * 10)},
        {1, 3, 0.5f, 3, 0.5f},  // fewer than 5 coins: nothing taken, nothing lowered
        {1, 5, 0.5f, 0, 0.5f - 5 / (13.5f * 10)},  // exactly 5: all of them
        {1, 80, 0.01f, 75, 0},   // never below empty
        {20, 200, 0.8f, 195, 0.8f - 5 / (13.5f * 29)},
        {40, 300, 0.95f, 295, 0.95f - 5 / (13.5f * 49)},
        {50, 500, 1, 495, 1 - 5 / (13.5f * 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.coins) + " coins");
        CustomerHandler& driver = openLevel(c.level);
        manager().coinsEarned = c.coins;
        manager().starsCount = 0;
        // The bar is set directly, apart from the coins, so each case can pair any fill with any
        // sum. The stars are zeroed to show that a penalty gives none, even with the bar set near
        // full.
        driver.CoinsProgressBar->setFillAmount(c.bar);
        // The penalty arrives as a broadcast by name, and no frame runs before the checks: coins
        // and bar both have to change within the call.
        engine.broadcast("DeductMinus5");
        EXPECT_EQ(manager().coinsEarned, c.coinsAfter);
        EXPECT_NEAR(driver.CoinsProgressBar->fillAmount(), c.barAfter, 1e-5f);
        EXPECT_EQ(manager().starsCount, 0);
    }
}

TEST_F(LevelEndTest, ExperienceLevelsUpAtTheThresholdFromTheStoredLevel) {
    CustomerHandler& driver = openLevel(1);
    // 48 is still below the threshold of 50, so the points added by the call itself must bring
    // about the level-up; the count then starts again at 0.
    manager().currentXpcount = 48;
    // Written after the level has opened, so reaching 1 depends on the level-up reading the store
    // at that moment and not a level remembered from the start.
    engine.store().setInt(keys::PlayerXpLevel, 0);  // an upgrade spent the level meanwhile
    driver.UpdateXpLEvel();
    EXPECT_EQ(engine.store().getInt(keys::PlayerXpLevel), 1);
    EXPECT_EQ(manager().PlayerXpLevel, 1);
    EXPECT_EQ(manager().currentXpcount, 0);
    EXPECT_EQ(driver.currentXpCount->text, "XP 0/50");
    EXPECT_EQ(manager().currentTotalXcount, 50) << "until the next level start";
}

// Hand-edited extremes: the level and points are read within their range, and a level-up
// from the highest level stays there.
TEST_F(LevelEndTest, ExtremeStoredExperienceIsReadWithinItsRangeAndNeverOverflows) {
    tamborly::testing::expectErrorLine("holds 2147483647, outside");
    // Both values have to be in the store before the level opens, because the level start is what
    // reads them and brings the level down to 9999.
    engine.store().setInt(keys::PlayerXpLevel, std::numeric_limits<int>::max());
    engine.store().setInt(keys::CurrentXpCount, std::numeric_limits<int>::max());
    CustomerHandler& driver = openLevel(1);
    EXPECT_EQ(manager().PlayerXpLevel, 9999);
    EXPECT_EQ(manager().currentTotalXcount, 50 * 9999);
    // Adding even one point to the largest int would overflow, which is undefined for signed
    // numbers, so the level-up has to cope with a count already at the limit.
    manager().currentXpcount = std::numeric_limits<int>::max();  // as if read so at creation
    driver.UpdateXpLEvel();
    EXPECT_EQ(engine.store().getInt(keys::PlayerXpLevel), 9999);
    EXPECT_EQ(manager().PlayerXpLevel, 9999);
    EXPECT_EQ(manager().currentXpcount, 0);
    // One line for the whole test, though it goes through a level start and a level-up.
    EXPECT_EQ(log.count("outside 0..9999"), 1u);
}

TEST_F(LevelEndTest, TheLevelEndsOnceByItsCustomerCountAndStoresItsFigures) {
    CustomerHandler& driver = openLevel(1);
    const int balance = tamborly::CoinBalance::read(engine.store(), keys::TotalPlayerCoins);
    pileAt(driver, 1, true);  // left on the counter at the end
    manager().starsCount = 2;
    driver.customerCounter = driver.maxCutomer;  // the spawn routine finds the count paid
    // Customers start coming 5 s into the level and the count is checked by their routine, so 7 s
    // leave room for it to notice.
    runner.runUntil([&] { return manager().gameOver; }, 7);
    runner.runFor(2.1);
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(manager().coinsEarned, 15) << "the uncollected pile booked before the results";
    EXPECT_EQ(engine.store().getInt(keys::LevelNumberofStars(0)), 2);
    EXPECT_EQ(engine.store().getInt(keys::CurrentXpCount), 3) << "with the points of the end collection";
    // The level's 100 s pass in this wait. A timer left running after the end by count would fire
    // here and could credit the coins again.
    runner.runFor(110);  // past the time limit
    EXPECT_EQ(tamborly::CoinBalance::read(engine.store(), keys::TotalPlayerCoins), balance + 20) << "credited once";
    EXPECT_FALSE(driver.isInvoking("StopLevelTimer"));
}

// A long level commits many times; its end folds the store's log into the file.
TEST_F(LevelEndTest, TheStoresLogIsEmptiedAtTheLevelEnd) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tamborly-level-end-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "progress.db";
    // The store is replaced before the level opens, so everything the level reads and writes goes
    // through the file whose log is measured.
    engine.setStore(std::make_unique<platform::SettingsStore>(file.string()));
    CustomerHandler& driver = openLevel(1);
    const std::string storeLog = file.string() + "-wal";
    // Each save is a commit of its own, and a commit appends the pages it changed to the log, so
    // even small writes to one key make it grow.
    for (int commit = 0; commit < 200; ++commit) {  // a coin booked each second of a long level
        engine.store().setInt(keys::PlayerScore, commit);
        engine.store().save();
    }
    // Shows that the log really had grown; otherwise the small size after the level's end would
    // prove nothing.
    ASSERT_GT(std::filesystem::file_size(storeLog), 200u * 1024);
    driver.customerCounter = driver.maxCutomer;
    runner.runUntil([&] { return resultsShown(); }, 10);
    ASSERT_TRUE(resultsShown());
    EXPECT_LT(std::filesystem::file_size(storeLog), 16u * 1024);
    std::filesystem::remove_all(folder);
}

TEST_F(LevelEndTest, TheLevelEndsByTimeWithTheResultsTwoSecondsLater) {
    CustomerHandler& driver = openLevel(1);
    runner.runUntil([&] { return driver.isInvoking("StopLevelTimer"); }, 6);
    // The time limit is two seconds for each coin of the goal: 50 coins at level 1 give its 100 s.
    // It is worked out in the frame where the timer is found running, hence the small tolerance
    // below.
    const double due = now() + manager().goalCoins * 2;
    runner.runUntil([&] { return manager().gameOver; }, 101);
    EXPECT_NEAR(now(), due, 0.05);
    runner.runUntil([&] { return resultsShown(); }, 3);
    EXPECT_NEAR(now() - due, 2, 0.05);
    const int balance = tamborly::CoinBalance::read(engine.store(), keys::TotalPlayerCoins);
    // The balance was read once the results were up, so the coins must have been credited by then
    // and these 5 s must add nothing.
    runner.runFor(5);
    EXPECT_EQ(tamborly::CoinBalance::read(engine.store(), keys::TotalPlayerCoins), balance);
}

// Customers still at the counter with their order when the time runs out are neither served
// nor lost: the results count them apart, and they cost nothing.
TEST_F(LevelEndTest, CustomersStillWaitingAtTheEndAreCountedApartAndCostNothing) {
    CustomerHandler& driver = openLevel(2);
    int waiting = 0;
    // Level 2 has a goal of 60 coins and so 120 s, which the limit of 200 s covers together with
    // the wait before the first customer.
    ASSERT_TRUE(runner.runUntil([&] { return manager().gameOver; }, 200));
    for (const SceneObject* c : driver.cutomerParent->children()) {
        const auto* customer = c->getComponent<tamborly::Customer>();
        // Counts those whose waiting bar has started and who have neither been served nor run out
        // of patience. It is done in the frame the level ends, before later frames can change who
        // stands there.
        waiting += customer && customer->StartProgressBar && !customer->orderCompleted && !customer->timeOut;
    }
    ASSERT_GT(waiting, 0) << "the fixture needs customers waiting at the end";
    EXPECT_EQ(manager().customersLeftWaiting, waiting);
    // Taken at the end of the level and compared with the results two seconds later, so waiting
    // customers added to the lost ones in between would show.
    const int lost = manager().customerLost;
    ASSERT_TRUE(runner.runUntil([&] { return resultsShown(); }, 3));
    const auto& results = *engine.findComponent<tamborly::LevelCompletePanel>();
    EXPECT_EQ(results.leftWaitingLabel->text, std::to_string(waiting));
    EXPECT_EQ(results.customerLostLabel->text, std::to_string(lost)) << "not counted as lost";
    EXPECT_EQ(manager().coinsEarned, 5 * 0) << "and no penalty: nothing was earned, nothing taken";
    EXPECT_EQ(results.verdictLabel->text, "Needed 60 coins, earned 0 (tips don't count)");
}

// A stall (a window dragged, a tab in the background) reaches the clocks as a quarter second.
TEST_F(LevelEndTest, AStalledFrameMovesTheLevelTimerAQuarterSecondAtMost) {
    CustomerHandler& driver = openLevel(1);
    runner.runUntil([&] { return driver.isInvoking("StopLevelTimer"); }, 6);
    const double before = now();
    // Ten frames of 10 s are 100 s outside, but each may count 0.25 s at most, so game time moves
    // by no more than 2.5 s.
    for (int i = 0; i < 10; ++i) engine.runFrame(10);  // longer than the level's 100 s, in all
    EXPECT_LE(now() - before, 10 * 0.25 + 1e-6);
    EXPECT_FALSE(manager().gameOver) << "the level's time is not spent by a stall";
    EXPECT_TRUE(driver.isInvoking("StopLevelTimer"));
}

TEST_F(LevelEndTest, AReplayWithFewerStarsKeepsTheBestOnTheGridAndShowsItsOwn) {
    CustomerHandler& driver = openLevel(1);
    // Set after the level has opened and before it ends, so the end finds a better result in the
    // store than the one star of this play.
    engine.store().setInt(keys::LevelNumberofStars(0), 3);  // won with three stars before
    manager().starsCount = 1;
    driver.customerCounter = driver.maxCutomer;
    ASSERT_TRUE(runner.runUntil([&] { return resultsShown(); }, 10));
    const auto& results = *engine.findComponent<tamborly::LevelCompletePanel>();
    EXPECT_EQ(results.stars[0]->getComponent<platform::ui::Widget>()->pictureName, results.filledStar[0]);
    EXPECT_NE(results.stars[1]->getComponent<platform::ui::Widget>()->pictureName, results.filledStar[1]) << "this play's one star";
    EXPECT_EQ(engine.store().getInt(keys::LevelNumberofStars(0)), 3);

    // The results show this play's stars and the grid the stored best, so the test has to leave
    // the results to see the other half of the rule.
    leaveResultsBy("NextButton");
    const auto* grid = engine.findComponent<tamborly::SelectionScreen>();
    ASSERT_NE(grid, nullptr);
    // Level 1 is the first item of the grid, as it is index 0 in the stored stars; its fifth child
    // holds the three star pictures.
    const SceneObject& starHolder = *grid->gridITems[0]->child(4);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(starHolder.child(k)->getComponent<platform::ui::Widget>()->pictureName, grid->filledStar[k]) << "star " << k;
    }
}

}  // namespace
