// Scenes.cpp - what each scene holds when it loads.
#include "scene/Scenes.hpp"

#include "platform/ui/canvas.hpp"
#include "menus/GameNavigationController.hpp"
#include "menus/OpenLevelAtStart.hpp"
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
}

void buildGameManager(platform::Engine& engine) {
    platform::SceneObject& holder = engine.createObject("GameManager");
    holder.tag = "GameManager";
    holder.addComponent<GameManager>();
}

platform::SceneObject& buildNavigation(platform::Engine& engine) {
    platform::SceneObject& holder = engine.createObject("GameNavigationController");
    holder.tag = "GameNavigationController";
    holder.addComponent<GameNavigationController>().panels = gamePanels();
    return holder;
}

void buildUIScene(platform::Engine& engine, std::optional<int> startLevel) {
    buildGameManager(engine);
    buildSoundManager(engine);
    buildUIRoot(engine);
    platform::SceneObject& navigation = buildNavigation(engine);
    if (startLevel) navigation.addComponent<OpenLevelAtStart>().level = *startLevel;
}

}  // namespace

void registerAll(platform::Engine& engine, std::optional<int> startLevel) {
    engine.registerScene(UIScene, [startLevel](platform::Engine& e) { buildUIScene(e, startLevel); });
}

}  // namespace tamborly::scenes
