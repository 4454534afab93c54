// The scene data names only pictures the assets hold and methods its components have: every
// scene and template, walked.
#include "platform/assets.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/atlas.hpp"
#include "platform/ui/animator.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "scene/KitchenItems.hpp"
#include "scene/MenuPanels.hpp"
#include "scene/Panels.hpp"
#include "scene/Scenes.hpp"
#include "scene/SoundManagerScene.hpp"
#include "support/engine_fixture.hpp"

#include <set>

namespace {

using tamborly::testing::EngineTest;

// Collects the names from every live object, each name once. A widget or emitter without a picture
// adds an empty name, which the caller has to skip; for buttons the empty looks are left out here,
// as a button need not have all four.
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

// Every handler bound by name, with where it is bound.
struct BoundHandler {
    // The object's name and the kind of event, such as "ResumeButton.click", so a failed check
    // says where to look.
    std::string where;
    // Points into the component that owns the handler, so it is good only as long as that object
    // lives. Use the list before loading another scene.
    const platform::ui::Handler* handler;
};

// Walks the components that can carry a handler: touch events, tweens, sliders, and each state of
// an animator. A new kind of component with handlers has to be added here, or its names go
// unchecked.
std::vector<BoundHandler> handlersBoundBy(const platform::Engine& engine) {
    std::vector<BoundHandler> bound;
    // Takes the handler by reference because its address is kept; a copy would leave the list
    // pointing at nothing.
    const auto note = [&](const platform::SceneObject& object, const char* field, const platform::ui::Handler& handler) {
        // A handler that was never bound is no error and is left out.
        if (handler.isSet()) bound.push_back({object.name + "." + field, &handler});
    };
    for (const auto& object : engine.objects()) {
        for (const auto* events : object->getComponents<platform::ui::TouchEvents>()) {
            note(*object, "press", events->pressHandler);
            note(*object, "release", events->releaseHandler);
            note(*object, "click", events->clickHandler);
        }
        for (const auto* tween : object->getComponents<platform::ui::Tween>()) note(*object, "tween end", tween->onFinished);
        for (const auto* slider : object->getComponents<platform::ui::Slider>()) note(*object, "slider change", slider->onChange);
        for (const auto* animator : object->getComponents<platform::ui::Animator>()) {
            for (const auto& state : animator->states) note(*object, "animation end", state.onFinished);
        }
    }
    return bound;
}

// Puts the main scene and all game panels into one engine, so that each test can walk the live
// objects instead of the templates they are made from.
class SceneDataTest : public EngineTest {
protected:
    // The main scene, then one instance of every panel, as the navigation would make them.
    void loadEveryScene() {
        // The scenes are registered first, since the next line asks the engine for one of them.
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
    // An engine that loaded nothing would pass the loop below without a single check, so a minimum
    // is asserted first.
    ASSERT_GT(names.size(), 20u);
    for (const auto& name : names) {
        if (name.empty()) continue;  // idle tools, locked places and item handles draw nothing
        EXPECT_TRUE(platform::ui::Atlas::shared().contains(name)) << "picture '" << name << "' is missing from assets/pictures";
    }
}

TEST_F(SceneDataTest, EveryHandlerBoundByNameFindsItsMethod) {
    loadEveryScene();
    // These items are not among the panels loadEveryScene() makes, so one of each is added by hand
    // to have its handlers walked too.
    for (const auto* item : {&tamborly::scenes::simpleBurger(), &tamborly::scenes::simpleHotDog(), &tamborly::scenes::simpleUndoneMeat(),
                             &tamborly::scenes::simpleUndoneHotDog(), &tamborly::scenes::simpleFries(), &tamborly::scenes::simpleCoffeeCup(),
                             &tamborly::scenes::tomatoTool()}) {
        engine.instantiate(*item);
    }
    step();
    std::size_t checked = 0;
    for (const auto& [where, handler] : handlersBoundBy(engine)) {
        // Asks the bound target itself whether it has a method of that name. A misspelt name is
        // still a valid string, so compiling the scene data does not show it.
        EXPECT_TRUE(handler->target->knows(handler->method)) << where << " names '" << handler->method << "', which '" << handler->target->name << "' has not";
        ++checked;
    }
    EXPECT_GT(checked, 50u) << "buttons, sliders, tweens and items";

    // The splash scene is loaded last, on its own. The list of handlers used above was a temporary
    // of the loop and is already gone, so no pointer into the earlier scene is kept across the
    // load.
    engine.loadScene(tamborly::scenes::SplashScene);
    step();
    const auto splash = handlersBoundBy(engine);
    EXPECT_FALSE(splash.empty());
    for (const auto& [where, handler] : splash) EXPECT_TRUE(handler->target->knows(handler->method)) << where << " names '" << handler->method << "'";
}

// The clips are checked as files on disk, not played. The list is read after loading, when the
// scenes and panels have been built.
TEST_F(SceneDataTest, EveryClipTheScenesNameWasBuilt) {
    loadEveryScene();
    const auto& clips = tamborly::scenes::clipsNamedSoFar();
    ASSERT_GT(clips.size(), 100u) << "effects, music and two voices per customer line";
    for (const auto& clip : clips) {
        EXPECT_TRUE(std::filesystem::exists(platform::assets::find(clip.name))) << "clip '" << clip.name << "' was not built";
    }
}

// Width and height are checked separately, so a long but flat button of 200 by 30 fails on its
// height. The volume's size is taken as stored, without any scale applied.
TEST_F(SceneDataTest, EveryTouchableThingIsAtLeastAThumbWide) {
    loadEveryScene();
    constexpr float kThumb = 48;  // canvas pixels
    for (const auto& object : engine.objects()) {
        const auto* volume = object->getComponent<platform::BoxVolume>();
        // Only an object with both a volume and a widget is measured; one without a volume has no
        // size to compare.
        if (!volume || !object->getComponent<platform::ui::Widget>()) continue;  // drop areas are not touched
        EXPECT_GE(volume->size.x, kThumb) << object->name;
        EXPECT_GE(volume->size.y, kThumb) << object->name;
    }
}

}  // namespace
