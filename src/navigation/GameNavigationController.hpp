// GameNavigationController.hpp - the stack of screens. Pushing a state shows its panel
// (created afresh from its template); popping hides (destroys) it. A popup is drawn over the
// panel below, which stays; a full panel hides the one on top. Every change of the current
// state is announced to the subscribers of GameStateChanged, before the new panel is shown.
// Every panel shown carries a PanelTransition: popups move in, and whatever is hidden leaves
// a drawn-only copy that fades out (visual/PanelTransition.hpp).
// Lives on the object tagged "GameNavigationController", which survives scene loads.
#pragma once

#include "navigation/BasePanel.hpp"
#include "navigation/GameState.hpp"
#include "platform/engine.hpp"
#include "platform/ref.hpp"

#include <functional>
#include <map>
#include <vector>

namespace tamborly {

// A registered panel: its template and how it is shown.
struct PanelTemplate {
    GameState state = GameState::MainMenu;
    bool isPopup = false;
    platform::Template prefab;
};

class GameNavigationController : public platform::Component {
public:
    using OnGameStateChange = std::function<void(GameState g)>;

    static inline GameNavigationController* instance = nullptr;
    static GameNavigationController* Instance();

    std::vector<PanelTemplate> panels;  // one per state
    std::map<GameState, const PanelTemplate*> panelsTable;
    std::vector<GameState> navigationStack;  // back() is the current state
    std::map<GameState, platform::Ref<BasePanel>> createdPanels;
    GameState initialState = GameState::MainMenu;

    void PushPanel(GameState g);
    void PopMenu();
    void PopMenuToState(GameState g);
    GameState NavigationStackPeek() const;
    const PanelTemplate* GetMenuForState(GameState g) const;  // logged when g has none
    void ShowPanel(const PanelTemplate& bm);
    void HideMenu(const PanelTemplate& bm);
    void ShowMenuAtState(GameState g);
    void HideMenuAtState(GameState g);
    void ChangeGameStateTo(GameState g);
    void InformStateHandler(GameState g) { ChangeGameStateTo(g); }
    void PurgeNavigationStack() { navigationStack.clear(); }
    void HideAllPanels();

    int subscribe(OnGameStateChange handler);  // returns the subscription to unsubscribe
    void unsubscribe(int subscription);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void PopulatePanelsHashTable();
    void InitializeNavigationStack() { navigationStack.clear(); }
    void HandleGameStateChanged(GameState) {}
    bool isOnStack(GameState g) const;

    std::map<int, OnGameStateChange> GameStateChanged;
    int nextSubscription_ = 0;
};

}  // namespace tamborly
