// GameNavigationController.cpp - pushes, pops and the panels they show and hide.
#include "navigation/GameNavigationController.hpp"

#include "platform/log.hpp"
#include "platform/ui/template_child.hpp"
#include "visual/PanelTransition.hpp"

#include <algorithm>

namespace tamborly {

// Keeps a stack of states and the panels that show them, the top of the stack being the current
// state. At start the table from state to template is filled and the initial state pushed. A push
// or pop changes the stack first, then announces the state, then shows its panel, so subscribers
// already see the new stack. Showing and hiding both go through createdPanels, which holds at most
// one panel per state. The controller is looked up in the engine on first use and cached until
// destroyed.
GameNavigationController* GameNavigationController::Instance() {
    if (!instance) {
        if (platform::Engine* engine = platform::Engine::current()) instance = engine->findComponent<GameNavigationController>();
    }
    return instance;
}

void GameNavigationController::onCreate() {
    subscribe([this](GameState g) { HandleGameStateChanged(g); });
    if (engine().countWithTag("GameNavigationController") < 2) {
        object().surviveSceneLoads();
    } else {
        engine().destroy(object());  // a second controller from a reloaded scene
    }
}

void GameNavigationController::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the controller that stays.
    if (instance == this) instance = nullptr;
}

void GameNavigationController::onStart() {
    PopulatePanelsHashTable();
    InitializeNavigationStack();
    HideAllPanels();
    if (navigationStack.empty()) {
        PushPanel(initialState);
    } else if (const PanelTemplate* top = GetMenuForState(navigationStack.back())) {
        ShowPanel(*top);
    }
}

void GameNavigationController::PopulatePanelsHashTable() {
    panelsTable.clear();
    createdPanels.clear();
    for (const PanelTemplate& panel : panels) {
        platform::log::info("Creating Menu {}", stateName(panel.state));
        // Points into the panels vector, so panels must not grow or be reordered after this
        // without filling the table again. If two entries share a state, the later one wins.
        panelsTable[panel.state] = &panel;
    }
}

const PanelTemplate* GameNavigationController::GetMenuForState(GameState g) const {
    auto found = panelsTable.find(g);
    if (found != panelsTable.end()) return found->second;
    platform::log::error("no panel for state {}", stateName(g));
    return nullptr;
}

bool GameNavigationController::isOnStack(GameState g) const {
    return std::find(navigationStack.begin(), navigationStack.end(), g) != navigationStack.end();
}

GameState GameNavigationController::NavigationStackPeek() const {
    return navigationStack.empty() ? initialState : navigationStack.back();
}

void GameNavigationController::PushPanel(GameState g) {
    const PanelTemplate* bm = GetMenuForState(g);
    if (!bm) return;  // refused before the stack changes
    // A popup leaves the panel below alive. A full panel pushed over MainMenu destroys the
    // MainMenu panel, but its state stays on the stack for the way back.
    if (!bm->isPopup && !navigationStack.empty()) HideMenuAtState(navigationStack.back());
    navigationStack.push_back(g);
    ChangeGameStateTo(g);
    ShowPanel(*bm);
}

void GameNavigationController::PopMenu() {
    if (navigationStack.size() < 2) {
        // The stack must never be left empty with nothing shown.
        platform::log::error("PopMenu refused: {} is the only state on the stack", stateName(NavigationStackPeek()));
        return;
    }
    HideMenuAtState(navigationStack.back());
    navigationStack.pop_back();
    const GameState s = navigationStack.back();
    ChangeGameStateTo(s);
    // Under a popup the panel still exists and is only made active; under a full panel it was
    // destroyed and is created afresh here.
    ShowMenuAtState(s);
}

void GameNavigationController::PopMenuToState(GameState g) {
    if (!isOnStack(g)) {
        platform::log::error("PopMenuToState refused: {} is not on the stack", stateName(g));
        return;
    }
    HideMenuAtState(navigationStack.back());
    // Each state uncovered is hidden too, g included, so g's panel is built anew below. With
    // MainMenu, LevelSelection, GamePlay stacked, going to MainMenu hides all three and leaves one
    // state.
    while (navigationStack.back() != g) {
        navigationStack.pop_back();
        HideMenuAtState(navigationStack.back());
    }
    ChangeGameStateTo(g);
    ShowMenuAtState(g);
}

void GameNavigationController::ShowPanel(const PanelTemplate& bm) {
    if (auto found = createdPanels.find(bm.state); found != createdPanels.end()) {
        if (BasePanel* shown = found->second.get()) {
            shown->object().setActive(true);
            return;
        }
        // The panel's object is already gone, so its dead entry is dropped and a new panel built.
        createdPanels.erase(found);
    }
    platform::SceneObject* camera = engine().findWithTag("Camera");
    if (!camera) {
        platform::log::errorOnce("navigation:no-camera", "no object tagged 'Camera' to show panels under; nothing is shown");
        return;
    }
    platform::SceneObject& shown = platform::ui::addChild(*camera, bm.prefab);
    auto* panel = shown.getComponent<BasePanel>();
    if (!panel) panel = &shown.addComponent<BasePanel>();  // a panel with no class of its own
    panel->state = bm.state;
    panel->isPopup = bm.isPopup;
    shown.addComponent<PanelTransition>().kind = bm.isPopup ? PanelTransition::Kind::Popup : PanelTransition::Kind::Screen;
    shown.setActive(true);
    createdPanels[bm.state] = panel;
}

void GameNavigationController::HideMenu(const PanelTemplate& bm) {
    auto found = createdPanels.find(bm.state);
    if (found == createdPanels.end()) return;
    BasePanel* shown = found->second.get();
    // Dropped from the table at once, so the next show of this state builds a new panel.
    createdPanels.erase(found);
    if (!shown) return;
    shown->object().setActive(false);
    engine().destroy(shown->object());
}

void GameNavigationController::ShowMenuAtState(GameState g) {
    if (const PanelTemplate* bm = GetMenuForState(g)) ShowPanel(*bm);
}

void GameNavigationController::HideMenuAtState(GameState g) {
    if (const PanelTemplate* bm = GetMenuForState(g)) HideMenu(*bm);
}

void GameNavigationController::HideAllPanels() {
    for (const auto& [state, panel] : panelsTable) HideMenu(*panel);
}

void GameNavigationController::ChangeGameStateTo(GameState g) {
    // A copy: a subscriber may subscribe or unsubscribe while being told.
    const auto subscribers = GameStateChanged;
    // Because of the copy, a handler removed during this round is still called in it, and one
    // added waits for the next change.
    for (const auto& [id, handler] : subscribers) handler(g);
}

int GameNavigationController::subscribe(OnGameStateChange handler) {
    GameStateChanged[nextSubscription_] = std::move(handler);
    // Numbers only count up, so a removed one is not given out again.
    return nextSubscription_++;
}

void GameNavigationController::unsubscribe(int subscription) { GameStateChanged.erase(subscription); }

}  // namespace tamborly
