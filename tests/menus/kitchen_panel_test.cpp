// The kitchen upgrades: every price and requirement of the seven stations, the button
// checks, purchases asked first and the refused ones answered, hand-edited levels, and the
// popup over a level.
#include "support/error_lines.hpp"
#include "kitchen/GamePlay.hpp"
#include "menus/kitchenPanel.hpp"
#include "menus_fixture.hpp"
#include "platform/trigger_world.hpp"
#include "state/StoredKeys.hpp"

namespace {

using tamborly::GameState;
using tamborly::kitchenPanel;
namespace keys = tamborly::keys;

// Runs one table of stations through the upgrade shop, so a single test body covers them all. Each
// row names a store key and points at the panel's members, and the fixture's helpers follow those
// pointers on whichever panel is open. A test writes the store first, opens the shop over a frozen
// level, presses a button, answers the question and then reads both labels and store. Levels must
// be written before the shop opens, because the labels and marks are checked straight after it.
// The last test compares the station levels with the built kitchen and the store's ranges.
struct StationCase {
    const char* name;
    const char* key;
    // With `highest` levels there are `highest` - 1 upgrades, so a station of 3 uses only the
    // first two entries of `prices` and leaves {0, 0} in the last.
    int highest;
    // Members rather than objects: the table exists before any panel does, and `shop.*s.price`
    // finds the label in the panel opened last.
    kitchenPanel::LabelRef kitchenPanel::*price;
    kitchenPanel::LabelRef kitchenPanel::*requirement;
    kitchenPanel::ObjectRef kitchenPanel::*button;
    kitchenPanel::Marks kitchenPanel::*marks;
    void (kitchenPanel::*buy)(platform::SceneObject&);
    // coins, experience levels: the upgrade from level 1, 2, 3 (0: not sold)
    std::array<std::pair<int, int>, 3> prices;
    // What the labels show at `level`: the next upgrade's price; at the highest, the last one's.
    std::pair<int, int> shownAt(int level) const { return prices[static_cast<std::size_t>(std::min(level, highest - 1) - 1)]; }
};

// The expected numbers are written out here instead of being read from the panel, so a changed
// price fails until its row follows. For the burger table top, shownAt(1) gives {500, 1}, while
// shownAt(2) and shownAt(3) both give {1000, 2}, since the level is capped at `highest` - 1.
const StationCase kStations[] = {
    {"burger table top", keys::unlockedBurgerPlate, 3, &kitchenPanel::burgerTopCoin, &kitchenPanel::burgerTopXP,
     &kitchenPanel::burgerBunUpgrade, &kitchenPanel::burgerTableTop, &kitchenPanel::onClickBurgerTableTop, {{{500, 1}, {1000, 2}, {0, 0}}}},
    {"hot dog table top", keys::unlockedHotDogsPlate, 3, &kitchenPanel::hotDogTopCoin, &kitchenPanel::hotDogTopXP,
     &kitchenPanel::hotDogBunUpgrade, &kitchenPanel::hotDogTableTop, &kitchenPanel::onClickHotDogTableTop, {{{600, 1}, {1200, 2}, {0, 0}}}},
    {"burger pan", keys::unlockedBurgerPan, 4, &kitchenPanel::burgerPanCoin, &kitchenPanel::burgerPanXP, &kitchenPanel::burgerUpgrade,
     &kitchenPanel::burgerPan, &kitchenPanel::onClickBurgerPan, {{{600, 2}, {1200, 3}, {1800, 4}}}},
    {"hot dog pan", keys::unlockedHotDogPan, 4, &kitchenPanel::hotDogPanCoin, &kitchenPanel::hotDogPanXP, &kitchenPanel::hotDogUpgrade,
     &kitchenPanel::hotDogPan, &kitchenPanel::onClickHotDogPan, {{{550, 2}, {1100, 3}, {1650, 4}}}},
    {"food warmer", keys::unlockedHeater, 4, &kitchenPanel::foodWarmerCoin, &kitchenPanel::foodWarmerXP,
     &kitchenPanel::foodWarmerUpgrade, &kitchenPanel::foodWarmer, &kitchenPanel::onClickFoodWarmer, {{{300, 1}, {600, 2}, {900, 3}}}},
    {"french fries", keys::unlockedFries, 3, &kitchenPanel::frenchFriesCoin, &kitchenPanel::frenchFriesXP, &kitchenPanel::friesUpgrade,
     &kitchenPanel::frenchFries, &kitchenPanel::onClickFrenchFries, {{{200, 1}, {400, 2}, {0, 0}}}},
    {"coffee cup", keys::unlockedColaCups, 3, &kitchenPanel::coffeeCupCoin, &kitchenPanel::coffeeCupXP, &kitchenPanel::cupUpgrade,
     &kitchenPanel::coffeeCups, &kitchenPanel::onClickCoffeeCup, {{{50, 1}, {100, 1}, {0, 0}}}},
};

class KitchenPanelTest : public tamborly::testing::MenusTest {
protected:
    // The upgrades opened over a running level, as its button does.
    kitchenPanel& openShop(int coins, int xpLevel) {
        // The balance is kept as text and the experience level as an integer; both are in place
        // before the game opens.
        store().setString(keys::TotalPlayerCoins, std::to_string(coins));
        store().setInt(keys::PlayerXpLevel, xpLevel);
        open();
        push(GameState::SelectionScene);
        manager().currentLevel = 1;
        push(GameState::GamePlay);
        // The popup is pushed directly rather than through its button, so the freeze has to be set
        // by hand here.
        engine.setTimeScale(0);
        push(GameState::unlockKitchenItems);
        return *panel<kitchenPanel>(GameState::unlockKitchenItems);
    }
    // Green or grey; either way the button takes a tap (a grey one answers why).
    static bool usable(kitchenPanel& shop, const StationCase& s) {
        // Follows the row's pointer to the button of this panel; the colour is judged by the
        // picture's name alone, and each call also checks that the button can be touched.
        platform::SceneObject& b = *(shop.*s.button);
        EXPECT_TRUE(b.getComponent<platform::BoxVolume>()->enabled());
        return pictureOf(&b) == "upgrade_button_enabled";
    }
    // Says yes to the purchase question, through the touch.
    void confirm(kitchenPanel& shop) {
        // A failed ASSERT leaves only this helper, not the test that called it; it keeps the tap
        // from looking for a button in a question that never came.
        ASSERT_NE(find("ConfirmPurchase", &shop.object()), nullptr) << "the purchase was not asked first";
        tap("BuyButton", &shop.object());
    }
    // Presses a station's upgrade button and, when it is asked, buys.
    void pressAndBuy(kitchenPanel& shop, const StationCase& s) {
        (shop.*s.buy)(*(shop.*s.button));  // what a press reaches
        step();
        // A refused press brings no question, so the same helper serves both outcomes and the
        // caller tells them apart by the store.
        if (find("ConfirmPurchase", &shop.object())) confirm(shop);
    }
    static int filledMarks(kitchenPanel& shop, const StationCase& s) {
        int filled = 0;
        // Each comparison adds 1 or 0, so the sum is the station's level as the player sees it.
        for (const auto& mark : shop.*s.marks) filled += pictureOf(mark.get()) == "upgrade_mark_filled";
        return filled;
    }
};

TEST_F(KitchenPanelTest, EveryUpgradeCostsItsPriceAndRequirementAndIsRefusedWithoutThem) {
    for (const StationCase& s : kStations) {
        // `level` is the one bought from, so the loop stops below the highest: the seven rows give
        // 17 upgrades, each tried with three wallets.
        for (int level = 1; level < s.highest; ++level) {
            const auto [coins, xp] = s.prices[level - 1];
            SCOPED_TRACE(std::string(s.name) + " at level " + std::to_string(level));
            struct Wallet {
                int coins, xp;
                bool sold;
            };
            // Each refused wallet lacks exactly one coin or one level, which pins both limits. For
            // the first burger table top they are 499 and 1, 500 and 0, then 500 and 1, which
            // buys.
            for (const Wallet& w : {Wallet{coins - 1, xp, false}, Wallet{coins, xp - 1, false}, Wallet{coins, xp, true}}) {
                // Set again for each wallet, since a sale in an earlier round has raised it.
                store().setInt(s.key, level);
                kitchenPanel& shop = openShop(w.coins, w.xp);
                EXPECT_EQ((shop.*s.price)->text, std::to_string(coins));
                EXPECT_EQ((shop.*s.requirement)->text, std::to_string(xp));
                EXPECT_EQ(filledMarks(shop, s), level);
                EXPECT_EQ(usable(shop, s), w.sold);

                pressAndBuy(shop, s);
                EXPECT_EQ(store().getInt(s.key), w.sold ? level + 1 : level);
                // The buying wallet holds exactly the price, so a sale must leave nothing; a
                // refused one must keep every coin. The experience level is spent in the same way.
                EXPECT_EQ(store().getString(keys::TotalPlayerCoins), std::to_string(w.sold ? 0 : w.coins));
                EXPECT_EQ(store().getInt(keys::PlayerXpLevel), w.sold ? 0 : w.xp);
                if (w.sold) {
                    EXPECT_EQ(shop.totalEarnedLabel->text, "0");
                    EXPECT_EQ(filledMarks(shop, s), level + 1);
                    // The label moves on to the next price, or stays at the last: a warmer bought
                    // from level 1 shows 600, and one bought from level 3 still shows 900.
                    EXPECT_EQ((shop.*s.price)->text, std::to_string(s.shownAt(level + 1).first));
                    // With 0 coins and level 0 no station is affordable. That includes one just
                    // raised to its highest level, whose button is green only while the wallet
                    // would cover its last price.
                    for (const StationCase& any : kStations) EXPECT_FALSE(usable(shop, any)) << any.name << " with nothing left";
                }
            }
        }
    }
}

// 500 coins and experience level 1: the burger plates, the warmer, the fries and the cups; the
// hot dog plates cost more, the pans need two levels.
TEST_F(KitchenPanelTest, FirstRunOpensWhatFiveHundredCoinsAndOneLevelBuy) {
    kitchenPanel& shop = openShop(500, 1);
    for (const StationCase& s : kStations) {
        // This test writes no station level itself, so the 1 is what a fresh store starts with.
        EXPECT_EQ(store().getInt(s.key), 1) << s.name;
        // `s.key` is a plain pointer, so this compares addresses; it holds because the table was
        // filled from these same constants.
        const bool affordable = s.key != keys::unlockedHotDogsPlate && s.key != keys::unlockedBurgerPan && s.key != keys::unlockedHotDogPan;
        EXPECT_EQ(usable(shop, s), affordable) << s.name;
    }
    EXPECT_EQ(shop.totalEarnedLabel->text, "500");

    // The button's name is shared by the rows, so the search is narrowed to one row first.
    tap("UpgradeButton", find("BURGER PLATES"));  // through the touch, the way a player buys
    EXPECT_EQ(store().getInt(keys::unlockedBurgerPlate), 1) << "asked first";
    EXPECT_EQ(shop.confirmTitle->text, "BUY BURGER PLATES?");
    EXPECT_EQ(shop.confirmPrice->text, "500 coins and 1 level");
    EXPECT_EQ(shop.confirmDrop->text, "Your level drops from 1 to 0");
    confirm(shop);
    EXPECT_EQ(find("ConfirmPurchase", &shop.object()), nullptr);
    EXPECT_EQ(store().getInt(keys::unlockedBurgerPlate), 2);
    EXPECT_EQ(shop.burgerTopCoin->text, "1000");
    EXPECT_EQ(shop.burgerTopXP->text, "2");
    EXPECT_EQ(store().getString(keys::TotalPlayerCoins), "0");
}

TEST_F(KitchenPanelTest, AtTheHighestLevelTheButtonStaysUsableAndAPressChangesNothing) {
    for (const StationCase& s : kStations) store().setInt(s.key, s.highest);
    // Far more than any upgrade costs, so a press that did buy something would be seen in the
    // balance and the level checked at the end.
    kitchenPanel& shop = openShop(100000, 100);
    for (const StationCase& s : kStations) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(usable(shop, s));
        EXPECT_EQ(filledMarks(shop, s), s.highest);
        (shop.*s.buy)(*(shop.*s.button));
        step();
        EXPECT_EQ(find("ConfirmPurchase", &shop.object()), nullptr) << "nothing to buy, nothing asked";
        EXPECT_EQ(store().getInt(s.key), s.highest);
    }
    EXPECT_EQ(shop.burgerTopCoin->text, "1000") << "the last upgrade's price, never sold again";
    EXPECT_EQ(shop.burgerTopXP->text, "2");
    EXPECT_EQ(store().getString(keys::TotalPlayerCoins), "100000");
    EXPECT_EQ(store().getInt(keys::PlayerXpLevel), 100);
}

