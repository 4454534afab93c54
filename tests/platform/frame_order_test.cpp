// The frame order written at the top of Engine::runFrame, as one table: a single frame in
// which every step acts, each seeing what the steps before it did in that frame.
#include "platform/trigger_world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/widget.hpp"
#include "support/engine_fixture.hpp"

#include <string>
#include <vector>

namespace {

using platform::Component;
using platform::SceneObject;
using tamborly::testing::EngineTest;

std::vector<std::string>* journal = nullptr;  // the probed frame's notes; empty pointer: not probing
void note(std::string text) {
    if (journal) journal->push_back(std::move(text));
}

class Late : public Component {
protected:
    void onStart() override { note("start of a component added in the physics step"); }
};

class Victim : public Component {
protected:
    void onDestroy() override { note("destruction of what the update destroyed"); }
};

class Probe : public Component, public platform::Animated {
public:
    platform::Ref<SceneObject> victim;
    bool clicked = false;

    platform::Routine afterPhysicsStep() {
        co_await platform::waitPhysicsStep();
        note("routine waiting for a physics step");
    }
    platform::Routine afterWait() {
        co_await platform::waitSeconds(0.001f);
        note(std::string("routine whose wait elapsed") + (updated_ ? ", after the update" : ""));
    }
    void Delayed() { note(std::string("delayed call") + (updated_ ? ", after the update" : "")); }

    TAMBORLY_METHODS(platform::bindMethod<&Probe::Delayed>("Delayed"))

protected:
    void onCreate() override { engine().addAnimated(*this); }
    void onDestroy() override { engine().removeAnimated(*this); }
    void onClick() override {
        clicked = true;
        note("input: the click");
    }
    void physicsStep() override {
        if (!journal) return;
        note("physics step");
        object().addComponent<Late>();
    }
    void onTriggerEnter(platform::BoxVolume&) override { note("trigger contact"); }
    void update() override {
        if (!journal) return;
        updated_ = true;
        note(std::string("update") + (clicked ? ", seeing the click" : ""));
        if (victim) engine().destroy(*victim);
        engine().loadScene("Next");
    }
    void animate(float, float) override {
        if (journal) note("tweens and other animated things");
    }

private:
    bool updated_ = false;
};

class NoteOnRender : public platform::FrameRenderer {
public:
    platform::Ref<SceneObject> victim;
    void render(platform::Engine& engine) override {
        if (!journal) return;
        note(std::string("render") + (victim ? "" : ", the destroyed object gone") +
             (engine.findWithTag("FromNextScene") ? ", the new scene in" : ""));
    }
};

class FrameOrderTest : public EngineTest {};

TEST_F(FrameOrderTest, EachStepOfAFrameSeesWhatTheStepsBeforeItDid) {
    engine.registerScene("Next", [](platform::Engine& e) {
        note("scene load, after the destruction");
        e.createObject("next").tag = "FromNextScene";
    });
    SceneObject& root = engine.createObject("UIRoot");
    root.localScale = platform::ui::uiRootScale();
    root.surviveSceneLoads();
    SceneObject& probeObject = engine.createObject("probe", &root);
    probeObject.addComponent<platform::ui::Widget>();
    probeObject.addComponent<platform::BoxVolume>().size = {100, 100, 0};
    Probe& probe = probeObject.addComponent<Probe>();
    SceneObject& victim = engine.createObject("victim");
    victim.addComponent<Victim>();
    probe.victim = victim;
    NoteOnRender renderer;
    renderer.victim = victim;
    engine.setRenderer(&renderer);
    step(2);

    // Set up just before the probed frame: a finger down and up again, a body touching the
    // probe's box, a routine waiting for a physics step, a wait and a delayed call soon due.
    runner.touchDown(0, 0);
    step();
    runner.touchUp(0, 0);
    SceneObject& body = engine.createObject("body", &root);
    body.localPosition = {90, 0, 0};  // overlapping the probe's box, away from the finger
    body.addComponent<platform::BoxVolume>().size = {100, 100, 0};
    body.surviveSceneLoads();
    probe.startRoutine(probe.afterPhysicsStep());
    probe.startRoutine(probe.afterWait());
    probe.invoke("Delayed", 0.001f);
    engine.settle();

    std::vector<std::string> seen;
    journal = &seen;
    engine.runFrame(platform::Time::kPhysicsStep);  // one physics step, exactly
    journal = nullptr;
    engine.setRenderer(nullptr);

    const std::vector<std::string> order{
        "input: the click",                                     // 2, after 1 (the clocks)
        "physics step",                                         // 3
        "trigger contact",                                      // 3, after the components' steps
        "routine waiting for a physics step",                   // 3, after the contacts
        "start of a component added in the physics step",       // 4
        "update, seeing the click",                             // 4
        "routine whose wait elapsed, after the update",         // 5
        "delayed call, after the update",                       // 6
        "tweens and other animated things",                     // 7
        "destruction of what the update destroyed",             // 8
        "scene load, after the destruction",                    // 8
        "render, the destroyed object gone, the new scene in",  // 10
    };  // 9, the store's commit check, leaves nothing a component sees (tests/platform/settings_store_test.cpp)
    EXPECT_EQ(seen, order);
}

}  // namespace
