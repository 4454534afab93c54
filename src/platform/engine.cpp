// engine.cpp - the frame loop and the bookkeeping of objects and components.
#include "platform/engine.hpp"

#include "platform/settings_store.hpp"
#include "platform/messages.hpp"

#include <algorithm>

namespace platform {

Engine::Engine(std::uint32_t seed) : random_(seed) {}

Engine::~Engine() {
    replaced_ = current() != this;
    alive_.becomeNewest();
    loggedOnce_.useAgain();
    // Destruction steps may create objects of their own; a few rounds take those too.
    for (int round = 0; round < 4 && !objects_.empty(); ++round) {
        for (auto& object : objects_) {
            if (!object->parent()) destroy(*object);
        }
        runDestruction();
    }
    store_.reset();
}

Engine* Engine::current() { return NewestAlive<Engine>::newest(); }

// ---- objects ----

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    object.order_ = nextOrder_++;
    if (parent) object.setParent(parent);
    return object;
}

SceneObject& Engine::instantiate(const Template& what, SceneObject* parent) {
    SceneObject& root = createObject(what.name, parent);
    if (what.build) what.build(root);
    return root;
}

void Engine::destroy(SceneObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    componentDestroyQueue_.emplace_back(component);
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && !object->destroying_ && object->tag == tag) return object.get();
    }
    return nullptr;
}

std::size_t Engine::countWithTag(std::string_view tag) const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [&](const auto& object) {
        return object->activeInHierarchy() && !object->destroying_ && object->tag == tag;
    }));
}

// ---- methods by name ----

void Engine::sendUpwards(SceneObject& from, std::string_view method, const MethodArg& arg) {
    bool known = false;
    for (const SceneObject* object = &from; object && !known; object = object->parent()) known = object->knows(method);
    if (!known) logUnknownMethod(from, method, "a message sent upwards");
    for (SceneObject* object = &from; object; object = object->parent()) object->deliver(method, arg);
}

void Engine::broadcast(std::string_view method, const MethodArg& arg) {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) objects_[i]->deliver(method, arg);  // most have no such method
}

// ---- lifecycle ----

void Engine::queueCreation(Component& component) { pendingCreation_.push_back(&component); }

void Engine::settle() {
    // Not re-entered: creations that creation steps cause join the end of the same pass, so
    // each component gets its creation and enable steps together, in the order added.
    if (dispatchDepth_ > 0 || settling_) return;  // inside a step: runs when the step returns
    settling_ = true;
    for (std::size_t i = 0; i < pendingCreation_.size(); ++i) {
        Component& c = *pendingCreation_[i];
        if (c.destroying_ || c.created_ || !c.object_->activeInHierarchy()) continue;
        c.created_ = true;
        guarded(c, "onCreate", [&] { c.onCreate(); });
        if (c.enabled_ && c.object_->activeInHierarchy() && !c.live_) enableNow(c);
    }
    pendingCreation_.clear();
    settling_ = false;
}

void Engine::becameActive(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        if (!c.created_) {
            queueCreation(c);
        } else if (c.enabled_ && !c.live_) {
            enableNow(c);
        }
    }
    settle();
}

void Engine::becameInactive(SceneObject& object) {
    for (auto& c : object.components_) {
        if (c->live_) disableNow(*c);
        routines_.stopAllOf(*c);
    }
}

void Engine::enableNow(Component& c) {
    c.live_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
    if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::disableNow(Component& c) {
    c.live_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
}

void Engine::runStarts() {
    settle();
    // Starts may enable further components: index loop, then keep the ones still waiting.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || !c->live_ || c->object_->destroying_) continue;  // destroyed before its first frame: no start
        c->started_ = true;
        guarded(*c, "onStart", [&] { c->onStart(); });
    }
    std::erase_if(pendingStart_, [](Component* c) { return !c || c->started_ || c->destroying_; });
}

// ---- the frame ----