TEST_F(KitchenPanelTest, HandEditedLevelsReadAsTheNearestLevelAndAreLoggedOnce) {
    tamborly::testing::expectErrorLine("outside 0..");
    tamborly::testing::expectErrorLine("holds a text but is read as an integer");
    // Levels outside a station's range are read as the nearest end: 9 as the pan's 4, -3 as the
    // warmer's 1, and the largest int as the cups' 3. A text is read as level 1. The prices
    // checked below follow from that: 1800, 300, 100 and 200.
    store().setInt(keys::unlockedBurgerPan, 9);
    store().setInt(keys::unlockedHeater, -3);
    store().setString(keys::unlockedFries, "three");
    store().setInt(keys::unlockedColaCups, 2147483647);
    kitchenPanel& shop = openShop(5000, 50);
    EXPECT_EQ(shop.burgerPanCoin->text, "1800");
    EXPECT_EQ(shop.foodWarmerCoin->text, "300");
    EXPECT_EQ(shop.frenchFriesCoin->text, "200");
    EXPECT_EQ(shop.coffeeCupCoin->text, "100");
    EXPECT_EQ(log.count("'unlockedBurgerPan' holds 9"), 1u) << "once, though displayed and checked";
    EXPECT_EQ(log.count("'unlockedHeater' holds -3"), 1u);

    shop.onClickFoodWarmer(*shop.foodWarmerUpgrade);  // bought from the sound level
    step();
    confirm(shop);
    // Counted from the level that was read, 1, and not from the stored -3, which would have given
    // -2.
    EXPECT_EQ(store().getInt(keys::unlockedHeater), 2);
    shop.onClickBurgerPan(*shop.burgerUpgrade);  // already past the highest level
    // Reading 9 as the highest level does not write it back: the stored number stays as it was
    // found.
    EXPECT_EQ(store().getInt(keys::unlockedBurgerPan), 9);
}

