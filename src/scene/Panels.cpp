// Panels.cpp - the panels' templates and how each is shown.
#include "scene/Panels.hpp"

#include "platform/ui/widget.hpp"
#include "scene/GamePlayPanel.hpp"

namespace tamborly::scenes {

namespace {

void picture(platform::SceneObject& parent, const char* name, const char* pictureName, platform::Vec3 at = {}) {
    platform::SceneObject& object = parent.engine().createObject(name, &parent);
    object.localPosition = at;
    object.addComponent<platform::ui::Widget>().setPicture(pictureName);
}

// The main menu and the level grid as their backdrops; their buttons come with their screens.
void buildMainMenu(platform::SceneObject& panel) {
    picture(panel, "Background", "menu_background");
    picture(panel, "Logo", "logo", {0, 90, 0});
}

void buildSelectionScreen(platform::SceneObject& panel) { picture(panel, "Background", "menu_background"); }

}  // namespace

std::vector<PanelTemplate> gamePanels() {
    return {
        {GameState::MainMenu, false, {"MainMenuPanel", buildMainMenu}},
        {GameState::SelectionScene, false, {"SelectionScreen", buildSelectionScreen}},
        {GameState::GamePlay, false, gamePlayPanel()},
    };
}

}  // namespace tamborly::scenes