// One frame, in this order:
//   1. clocks: unscaled time by the frame's length, scaled time by that times the time scale
//   2. input: this frame's keys; pointer events become presses, drags and clicks; a lost
//      focus is broadcast ("onFocusLost")
//   3. physics steps, one per 0.02 s of scaled time: starts due, component physics steps,
//      trigger contacts, then routines waiting for a step
//   4. starts due, then frame updates
//   5. routines whose waits have elapsed
//   6. delayed calls that are due
//   7. tweens, animators and particles
//   8. destruction of what was destroyed during the frame, then a requested scene load
//   9. the store's commit check (at least once a second)
//  10. render
// Creation steps of components added during any step run as soon as that step's callback
// returns to the engine.
void Engine::runFrame(float unscaledDeltaSeconds) {
    const float unscaled = unscaledDeltaSeconds > 0 ? unscaledDeltaSeconds : 0;
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = std::min(unscaled * time_.timeScale, Time::kMaxFrameSeconds);
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    routines_.setClock(time_.time, time_.frameCount);
    settle();

    for (const PointerEvent& event : input_.beginFrame()) {
        if (inputRouter_) inputRouter_->route(*this, event);
    }
    // Losing the window pauses a level as the back key does (the menus decide when).
    if (input_.focusLost()) broadcast(messages::platform::onFocusLost);
    settle();

    runPhysicsSteps();
    runStarts();
    runUpdates();
    routines_.resumeDue(time_.time, time_.frameCount);
    runDelayedCalls();
    runAnimated();
    runDestruction();
    switchScene();
    if (store_) store_->tick(time_.unscaledTime);
    if (renderer_) renderer_->render(*this);
}

void Engine::runPhysicsSteps() {
    physicsAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (physicsAccumulator_ >= Time::kPhysicsStep && steps < Time::kMaxPhysicsStepsPerFrame) {
        physicsAccumulator_ -= Time::kPhysicsStep;
        ++steps;
        runStarts();
        walk(physicsSteppers_, &Component::hasPhysicsStep_, "physicsStep", [](Component& c) { c.physicsStep(); });
        triggers_.step();
        routines_.resumePhysicsWaiters();
    }
    if (steps == Time::kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0;  // drop the backlog of a stall
}

void Engine::runUpdates() {
    walk(updaters_, &Component::hasUpdate_, "update", [](Component& c) { c.update(); });
}

// ---- the components with steps ----

namespace {

// Objects as they were made, then each one's components as they were added: the order in
// which every object's components would be visited.
bool runsBefore(const Component* a, const Component* b) {
    const std::uint64_t objectA = a->object().order(), objectB = b->object().order();
    return objectA != objectB ? objectA < objectB : a->order() < b->order();
}

void insertInOrder(std::vector<Component*>& list, Component& component) {
    list.insert(std::upper_bound(list.begin(), list.end(), &component, runsBefore), &component);
}

}  // namespace

void Engine::joinSteppers(Component& component) {
    component.order_ = nextOrder_++;
    join(updaters_, component);
    join(physicsSteppers_, component);
}

void Engine::join(Steppers& steppers, Component& component) {
    if (steppers.walking) {
        steppers.joining.push_back(&component);
    } else {
        insertInOrder(steppers.list, component);
    }
}

void Engine::leave(Steppers& steppers, const Component& component) {
    std::erase(steppers.joining, &component);
    auto found = std::find(steppers.list.begin(), steppers.list.end(), &component);
    if (found == steppers.list.end()) return;
    if (steppers.walking) {
        *found = nullptr;
        steppers.holes = true;
    } else {
        steppers.list.erase(found);
    }
}

template <typename Step>
void Engine::walk(Steppers& steppers, bool Component::*has, const char* name, Step step) {
    // Only those there when the walk began: what joins during it (not yet started) waits.
    steppers.walking = true;
    const std::size_t count = steppers.list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = steppers.list[i];
        if (!c) continue;
        if (!(c->*has)) {  // its class has no such step: never called again
            steppers.list[i] = nullptr;
            steppers.holes = true;
            continue;
        }
        if (c->live_ && c->started_ && c->object_->activeInHierarchy()) guarded(*c, name, [&] { step(*c); });
    }
    steppers.walking = false;
    if (steppers.holes) {
        std::erase(steppers.list, nullptr);
        steppers.holes = false;
    }
    for (Component* c : std::exchange(steppers.joining, {})) insertInOrder(steppers.list, *c);
}

// ---- delayed calls ----

