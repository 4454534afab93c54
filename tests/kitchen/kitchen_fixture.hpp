// kitchen_fixture.hpp - a level's kitchen in the headless engine, opened as the game opens it
// (the real scene and templates), with helpers to find its objects, touch them and hear it.
#pragma once

#include "app/GameWideState.hpp"
#include "audio/SoundManager.hpp"
#include "kitchen/Burger.hpp"
#include "kitchen/DustBin.hpp"
#include "kitchen/GamePlay.hpp"
#include "kitchen/Ketchup.hpp"
#include "kitchen/Salad.hpp"
#include "kitchen/TableItems.hpp"
#include "kitchen/Tomato.hpp"
#include "kitchen/UnDoneMeatParent.hpp"
#include "kitchen/BurgerParent.hpp"
#include "kitchen/HotDogParent.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/Scenes.hpp"
#include "state/GameManager.hpp"
#include "support/engine_fixture.hpp"

#include <map>
#include <string>
#include <vector>

namespace tamborly::testing {

// Counts the penalty broadcasts it hears.
class PenaltyCounter : public platform::Component {
public:
    int heard = 0;
    void DeductMinus5() { ++heard; }
    TAMBORLY_METHODS(platform::bindMethod<&PenaltyCounter::DeductMinus5>("DeductMinus5"))
};

class KitchenTest : public EngineTest {
protected:
    KitchenTest() { app::resetGameWideState(); }

    // Opens level `level` with these stored upgrade levels (others as on a first run).
    void openLevel(int level, const std::map<std::string, int>& stored = {}) {
        for (const auto& [key, value] : stored) engine.store().setInt(key, value);
        scenes::registerAll(engine, level);
        engine.loadScene(scenes::UIScene);
        const bool opened = runner.runUntil([&] { return engine.findWithTag("TableItems") != nullptr; }, 1.0);
        ASSERT_TRUE(opened) << "the level's kitchen did not open";
        penalties = &engine.createObject("penalties").addComponent<PenaltyCounter>();
        engine.settle();
    }

    TableItems& table() { return *engine.findWithTag("TableItems")->getComponent<TableItems>(); }
    GamePlay& panel() { return *engine.findComponent<GamePlay>(); }

    // The active object of that name (the first made).
    platform::SceneObject& named(const std::string& name) {
        for (const auto& o : engine.objects()) {
            if (o->name == name && o->activeInHierarchy() && !o->isBeingDestroyed()) return *o;
        }
        ADD_FAILURE() << "no object named " << name;
        return *engine.objects().front();
    }
    // The live items under a container, in the order made.
    static std::vector<platform::SceneObject*> itemsIn(const platform::Ref<platform::SceneObject>& container) {
        std::vector<platform::SceneObject*> items;
        for (platform::SceneObject* c : container->children()) {
            if (!c->isBeingDestroyed()) items.push_back(c);
        }
        return items;
    }

    static platform::Vec3 canvasOf(const platform::SceneObject& o) { return platform::ui::worldToCanvas(o.worldPosition()); }
    void tapOn(const platform::SceneObject& o) {
        const platform::Vec3 at = canvasOf(o);
        runner.tap(at.x, at.y);
    }
    void tapOn(const std::string& name) { tapOn(named(name)); }
    // Presses `what` and moves the finger to `to` (canvas pixels) in small steps, still held.
    void dragTo(const platform::SceneObject& what, platform::Vec3 to, int frames = 12) {
        const platform::Vec3 from = canvasOf(what);
        runner.touchDown(from.x, from.y);
        step();
        for (int i = 1; i <= frames; ++i) {
            const platform::Vec3 at = platform::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
            runner.touchMove(at.x, at.y);
            step();
        }
        finger = to;
    }
    void release() {
        runner.touchUp(finger.x, finger.y);
        step();
    }
    void dropOn(const platform::SceneObject& what, const platform::SceneObject& target) {
        dragTo(what, canvasOf(target));
        step(3);  // a few physics steps over the target
        release();
    }
    // Across first, then straight down onto the target: a patty taken this way from its pan
    // passes no open warmer place on its way to a plate.
    void dropAcrossThenDown(const platform::SceneObject& what, const platform::SceneObject& target) {
        const platform::Vec3 from = canvasOf(what), to = canvasOf(target);
        dragTo(what, {to.x, from.y, 0});
        for (int i = 1; i <= 12; ++i) {
            finger = platform::lerp({to.x, from.y, 0}, to, static_cast<float>(i) / 12.0f);
            runner.touchMove(finger.x, finger.y);
            step();
        }
        step(3);
        release();
    }

    // The one-shots the sound manager is playing now, newest last.
    std::vector<platform::audio::AudioClip> sounds() {
        SoundManager* manager = SoundManager::Instance();
        return manager->oneShotAudioSource->oneShotsPlaying();
    }
    SoundManager& soundManager() { return *SoundManager::Instance(); }

    void seconds(double s) { runner.runFor(s); }

    PenaltyCounter* penalties = nullptr;
    platform::Vec3 finger;
};

}  // namespace tamborly::testing
