// What the monkey checks after every frame, on stores and stacks broken by hand: each fault
// is named, and a healthy game passes.
#include "app/GameWideState.hpp"
#include "app/Invariants.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/settings_store.hpp"
#include "support/engine_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using tamborly::app::Invariants;

class InvariantsTest : public tamborly::testing::EngineTest {
protected:
    InvariantsTest() { tamborly::app::resetGameWideState(); }
    platform::SettingsStore& store() { return engine.store(); }
};

TEST_F(InvariantsTest, EachBrokenInvariantIsNamed) {
    const struct {
        std::function<void(platform::SettingsStore&)> breakIt;
        std::string named;
    } cases[] = {
        {[](auto& s) { s.setString("TotalPlayerCoins", "-5"); }, "the balance is '-5'"},
        {[](auto& s) { s.setString("TotalPlayerCoins", "lots"); }, "the balance is 'lots'"},
        {[](auto& s) { s.setInt("Level3LockStatus", 2); }, "'Level3LockStatus' holds 2"},
        {[](auto& s) { s.setInt("Level0NumberofStars", 4); }, "'Level0NumberofStars' holds 4"},
        {[](auto& s) { s.setInt("Level9NumberofStars", -1); }, "'Level9NumberofStars' holds -1"},
        {[](auto& s) { s.setInt("unlockedBurgerPan", 5); }, "'unlockedBurgerPan' holds 5"},
        {[](auto& s) { s.setInt("unlockedColaCups", 0); }, "'unlockedColaCups' holds 0"},
    };
    for (const auto& c : cases) {
        // Each round starts from a store holding nothing but a good balance, so the fault of the
        // round before cannot be the one reported.
        store().deleteAll();
        store().setString("TotalPlayerCoins", "500");
        // The checker remembers earlier checks, so each case gets its own. Its first check must
        // pass, which ties the message after breakIt to that one change.
        Invariants invariants;
        EXPECT_EQ(invariants.check(engine), std::nullopt);
        c.breakIt(store());
        // An empty optional equals no string, so a fault that goes unnoticed fails here just as a
        // wrongly worded one does.
        EXPECT_EQ(invariants.check(engine), c.named);
    }
}

TEST_F(InvariantsTest, OpenLevelsNeverFewerAndTheStackNeverEmptyOnceShown) {
    Invariants invariants;
    store().setInt("Level0LockStatus", 1);
    // A LockStatus of 1 means open. The same checker has to see both states: it counts two open
    // levels here, then one once Level1 goes back to 0.
    store().setInt("Level1LockStatus", 1);
    EXPECT_EQ(invariants.check(engine), std::nullopt);
    store().setInt("Level1LockStatus", 0);
    EXPECT_EQ(invariants.check(engine), "1 levels open, down from 2");

    // A new checker has no earlier count of two, so the level closed above is no fault to it and
    // the stack's message stands alone.
    Invariants fresh;
    auto& navigation = engine.createObject("GameNavigationController").addComponent<tamborly::GameNavigationController>();
    engine.settle();
    navigation.navigationStack = {tamborly::GameState::MainMenu};
    EXPECT_EQ(fresh.check(engine), std::nullopt);
    navigation.navigationStack.clear();
    EXPECT_EQ(fresh.check(engine), "the navigation stack is empty");
}

}  // namespace
