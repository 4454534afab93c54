// The kitchens: buying one (enough coins, too few, not open yet, already owned), choosing among
// those owned, the choice stored and dressing every level after it, an older store starting in
// the first kitchen, and a kitchen's opening announced once over the results.
#include "customers/CustomerHandler.hpp"
#include "menus/KitchensPanel.hpp"
#include "menus_fixture.hpp"
#include "platform/ui/jolt.hpp"
#include "scene/KitchenCatalogue.hpp"
#include "state/CoinBalance.hpp"
#include "state/Kitchens.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>

namespace {

using tamborly::GameState;
using tamborly::KitchensPanel;
namespace keys = tamborly::keys;
namespace kitchens = tamborly::kitchens;

// Drives the kitchens' cards through taps and checks the outcome in the store, on the cards and in
// a level's pictures, music and customers. Prices, opening levels and looks come from the
// catalogue by number, 0 being the first kitchen, so the cases follow the catalogue when its
// numbers change. The fixture's helpers write progress and coins, open the panel and look things
// up by name. The store is filled before a panel or level opens, and a later change is followed by
// a new opening.
const kitchens::Kitchen& kitchen(int number) { return tamborly::scenes::kitchenCatalogue()[static_cast<std::size_t>(number)]; }

class KitchensTest : public tamborly::testing::MenusTest {
protected:
    // Levels 1 to `level` won, as the results store them: each opened the next.
    void won(int level) {
        // Index n is the key of the level after n, so winning up to 3 writes 0 to 3 and opens
        // levels 1 to 4; 0 still writes the first level's own key.
        for (int index = 0; index <= level; ++index) store().setInt(keys::LevelLockStatus(index), 1);
    }
    void coins(int amount) { store().setString(keys::TotalPlayerCoins, std::to_string(amount)); }
    // Reads the balance through the game's own parser, so the stored text must also be a valid
    // number of coins.
    int coins() { return tamborly::CoinBalance::read(store(), keys::TotalPlayerCoins); }

    KitchensPanel& openKitchens() {
        open();
        push(GameState::Kitchens);
        return *panel<KitchensPanel>(GameState::Kitchens);
    }
    platform::SceneObject& card(int number) { return *find("Kitchen" + std::to_string(number), find("KitchensPanel")); }
    // Null for the kitchen in use, which has no button; `actionText` may therefore be asked only
    // of the other cards.
    platform::SceneObject* action(int number) { return find("Action", &card(number)); }
    std::string actionText(int number) { return action(number)->findChild("Label")->getComponent<platform::ui::Label>()->text; }

