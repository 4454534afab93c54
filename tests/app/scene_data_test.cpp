// The scene data names only pictures the assets hold: every scene and template, walked.
#include "platform/assets.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/atlas.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/widget.hpp"
#include "scene/Panels.hpp"
#include "scene/Scenes.hpp"
#include "scene/SoundManagerScene.hpp"
#include "support/engine_fixture.hpp"

#include <set>

namespace {

using tamborly::testing::EngineTest;

// Gathers the picture names from widgets, emitters and the four looks of each button, with repeats
// merged by the set. Empty button looks are left out here, but widgets and emitters may still add
// an empty name, which the caller has to skip.
std::set<std::string> picturesNamedBy(const platform::Engine& engine) {
    std::set<std::string> names;
    for (const auto& object : engine.objects()) {
        for (const auto* widget : object->getComponents<platform::ui::Widget>()) names.insert(widget->pictureName);
        for (const auto* emitter : object->getComponents<platform::ui::ParticleEmitter>()) names.insert(emitter->pictureName);
        for (const auto* button : object->getComponents<platform::ui::Button>()) {
            for (const auto* look : {&button->normalPicture, &button->hoverPicture, &button->pressedPicture, &button->disabledPicture}) {
                if (!look->empty()) names.insert(*look);
            }
        }
    }
    return names;
}

class SceneDataTest : public EngineTest {
protected:
    // The main scene, then one instance of every panel, as the navigation would make them.
    void loadEveryScene() {
        // The scenes are registered before one is loaded by name. The panels come last, as extra
        // objects in the loaded scene, so a walk over the engine's objects meets both.
        tamborly::scenes::registerAll(engine);
        engine.loadScene(tamborly::scenes::UIScene);
        step(2);
        for (const auto& panel : tamborly::scenes::gamePanels()) engine.instantiate(panel.prefab);
        step();
    }
};

TEST_F(SceneDataTest, EveryPictureTheScenesAndPanelsNameExists) {
    loadEveryScene();
    const auto names = picturesNamedBy(engine);
    // Without a lower bound, a scene that failed to load would give an empty set and the loop
    // would pass having checked nothing.
    ASSERT_GT(names.size(), 20u);
    for (const auto& name : names) {
        if (name.empty()) continue;  // idle tools, locked places and item handles draw nothing
        EXPECT_TRUE(platform::ui::Atlas::shared().contains(name)) << "picture '" << name << "' is missing from assets/pictures";
    }
}

TEST_F(SceneDataTest, EveryClipTheScenesNameWasBuilt) {
    loadEveryScene();
    // The list holds the clips named up to this moment, so the scenes and panels must be loaded
    // before it is read.
    const auto& clips = tamborly::scenes::clipsNamedSoFar();
    ASSERT_GT(clips.size(), 100u) << "effects, music and two voices per customer line";
    for (const auto& clip : clips) {
        EXPECT_TRUE(std::filesystem::exists(platform::assets::find(clip.name))) << "clip '" << clip.name << "' was not built";
    }
}

TEST_F(SceneDataTest, EveryTouchableThingIsAtLeastAThumbWide) {
    loadEveryScene();
    constexpr float kThumb = 48;  // canvas pixels
    for (const auto& object : engine.objects()) {
        const auto* volume = object->getComponent<platform::BoxVolume>();
        // Only objects with both a volume and a widget are measured. Width and height are checked
        // separately, so a long strip 40 high fails however wide it is, while exactly 48 by 48
        // passes.
        if (!volume || !object->getComponent<platform::ui::Widget>()) continue;  // drop areas are not touched
        EXPECT_GE(volume->size.x, kThumb) << object->name;
        EXPECT_GE(volume->size.y, kThumb) << object->name;
    }
}

}  // namespace