// A grey button answers a tap: it shakes, clicks and says what is missing; a purchase asked
// and cancelled changes nothing.
TEST_F(KitchenPanelTest, AGreyButtonSaysWhyAndACancelledPurchaseSpendsNothing) {
    struct Case {
        const char* row;
        int coins, xp;
        const char* reason;
    };
    // The first two wallets have levels enough and lack only coins, so the reason names coins
    // alone; the third lacks both, and both are named.
    for (const Case& c : {Case{"FRIES", 100, 1, "Needs 200 coins"}, Case{"PATTY PANS", 500, 9, "Needs 600 coins"},
                          Case{"FOOD WARMER", 100, 0, "Needs 300 coins and level 1"}}) {
        SCOPED_TRACE(c.row);
        kitchenPanel& shop = openShop(c.coins, c.xp);
        platform::SceneObject& grey = *find("UpgradeButton", find(c.row));
        // Copied before the tap, because the shake moves the button itself; the same position is
        // expected again once the line has gone.
        const platform::Vec3 rest = grey.localPosition;
        tap(grey);
        EXPECT_NE(grey.localPosition.x, rest.x) << "it shakes";
        EXPECT_TRUE(playing("sounds/tap.ogg")) << "and clicks";
        ASSERT_NE(find("RefusalLine", &shop.object()), nullptr);
        EXPECT_EQ(shop.refusalLine->text, c.reason);
        EXPECT_EQ(find("ConfirmPurchase", &shop.object()), nullptr);
        runner.runFor(kitchenPanel::kRefusalSeconds);
        EXPECT_EQ(find("RefusalLine", &shop.object()), nullptr) << "the line goes after a moment";
        EXPECT_EQ(grey.localPosition, rest);
        tap("CloseButton", &shop.object());
    }
    // 700 coins and level 7 do cover the first pan upgrade at 600 and 2, so the question appears;
    // had the cancel bought anyway, 100 coins and level 5 would be left.
    kitchenPanel& shop = openShop(700, 7);
    tap("UpgradeButton", find("PATTY PANS"));
    EXPECT_EQ(shop.confirmDrop->text, "Your level drops from 7 to 5");
    tap("CancelButton", &shop.object());
    EXPECT_EQ(find("ConfirmPurchase", &shop.object()), nullptr);
    EXPECT_EQ(store().getInt(keys::unlockedBurgerPan), 1);
    EXPECT_EQ(store().getString(keys::TotalPlayerCoins), "700");
    EXPECT_EQ(store().getInt(keys::PlayerXpLevel), 7);
}

