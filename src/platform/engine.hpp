// engine.hpp - the engine: owns the scene's objects and runs the frame loop (Engine::runFrame
// lists the order of a frame's steps). It also holds the clocks, the routine scheduler,
// delayed calls, trigger volumes, input, scenes, templates, random numbers and the services
// the game reaches through it (settings store, assets, links, the device's date and time).
// One thread: everything here runs on the main thread.
#pragma once

#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/newest_alive.hpp"
#include "platform/random.hpp"
#include "platform/routine.hpp"
#include "platform/scene_object.hpp"
#include "platform/time.hpp"
#include "platform/trigger_world.hpp"

#include <functional>
#include <typeinfo>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SettingsStore;

// A factory of object trees: `build` fills a fresh root (named after the template) with its
// children and components and wires their references. No cloning.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

// Something advanced in the tween step of each frame (tweens, animators, particles).
class Animated {
public:
    virtual ~Animated() = default;
    virtual void animate(float scaledDelta, float unscaledDelta) = 0;
};

// Draws a finished frame (the SDL backend); absent when nothing is drawn.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void render(Engine& engine) = 0;
};

class Engine {
public:
    explicit Engine(std::uint32_t seed = 0);
    ~Engine();  // an orderly quit: every object is destroyed and its destruction steps run
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine being run: the newest that still lives, or one running its destruction steps
    // (so they reach their own engine). Static lookups (single instances) go through it.
    static Engine* current();
    // True while this engine goes after a newer one was made (a game replaced through its
    // owner): what the process keeps for one game, such as single instances, is the newer one's.
    bool replaced() const { return replaced_; }

    // ---- objects ----
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& instantiate(const Template& what, SceneObject* parent = nullptr);
    void destroy(SceneObject& object);     // at the end of this frame, with its children
    void destroy(Component& component);    // at the end of this frame
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // Active objects not being destroyed.
    SceneObject* findWithTag(std::string_view tag) const;
    std::size_t countWithTag(std::string_view tag) const;
    template <typename T>
    T* findComponent() const {
        for (const auto& object : objects_) {
            if (!object->activeInHierarchy()) continue;
            if (auto* found = object->getComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::size_t countComponents() const {
        std::size_t count = 0;
        for (const auto& object : objects_) {
            if (!object->activeInHierarchy()) continue;
            for (const auto& c : object->components()) count += dynamic_cast<T*>(c.get()) != nullptr;
        }
        return count;
    }

    // ---- methods by name ----
    // The object itself first, then each parent in turn.
    void sendUpwards(SceneObject& from, std::string_view method, const MethodArg& arg = {});
    // Every component of every active object.
    void broadcast(std::string_view method, const MethodArg& arg = {});

    // ---- time ----
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

    // ---- the frame ----
    void runFrame(float unscaledDeltaSeconds);

    // ---- systems ----
    RoutineScheduler& routines() { return routines_; }
    TriggerWorld& triggers() { return triggers_; }
    Input& input() { return input_; }
    void setInputRouter(std::unique_ptr<InputRouter> router) { inputRouter_ = std::move(router); }
    InputRouter* inputRouter() const { return inputRouter_.get(); }
    void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    void addAnimated(Animated& animated);
    void removeAnimated(Animated& animated);
    Random& random() { return random_; }

    // ---- services ----
    void setStore(std::unique_ptr<SettingsStore> store);
    SettingsStore& store();  // an in-memory store until one is set

    // ---- scenes ----
    void registerScene(std::string name, std::function<void(Engine&)> build);
    void loadScene(std::string_view name);  // at the end of this frame
    const std::string& sceneName() const { return sceneName_; }

    // ---- quitting ----
    void requestQuit() { quitRequested_ = true; }
    // Whether the program may end itself: not in a browser page, which the browser closes.
    static bool canQuit();
    bool quitRequested() const { return quitRequested_; }

    // Runs the creation steps waiting for code outside the frame loop (tests, start-up);
    // inside a component's step it does nothing: they run when that step returns.
    void settle();

    // Runs one step of a component: an exception is logged once per component type and step
    // and the frame goes on with the others; creations it caused run when it returns.
    template <typename F>
    void guarded(Component& component, const char* step, F&& f);

private:
    friend class Component;
    friend class SceneObject;

    struct DelayedCall {
        Ref<Component> target;
        std::string method;
        double due;
        std::uint64_t order;
    };

    // Components whose class may have a frame update or a physics step, in the order those
    // steps run: objects as they were made, then each one's components as they were added.
    // A component found to have no such step (Component::update) leaves its list, so a frame
    // walks only what does work, not every object. Joining or leaving while a list is walked
    // waits for the walk's end (a hole, compacted after), so no one is called twice or skipped.
    struct Steppers {
        std::vector<Component*> list;
        std::vector<Component*> joining;  // added during the walk
        bool walking = false;
        bool holes = false;
    };
    void join(Steppers& steppers, Component& component);
    void joinSteppers(Component& component);  // a component just added
    void leave(Steppers& steppers, const Component& component);
    template <typename Step>
    void walk(Steppers& steppers, bool Component::*has, const char* name, Step step);

    void queueCreation(Component& component);
    void becameActive(SceneObject& object);
    void becameInactive(SceneObject& object);
    void enableNow(Component& component);
    void disableNow(Component& component);
    void runStarts();
    void runPhysicsSteps();
    void runUpdates();
    void runDelayedCalls();
    void runAnimated();
    void runDestruction();
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& component);
    void switchScene();
    void forget(Component& component);

    void schedule(Component& component, std::string_view method, float seconds);
    void cancel(const Component& component, std::string_view method);
    bool scheduled(const Component& component, std::string_view method) const;
    std::optional<float> secondsUntil(const Component& component, std::string_view method) const;

    log::OnceMemory loggedOnce_;  // first, so faults logged while the rest goes are still once
    NewestAlive<Engine> alive_{*this};
    bool replaced_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> pendingCreation_;
    std::vector<Component*> pendingStart_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedCall> delayed_;  // sorted by (due, order)
    std::uint64_t delayedOrder_ = 0;
    Steppers updaters_;
    Steppers physicsSteppers_;
    std::uint64_t nextOrder_ = 0;  // the order of objects made and components added
    std::vector<Animated*> animated_;
    bool animatedHoles_ = false;
    int dispatchDepth_ = 0;
    bool settling_ = false;

    Time time_;
    double physicsAccumulator_ = 0;
    RoutineScheduler routines_;
    TriggerWorld triggers_;
    Input input_;
    std::unique_ptr<InputRouter> inputRouter_;
    FrameRenderer* renderer_ = nullptr;
    Random random_;
    std::unique_ptr<SettingsStore> store_;

    std::map<std::string, std::function<void(Engine&)>, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    bool quitRequested_ = false;
};

template <typename F>
void Engine::guarded(Component& component, const char* step, F&& f) {
    ++dispatchDepth_;
    try {
        f();
    } catch (const std::exception& e) {
        log::errorOnce(std::string(typeid(component).name()) + step,
                       std::string("component fault in ") + step + " on '" + component.object().name + "': " + e.what());
    }
    if (--dispatchDepth_ == 0 && !pendingCreation_.empty()) settle();
}

}  // namespace platform