void Engine::schedule(Component& component, std::string_view method, float seconds) {
    DelayedCall call{Ref<Component>(component), std::string(method), time_.time + static_cast<double>(seconds), delayedOrder_++};
    auto at = std::upper_bound(delayed_.begin(), delayed_.end(), call, [](const DelayedCall& a, const DelayedCall& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    delayed_.insert(at, std::move(call));
}

void Engine::cancel(const Component& component, std::string_view method) {
    std::erase_if(delayed_, [&](const DelayedCall& call) {
        return call.target.get() == &component && (method.empty() || call.method == method);
    });
}

std::optional<float> Engine::secondsUntil(const Component& component, std::string_view method) const {
    // Sorted by due time: the first match is the earliest.
    const auto found = std::find_if(delayed_.begin(), delayed_.end(), [&](const DelayedCall& call) {
        return call.target.get() == &component && call.method == method;
    });
    if (found == delayed_.end()) return std::nullopt;
    return static_cast<float>(std::max(found->due - time_.time, 0.0));
}

bool Engine::scheduled(const Component& component, std::string_view method) const { return secondsUntil(component, method).has_value(); }

void Engine::runDelayedCalls() {
    // A call may schedule or cancel others: take the earliest due one each time.
    while (!delayed_.empty() && delayed_.front().due <= time_.time) {
        DelayedCall call = std::move(delayed_.front());
        delayed_.erase(delayed_.begin());
        Component* target = call.target.get();
        if (target && !target->destroying_ && !target->call(call.method)) logUnknownMethod(target->object(), call.method, "a delayed call");
    }
}

// ---- tweens and other animated things ----

void Engine::addAnimated(Animated& animated) { animated_.push_back(&animated); }

void Engine::removeAnimated(Animated& animated) {
    auto found = std::find(animated_.begin(), animated_.end(), &animated);
    if (found == animated_.end()) return;
    *found = nullptr;  // compacted after the step: removal may happen while it runs
    animatedHoles_ = true;
}

void Engine::runAnimated() {
    for (std::size_t i = 0; i < animated_.size(); ++i) {
        if (Animated* a = animated_[i]) a->animate(time_.deltaTime, time_.unscaledDeltaTime);
    }
    if (animatedHoles_) {
        std::erase(animated_, nullptr);
        animatedHoles_ = false;
    }
}

// ---- destruction ----

void Engine::runDestruction() {
    // Destruction steps may destroy more: repeat until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.get()) destroyComponentNow(*c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            if (SceneObject* o = ref.get()) destroyNow(*o);
        }
    }
}

void Engine::forget(Component& c) {
    leave(updaters_, c);
    leave(physicsSteppers_, c);
    routines_.stopAllOf(c);
    cancel(c, {});
    std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
    std::erase(pendingCreation_, &c);
}

void Engine::destroyComponentNow(Component& c) {
    if (c.live_) disableNow(c);
    if (c.created_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
    forget(c);
    auto& list = c.object_->components_;
    std::erase_if(list, [&](const auto& owned) { return owned.get() == &c; });
}

void Engine::destroyNow(SceneObject& root) {
    // The subtree, parents before children; every step runs before anything is freed.
    std::vector<SceneObject*> doomed{&root};
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        for (auto* child : doomed[i]->children_) doomed.push_back(child);
    }
    for (auto* object : doomed) {
        object->destroying_ = true;
        for (std::size_t k = 0; k < object->components_.size(); ++k) {
            Component& c = *object->components_[k];
            c.destroying_ = true;
            if (c.live_) disableNow(c);
        }
    }
    for (auto* object : doomed) {
        for (std::size_t k = 0; k < object->components_.size(); ++k) {
            Component& c = *object->components_[k];
            if (c.created_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
        }
    }
    for (auto* object : doomed) {
        for (auto& c : object->components_) forget(*c);
        object->finished_ = true;
    }
    if (root.parent_) std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;
    std::erase_if(objects_, [](const auto& object) { return object->finished_; });
}

// ---- scenes ----

void Engine::registerScene(std::string name, std::function<void(Engine&)> build) {
    scenes_[std::move(name)] = std::move(build);
}

void Engine::loadScene(std::string_view name) {
    if (!scenes_.contains(name)) {
        log::error("scene '{}' is not known; staying in '{}'", name, sceneName_);
        return;
    }
    pendingScene_ = std::string(name);
}

void Engine::switchScene() {
    if (pendingScene_.empty()) return;
    const std::string name = std::exchange(pendingScene_, {});
    for (auto& object : objects_) {
        if (!object->parent() && !object->survivesSceneLoads()) destroy(*object);
    }
    runDestruction();
    sceneName_ = name;
    scenes_.find(name)->second(*this);
}

// ---- services ----

void Engine::setStore(std::unique_ptr<SettingsStore> store) { store_ = std::move(store); }

SettingsStore& Engine::store() {
    if (!store_) store_ = std::make_unique<SettingsStore>(":memory:");
    return *store_;
}

bool Engine::canQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

}  // namespace platform