TEST_F(KitchenPanelTest, OverALevelItKeepsTheLevelFrozenAndClosingResumesTheSameLevel) {
    kitchenPanel& shop = openShop(500, 1);
    // Kept to be compared after closing: finding the same object again shows that the running
    // level survived the popup.
    const auto* level = panel<tamborly::BasePanel>(GameState::GamePlay);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->object().activeInHierarchy()) << "the level stays shown under the popup";
    shop.onClickBurgerTableTop(*shop.burgerBunUpgrade);
    step();
    confirm(shop);
    // A few more frames after the purchase, to show that buying does not set the clock going; only
    // closing the popup does.
    step(3);
    EXPECT_EQ(engine.time().timeScale, 0);
    tap("CloseButton", &shop.object());
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
    EXPECT_EQ(panel<tamborly::BasePanel>(GameState::GamePlay), level) << "not re-created: the level goes on";
}

// A station's number of places is said in three places: the kitchen's scene (its places),
// the upgrades (the highest level sold) and the store (the range two copies' purchases join in).
TEST_F(KitchenPanelTest, EachStationHasAsManyPlacesInTheKitchenAsTheShopSellsAndTheStoreKeeps) {
    // Opened only to have a level built underneath, whose GamePlay holds the lists of places
    // counted here.
    openShop(500, 1);
    const tamborly::GamePlay* kitchen = engine.findComponent<tamborly::GamePlay>();
    ASSERT_NE(kitchen, nullptr);
    struct Row {
        // Refers to the panel's own station data, not to the table above, so the shop's real limit
        // is what gets compared.
        const kitchenPanel::Station& sold;
        std::size_t builtPlaces;
    };
    const Row rows[] = {
        {kitchenPanel::burgerTableTopStation, kitchen->burgerPlateObject.size()},
        {kitchenPanel::hotDogTableTopStation, kitchen->hotDogPlateObject.size()},
        {kitchenPanel::burgerPanStation, kitchen->burgerPanObject.size()},
        {kitchenPanel::hotDogPanStation, kitchen->hotDogPanObject.size()},
        {kitchenPanel::foodWarmerStation, kitchen->heaterObject.size()},
        {kitchenPanel::frenchFriesStation, kitchen->friesObject.size()},
        {kitchenPanel::coffeeCupStation, kitchen->colaCupsObject.size()},
    };
    const auto rules = keys::storeRules();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sold.key);
        EXPECT_EQ(static_cast<std::size_t>(row.sold.highestLevel), row.builtPlaces);
        const auto range = rules.range(row.sold.key);
        ASSERT_TRUE(range.has_value());
        // `second` is the upper end of the store's range. A place added to the scene, the shop or
        // the store alone fails here until the other two follow.
        EXPECT_EQ(range->second, row.sold.highestLevel);
    }
}

}  // namespace
