// Scenes.cpp - what each scene holds when it loads.
#include "scene/Scenes.hpp"

#include "platform/ui/canvas.hpp"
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

void buildUIScene(platform::Engine& engine) {
    buildGameManager(engine);
    buildUIRoot(engine);
}

}  // namespace

void registerAll(platform::Engine& engine) { engine.registerScene(UIScene, buildUIScene); }

}  // namespace tamborly::scenes
