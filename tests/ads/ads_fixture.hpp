// ads_fixture.hpp - the main scene's objects as the store and the adverts need them: the game
// manager, the sound manager, the UI root and camera, the navigation with every panel
// template, and the ad service with its cards; links are only logged.
#pragma once

#include "ads/LocalAdService.hpp"
#include "app/GameWideState.hpp"
#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/links.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/AdsScene.hpp"
#include "scene/Panels.hpp"
#include "scene/SoundManagerScene.hpp"
#include "scene/StorePanels.hpp"
#include "state/GameManager.hpp"
#include "support/engine_fixture.hpp"

#include <algorithm>
#include <vector>

namespace tamborly::testing {

class AdsSceneTest : public EngineTest {
protected:
    AdsSceneTest() {
        app::resetGameWideState();
        platform::links::setOpener("");
        service = &scenes::buildAds(engine, 7);
        platform::SceneObject& holder = engine.createObject("GameManager");
        holder.tag = "GameManager";
        manager = &holder.addComponent<GameManager>();
        scenes::buildSoundManager(engine);
        platform::SceneObject& root = engine.createObject("UIRoot");
        root.localScale = platform::ui::uiRootScale();
        engine.createObject("Camera", &root).tag = "Camera";
        platform::SceneObject& navigationHolder = engine.createObject("GameNavigationController");
        navigationHolder.tag = "GameNavigationController";
        navigation = &navigationHolder.addComponent<GameNavigationController>();
        navigation->panels = everyPanel();
        step(2);
        service->initialise();
    }

    // The game's panels, with ours added where the game's list does not have them yet.
    static std::vector<PanelTemplate> everyPanel() {
        std::vector<PanelTemplate> panels = scenes::gamePanels();
        for (PanelTemplate ours : {scenes::storePanel(), scenes::storeCongratulationsPanel(), scenes::rateUsPanel(), scenes::dailyBonusPanel()}) {
            const bool listed = std::any_of(panels.begin(), panels.end(), [&](const PanelTemplate& p) { return p.state == ours.state; });
            if (!listed) panels.push_back(std::move(ours));
        }
        return panels;
    }

    GameState top() const { return navigation->NavigationStackPeek(); }
    std::string balance() { return engine.store().getString("TotalPlayerCoins"); }
    template <typename T>
    T* shownPanel(GameState state) const {
        auto found = navigation->createdPanels.find(state);
        return found == navigation->createdPanels.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    void wait(double seconds) { runner.runFor(seconds); }

    LocalAdService* service = nullptr;
    GameManager* manager = nullptr;
    GameNavigationController* navigation = nullptr;
};

}  // namespace tamborly::testing
