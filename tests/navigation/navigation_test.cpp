// The panel stack: pushes, pops, popups, re-created panels, the state event, refused calls.
#include "app/GameWideState.hpp"
#include "navigation/GameNavigationController.hpp"
#include "support/engine_fixture.hpp"

#include <map>
#include <vector>

namespace {

using tamborly::BasePanel;
using tamborly::GameNavigationController;
using tamborly::GameState;
using tamborly::PanelTemplate;
using tamborly::testing::EngineTest;

// Counts how often each state's panel was created.
std::map<GameState, int>* creations = nullptr;

// Adds one to the count of its own state each time a new instance is created, so a test can tell a
// panel that was kept (count unchanged) from one that was built again (count one higher).
class CountedPanel : public BasePanel {
protected:
    // The state must be set between the adding of the component and its creation, or the count
    // would land under the wrong key. The pointer is not checked, so the fixture has to set it
    // before a panel is created.
    void onCreate() override { ++(*creations)[state]; }
};

// The builder lambda captures nothing: it attaches the component but does not pass the state on,
// which the template carries in its own field.
PanelTemplate panel(GameState state, bool popup = false) {
    return {state, popup, {"Panel", [](platform::SceneObject& root) { root.addComponent<CountedPanel>(); }}};
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Points the panels at this fixture's map, so counts start empty for each test. The
        // destructor clears the pointer again because the map goes with the fixture.
        creations = &created;
        tamborly::app::resetGameWideState();
        platform::SceneObject& root = engine.createObject("UIRoot");
        engine.createObject("Camera", &root).tag = "Camera";
    }
    ~NavigationTest() override { creations = nullptr; }

    // Sets up a running controller. The panel list is filled before settle(), which runs the
    // pending creation, and the subscription follows it. Tests that compare events clear them
    // after this call, so what start-up sent does not count.
    GameNavigationController& start() {
        platform::SceneObject& holder = engine.createObject("GameNavigationController");
        holder.tag = "GameNavigationController";
        auto& navigation = holder.addComponent<GameNavigationController>();
        // Three full panels and two popups. ExitPopUp has no template here, which the test of
        // refused calls relies on.
        navigation.panels = {panel(GameState::MainMenu), panel(GameState::SelectionScene), panel(GameState::GamePlay),
                             panel(GameState::unlockKitchenItems, true), panel(GameState::LevelComplete, true)};
        engine.settle();
        navigation.subscribe([this](GameState g) { events.push_back(g); });
        step();
        return navigation;
    }

    // The states whose panel is alive and active now, at the frame's end.
    std::vector<GameState> shown() {
        // The frame lets pending creations and destructions happen before the objects are looked
        // at. Each call to shown() therefore moves the game on, and events sent in that frame are
        // recorded too.
        step();
        std::vector<GameState> states;
        // The result follows the engine's order of objects, not the order of the navigation stack.
        // Objects without a panel, such as the camera, are passed over.
        for (const auto& object : engine.objects()) {
            const auto* p = object->getComponent<BasePanel>();
            if (p && object->activeInHierarchy()) states.push_back(p->state);
        }
        return states;
    }

    std::map<GameState, int> created;
    std::vector<GameState> events;
};

TEST_F(NavigationTest, StartShowsTheInitialPanelAloneAndLogsEveryMenu) {
    GameNavigationController& navigation = start();
    EXPECT_EQ(shown(), std::vector<GameState>{GameState::MainMenu});
    EXPECT_EQ(navigation.navigationStack, std::vector<GameState>{GameState::MainMenu});
    EXPECT_EQ(navigation.NavigationStackPeek(), GameState::MainMenu);
    EXPECT_TRUE(log.contains("Creating Menu SelectionScene"));
    // One line for each of the five templates given in start(), although a single panel is shown.
    EXPECT_EQ(log.count("Creating Menu "), 5u);
    EXPECT_EQ(GameNavigationController::Instance(), &navigation);
}

// The stack goes from MainMenu, GamePlay to MainMenu, GamePlay, unlockKitchenItems and back.
// MainMenu stays hidden throughout, since GamePlay above it is a full panel.
TEST_F(NavigationTest, APopupLeavesThePanelBelowShownAndClosingItRecreatesNothing) {
    GameNavigationController& navigation = start();
    navigation.PushPanel(GameState::GamePlay);
    events.clear();
    navigation.PushPanel(GameState::unlockKitchenItems);
    EXPECT_EQ(shown(), (std::vector<GameState>{GameState::GamePlay, GameState::unlockKitchenItems}));
    navigation.PopMenu();
    EXPECT_EQ(shown(), std::vector<GameState>{GameState::GamePlay});
    EXPECT_EQ(created[GameState::GamePlay], 1) << "the level under the popup lives on";
    // A push tells the state it opens and a pop tells the state it returns to, hence the popup
    // first and then GamePlay.
    EXPECT_EQ(events, (std::vector<GameState>{GameState::unlockKitchenItems, GameState::GamePlay}));
}

