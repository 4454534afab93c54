// menus_fixture.hpp - the main scene with the menus' real panels, pause layer and sound
// manager, on the headless engine; taps go through the touch router at an object's place.
#pragma once

#include "app/GameWideState.hpp"
#include "audio/SoundManager.hpp"
#include "kitchen/GamePlay.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene_object.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/widget.hpp"
#include "scene/GamePlayPanel.hpp"
#include "scene/MenuPanels.hpp"
#include "scene/SoundManagerScene.hpp"
#include "scene/StorePanels.hpp"
#include "state/GameManager.hpp"
#include "support/engine_fixture.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace tamborly::testing {

inline constexpr const char* kMenuScene = "MenusTestScene";

inline void buildMenuScene(platform::Engine& engine) {
    platform::SceneObject& holder = engine.createObject("GameManager");
    holder.tag = "GameManager";
    holder.addComponent<GameManager>();
    scenes::buildSoundManager(engine);
    platform::SceneObject& root = engine.createObject("UIRoot");
    root.localScale = platform::ui::uiRootScale();
    platform::SceneObject& camera = engine.createObject("Camera", &root);
    camera.tag = "Camera";
    platform::ui::addChild(camera, scenes::pauseLayer());
    platform::SceneObject& navigation = engine.createObject("GameNavigationController");
    navigation.tag = "GameNavigationController";
    navigation.addComponent<GameNavigationController>().panels = {
        scenes::mainMenuPanel(),          scenes::selectionScreenPanel(),   {GameState::GamePlay, false, scenes::gamePlayPanel()},
        scenes::levelCompletePanel(),     scenes::kitchenUpgradesPanel(),   scenes::kitchensPanel(),          scenes::storePanel(),
        scenes::rateUsPanel(),            scenes::dailyBonusPanel()};
}

class MenusTest : public EngineTest {
protected:
    MenusTest() {
        app::resetGameWideState();
        engine.registerScene(kMenuScene, buildMenuScene);
    }

    // Loads the scene once; the main menu is shown after a couple of frames. Later calls
    // go back to the main menu.
    void open() {
        if (opened_) {
            navigation().PopMenuToState(GameState::MainMenu);
            step(2);
            return;
        }
        opened_ = true;
        engine.loadScene(kMenuScene);
        step(2);
    }

    GameNavigationController& navigation() { return *GameNavigationController::Instance(); }
    GameManager& manager() { return *GameManager::Instance(); }
    platform::SettingsStore& store() { return engine.store(); }

    // Shows `state` as the game does, and lets its panel start.
    void push(GameState state) {
        navigation().PushPanel(state);
        step(2);
    }

    // A level being played, opened from the grid as the game opens it.
    void playLevel(int level) {
        open();
        push(GameState::SelectionScene);
        manager().currentLevel = level;
        push(GameState::GamePlay);
        GamePlay::gamestart = true;
        manager().gameOver = false;
    }

    // The active object of that name (under `within` when given), or nullptr.
    platform::SceneObject* find(std::string_view name, const platform::SceneObject* within = nullptr) const {
        for (const auto& object : engine.objects()) {
            if (object->name != name || !object->activeInHierarchy() || object->isBeingDestroyed()) continue;
            if (!within || object->isDescendantOf(*within)) return object.get();
        }
        return nullptr;
    }

    // The live panel component of a state.
    template <typename T>
    T* panel(GameState state) {
        auto found = navigation().createdPanels.find(state);
        return found == navigation().createdPanels.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    // A finger's tap where `object` is drawn, and a few frames for what it causes.
    void tap(const platform::SceneObject& object) {
        const platform::Vec3 at = platform::ui::worldToCanvas(object.worldPosition());
        runner.tap(at.x, at.y);
        step(2);
    }
    void tap(std::string_view name, const platform::SceneObject* within = nullptr) {
        const platform::SceneObject* object = find(name, within);
        ASSERT_NE(object, nullptr) << "no active object '" << name << "'";
        tap(*object);
    }

    // Whether the sound manager plays `clip` (its path under assets/) as a one-shot now.
    static bool playing(const std::string& clip) {
        const auto clips = SoundManager::Instance()->oneShotAudioSource->oneShotsPlaying();
        return std::any_of(clips.begin(), clips.end(), [&](const platform::audio::AudioClip& c) { return c.name == clip; });
    }

    static std::string pictureOf(const platform::SceneObject* object) {
        const auto* widget = object ? object->getComponent<platform::ui::Widget>() : nullptr;
        return widget ? widget->pictureName : std::string("(none)");
    }

private:
    bool opened_ = false;
};

}  // namespace tamborly::testing
