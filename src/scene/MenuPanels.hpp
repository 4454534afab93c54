// MenuPanels.hpp - the menus' scene data, one file per screen in scene/menus/: the main menu,
// the level grid, the results and the kitchen upgrades as panels; the pause layer (pause key,
// pause menu, options popup) that the main scene holds; the in-game button strip; and the
// splash scene.
#pragma once

#include "navigation/GameNavigationController.hpp"
#include "platform/engine.hpp"
#include "platform/ui/handler.hpp"

namespace tamborly::scenes {

inline constexpr const char* SplashScene = "Splash";

PanelTemplate mainMenuPanel();
PanelTemplate selectionScreenPanel();
PanelTemplate levelCompletePanel();     // a popup over the ended level
PanelTemplate kitchenUpgradesPanel();   // a popup over the running level
PanelTemplate kitchensPanel();          // a popup over the main menu or the upgrades

// The pause key and the (hidden) pause menu with its options popup; goes under the object
// tagged "Camera", after the sound manager exists (the option sliders drive its sources).
const platform::Template& pauseLayer();
// The options popup (hidden), as a child of `parent`: the pause menu's and the main menu's.
platform::SceneObject& buildOptions(platform::SceneObject& parent);

// The button strip, as a child of `parent` at its origin: the menu button slides home,
// replay and sound out downwards. `home` and `replay` are what those buttons lead to.
platform::SceneObject& addButtonStrip(platform::SceneObject& parent, platform::ui::Handler home, platform::ui::Handler replay);

// The splash scene: the logo animation, then the main scene 2 s later.
void registerSplash(platform::Engine& engine);

}  // namespace tamborly::scenes