TEST_F(NavigationTest, AFullPanelHidesTheOneBelowWhichComesBackAsANewInstance) {
    GameNavigationController& navigation = start();
    navigation.PushPanel(GameState::SelectionScene);
    EXPECT_EQ(shown(), std::vector<GameState>{GameState::SelectionScene});
    navigation.PopMenu();
    EXPECT_EQ(shown(), std::vector<GameState>{GameState::MainMenu});
    // Once at the start and once more on the way back. Had the panel merely been switched off and
    // on, the count would still be 1.
    EXPECT_EQ(created[GameState::MainMenu], 2);
}

TEST_F(NavigationTest, PopToTheCurrentStateRestartsItsPanelAndTellsOnce) {
    GameNavigationController& navigation = start();
    navigation.PushPanel(GameState::SelectionScene);
    navigation.PushPanel(GameState::GamePlay);
    // A frame passes with GamePlay on top, so its first creation is behind it when the restart
    // makes the second.
    step();
    events.clear();
    // The target is the top of the stack itself, so the call replaces the panel and leaves
    // GamePlay on the stack once.
    navigation.PopMenuToState(navigation.NavigationStackPeek());
    EXPECT_EQ(shown(), std::vector<GameState>{GameState::GamePlay});
    EXPECT_EQ(created[GameState::GamePlay], 2);
    EXPECT_EQ(events, std::vector<GameState>{GameState::GamePlay});

    navigation.PushPanel(GameState::GamePlay);  // a restart from the results pushes it again
    EXPECT_EQ(std::count(navigation.navigationStack.begin(), navigation.navigationStack.end(), GameState::GamePlay), 2);
    // The same state may stand on the stack twice; going back to MainMenu removes both copies and
    // the SelectionScene below them in one call.
    navigation.PopMenuToState(GameState::MainMenu);
    EXPECT_EQ(navigation.navigationStack, std::vector<GameState>{GameState::MainMenu});
    EXPECT_EQ(shown(), std::vector<GameState>{GameState::MainMenu});
}

TEST_F(NavigationTest, CallsOutsideTheGamesUseAreRefusedAndChangeNothing) {
    // Declared up front because an undeclared error line fails the test.
    tamborly::testing::expectErrorLine("PopMenu refused");
    tamborly::testing::expectErrorLine("PopMenuToState refused");
    tamborly::testing::expectErrorLine("no panel for state ExitPopUp");
    GameNavigationController& navigation = start();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* logged;
    };
    // The cases share one controller, which works because a refused call leaves the stack at
    // MainMenu for the next. Each looks for its own text, so an earlier case's log line cannot
    // satisfy a later one.
    const Case cases[] = {
        {"pop the last state", [&] { navigation.PopMenu(); }, "PopMenu refused"},
        {"pop to a state not on the stack", [&] { navigation.PopMenuToState(GameState::GamePlay); }, "PopMenuToState refused"},
        {"push a state without a panel", [&] { navigation.PushPanel(GameState::ExitPopUp); }, "no panel for state ExitPopUp"},
    };
    for (const auto& c : cases) {
        events.clear();
        c.call();
        EXPECT_EQ(navigation.navigationStack, std::vector<GameState>{GameState::MainMenu}) << c.name;
        EXPECT_EQ(shown(), std::vector<GameState>{GameState::MainMenu}) << c.name;
        // Checked after shown() has run a frame, so an event sent late would be caught as well.
        EXPECT_TRUE(events.empty()) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
}

TEST_F(NavigationTest, ASecondControllerDestroysItselfAndTheFirstKeepsItsStack) {
    GameNavigationController& first = start();
    first.PushPanel(GameState::SelectionScene);
    platform::SceneObject& second = engine.createObject("GameNavigationController");
    second.tag = "GameNavigationController";
    second.addComponent<GameNavigationController>();
    // Gives the second controller time to be created, find the first in place and be removed at a
    // frame's end.
    step(2);
    EXPECT_EQ(engine.countComponents<GameNavigationController>(), 1u);
    // The second one's going must not clear or replace the shared instance.
    EXPECT_EQ(GameNavigationController::Instance(), &first);
    EXPECT_EQ(first.navigationStack, (std::vector<GameState>{GameState::MainMenu, GameState::SelectionScene}));
    EXPECT_TRUE(first.object().survivesSceneLoads());
}

}  // namespace
