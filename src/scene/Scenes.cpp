// Scenes.cpp - what each scene holds when it loads.
#include "scene/Scenes.hpp"

#include "platform/ui/canvas.hpp"
#include "platform/ui/template_child.hpp"
#include "scene/GamePlayPanel.hpp"
#include "scene/SoundManagerScene.hpp"
#include "state/GameManager.hpp"

namespace tamborly::scenes {

namespace {

// The UI root scales canvas pixels to world units; panels go under the camera object.
platform::SceneObject& buildUIRoot(platform::Engine& engine) {
    platform::SceneObject& root = engine.createObject("UIRoot");
    root.localScale = platform::ui::uiRootScale();
    platform::SceneObject& camera = engine.createObject("Camera", &root);
    camera.tag = "Camera";
    return camera;
}

GameManager& buildGameManager(platform::Engine& engine) {
    platform::SceneObject& holder = engine.createObject("GameManager");
    holder.tag = "GameManager";
    return holder.addComponent<GameManager>();
}

void buildUIScene(platform::Engine& engine, std::optional<int> startLevel) {
    GameManager& manager = buildGameManager(engine);
    buildSoundManager(engine);
    platform::SceneObject& camera = buildUIRoot(engine);
    if (!startLevel) return;
    manager.currentLevel = *startLevel;
    platform::ui::addChild(camera, gamePlayPanel());
}

}  // namespace

void registerAll(platform::Engine& engine, std::optional<int> startLevel) {
    engine.registerScene(UIScene, [startLevel](platform::Engine& e) { buildUIScene(e, startLevel); });
}

}  // namespace tamborly::scenes
