// Scenes.cpp - what each scene holds when it loads.
#include "scene/Scenes.hpp"

#include "platform/ui/canvas.hpp"
#include "navigation/GameNavigationController.hpp"
#include "menus/OpenLevelAtStart.hpp"
#include "platform/ui/template_child.hpp"
#include "scene/AdsScene.hpp"
#include "scene/MenuPanels.hpp"
#include "scene/Panels.hpp"
#include "scene/SoundManagerScene.hpp"
#include "state/GameManager.hpp"

namespace tamborly::scenes {

namespace {

// The UI root scales canvas pixels to world units; panels go under the camera object.
void buildUIRoot(platform::Engine& engine) {
    platform::SceneObject& root = engine.createObject("UIRoot");
    root.localScale = platform::ui::uiRootScale();
    platform::SceneObject& camera = engine.createObject("Camera", &root);
    camera.tag = "Camera";
    platform::ui::addChild(camera, pauseLayer());  // the sound manager comes first: its sliders need it
}

void buildGameManager(platform::Engine& engine) {
    platform::SceneObject& holder = engine.createObject("GameManager");
    holder.tag = "GameManager";
    buildPlayer(holder.addComponent<GameManager>());
}

platform::SceneObject& buildNavigation(platform::Engine& engine) {
    platform::SceneObject& holder = engine.createObject("GameNavigationController");
    holder.tag = "GameNavigationController";
    holder.addComponent<GameNavigationController>().panels = gamePanels();
    return holder;
}

void buildUIScene(platform::Engine& engine, std::optional<int> startLevel, std::uint32_t seed) {
    buildAds(engine, seed);  // first: the game manager initialises the service at its creation
    buildGameManager(engine);
    buildSoundManager(engine);
    buildUIRoot(engine);
    platform::SceneObject& navigation = buildNavigation(engine);
    if (startLevel) navigation.addComponent<OpenLevelAtStart>().level = *startLevel;
}

}  // namespace

void registerAll(platform::Engine& engine, std::optional<int> startLevel, std::uint32_t seed) {
    registerSplash(engine);
    engine.registerScene(UIScene, [startLevel, seed](platform::Engine& e) { buildUIScene(e, startLevel, seed); });
}

}  // namespace tamborly::scenes