    // The picture a widget of the running level shows.
    std::string levelPicture(const char* object) {
        // Searched under the level itself, so a picture of the same name in a panel above it is
        // not taken.
        return find(object, find("GamePlay"))->getComponent<platform::ui::Widget>()->pictureName;
    }
    std::vector<std::string> pool() { return find("CustomerHandler")->getComponent<tamborly::CustomerHandler>()->customerTexture; }
};

TEST_F(KitchensTest, ABuyTapSpendsOnlyOnAnOpenKitchenItCanPayFor) {
    const int price = kitchen(1).offer.price;
    struct Case {
        const char* what;
        int coins, levelsWon;
        bool alreadyOwned;
        bool bought;
        int inUseAfter;
        int coinsAfter;
    };
    // The refusals are kept apart: one coin short with the level won, and three times the price
    // with the level not won, so each rule is seen refusing alone. The owned case has coins to
    // spare, so a second payment would show.
    const Case cases[] = {
        {"enough coins, level won", price + 20, kitchen(1).offer.opensAtLevel, false, true, 1, 20},
        {"exactly the price", price, kitchen(1).offer.opensAtLevel, false, true, 1, 0},
        {"one coin short", price - 1, kitchen(1).offer.opensAtLevel, false, false, 0, price - 1},
        {"its level not won yet", price * 3, kitchen(1).offer.opensAtLevel - 1, false, false, 0, price * 3},
        {"already owned: chosen, not paid again", price * 3, kitchen(1).offer.opensAtLevel, true, false, 1, price * 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the kitchen bought and chosen by the case before; otherwise the next tap would
        // find it owned.
        store().deleteAll();
        coins(c.coins);
        won(c.levelsWon);
        if (c.alreadyOwned) store().setInt(keys::KitchenOwned(1), 1);
        openKitchens();
        tap(*action(1));
        step(3);
        EXPECT_EQ(kitchens::owned(store(), 1), c.bought || c.alreadyOwned);
        // Buying also chooses: a bought kitchen is in use at once, while a refused tap leaves
        // kitchen 0.
        EXPECT_EQ(kitchens::inUse(store()), c.inUseAfter);
        EXPECT_EQ(coins(), c.coinsAfter);
        const bool answered = c.bought || c.alreadyOwned;
        EXPECT_EQ(card(1).getComponent<platform::ui::Jolt>()->playing(), !answered) << "a tap that changes nothing shakes the card";
        if (answered) {
            // The card is searched again after the tap, as its button has gone with the choice.
            EXPECT_EQ(action(1), nullptr) << "the kitchen in use has no button";
            EXPECT_EQ(find("Label", find("Owned", &card(1)))->getComponent<platform::ui::Label>()->text, "IN USE");
            EXPECT_EQ(actionText(0), "USE") << "the first kitchen can be gone back to";
        }
        navigation().PopMenu();
        step(2);
    }
}

TEST_F(KitchensTest, CardsTellLockedForSaleAndOwned) {
    // One coin too few while its level is won: the card still says BUY, but in grey, unlike
    // kitchen 3, which is held back by its level.
    coins(kitchen(2).offer.price - 1);
    won(kitchen(2).offer.opensAtLevel);
    store().setInt(keys::KitchenOwned(1), 1);
    openKitchens();
    EXPECT_EQ(actionText(1), "USE");
    EXPECT_EQ(actionText(2), "BUY");
    EXPECT_EQ(find("Amount", &card(2))->getComponent<platform::ui::Label>()->text, std::to_string(kitchen(2).offer.price));
    EXPECT_EQ(action(2)->getComponent<platform::ui::Widget>()->pictureName, "button_wide_grey") << "too dear for now";
    EXPECT_EQ(actionText(3), "LEVEL " + std::to_string(kitchen(3).offer.opensAtLevel));
    EXPECT_NE(find("Lock", &card(3)), nullptr);
    EXPECT_EQ(find("Lock", &card(2)), nullptr);
    EXPECT_EQ(find("Price", &card(1)), nullptr) << "an owned kitchen shows no price";

    store().setInt(keys::KitchenOwned(4), 1);  // owned before its level is won (another copy of the progress)
    navigation().PopMenu();
    step(2);
    openKitchens();
    EXPECT_EQ(actionText(4), "USE") << "an owned kitchen can always be chosen";
    EXPECT_EQ(find("Lock", &card(4)), nullptr);
}

TEST_F(KitchensTest, TheStoredChoiceDressesEveryLevelAndAnOlderStoreStartsInTheFirstKitchen) {
    struct Case {
        const char* what;
        std::map<std::string, int> stored;
        int shown;
    };
    // A choice counts only if that kitchen is owned, so 3 falls back to 0. A number past the end
    // is first brought to the last kitchen, so 9 becomes 4, which is owned here and stands.
    const Case cases[] = {
        {"a store from before the kitchens", {{keys::LevelLockStatus(30), 1}}, 0},
        {"the diner bought and chosen", {{keys::KitchenOwned(2), 1}, {keys::KitchenInUse, 2}}, 2},
        {"a choice of a kitchen never bought", {{keys::KitchenInUse, 3}}, 0},
        {"a choice past the last kitchen", {{keys::KitchenOwned(4), 1}, {keys::KitchenInUse, 9}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().deleteAll();
        coins(500);
        for (const auto& [key, value] : c.stored) store().setInt(key, value);
        // Only the out-of-range choice is logged as an error, so the line is expected for that
        // case alone, and before the level that reads it starts.
        if (c.stored.count(keys::KitchenInUse) && c.stored.at(keys::KitchenInUse) > kitchens::kLastKitchen) {
            tamborly::testing::expectErrorLine("settings key 'KitchenInUse'");
        }
        playLevel(3);
        EXPECT_EQ(levelPicture("Background"), kitchen(c.shown).background);
        EXPECT_EQ(levelPicture("Counter"), kitchen(c.shown).counter);
        const auto* music = tamborly::SoundManager::Instance()->object().getComponent<platform::audio::AudioSource>();
        EXPECT_EQ(music->clip(), kitchen(c.shown).tune) << "its music";
        EXPECT_TRUE(music->isPlaying());
        const auto characters = pool();
        // Kitchen 0 is left out of the loop: when it is shown, none of the others' first customers
        // may be in the pool, and otherwise just the chosen kitchen's.
        for (int other = 1; other <= kitchens::kLastKitchen; ++other) {
            const bool joins = std::find(characters.begin(), characters.end(), kitchen(other).customers.front()) != characters.end();
            EXPECT_EQ(joins, other == c.shown) << "kitchen " << other << "'s customer";
        }
        navigation().PopMenuToState(GameState::MainMenu);
        step(2);
    }
}

TEST_F(KitchensTest, AKitchenChosenOverARunningLevelShowsThereAtOnce) {
    store().setInt(keys::KitchenOwned(4), 1);
    playLevel(2);
    // Frozen by hand, as the upgrades are pushed without their button.
    engine.setTimeScale(0);
    push(GameState::unlockKitchenItems);
    tap("KitchensButton", find("kitchenPanel"));
    ASSERT_NE(panel<KitchensPanel>(GameState::Kitchens), nullptr);
    tap(*action(4));
    EXPECT_EQ(kitchens::inUse(store()), 4);
    // The level was never restarted, so the choice must have changed the pictures of the one
    // already running.
    EXPECT_EQ(levelPicture("Background"), kitchen(4).background);
    tap("CloseButton", find("KitchensPanel"));
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::unlockKitchenItems) << "back to the upgrades it was opened from";
}

TEST_F(KitchensTest, AKitchensOpeningIsAnnouncedOnceByTheWinThatOpensIt) {
    const int opening = kitchen(1).offer.opensAtLevel;
    // Plays one level to its results and returns the announcement, or null when there is none.
    const auto endLevel = [&](int level, bool win) {
        open();
        push(GameState::SelectionScene);
        manager().currentLevel = level;
        push(GameState::GamePlay);
        manager().levelWin = win;
        push(GameState::LevelComplete);
        step(2);
        return find("NewKitchenPopup");
    };
    // Opens levels up to the one before the kitchen's: were it to open at 10, indexes 0 to 8 are
    // written and level 9 can be played.
    won(opening - 2);
    EXPECT_EQ(endLevel(opening - 1, true), nullptr) << "the level before opens nothing";
    // Comes before the win on purpose: a loss of the same level must not use up the single
    // announcement.
    EXPECT_EQ(endLevel(opening, false), nullptr) << "a loss opens nothing";
    platform::SceneObject* news = endLevel(opening, true);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(find("Name", news)->getComponent<platform::ui::Label>()->text, kitchen(1).name);
    EXPECT_EQ(find("Picture", news)->getComponent<platform::ui::Widget>()->pictureName, kitchen(1).background);
    tap("OkButton", news);
    EXPECT_EQ(find("NewKitchenPopup"), nullptr);
    EXPECT_EQ(endLevel(opening, true), nullptr) << "won again: told once only";
    EXPECT_EQ(endLevel(opening + 1, true), nullptr);
}

}  // namespace
