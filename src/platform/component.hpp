// component.hpp - the base of every behaviour attached to a scene object.
//
// Lifecycle, driven by the engine (see Engine::runFrame for where each step falls):
//   onCreate   once, when the object is first active in the hierarchy (after the code that
//              added the component has set its fields)
//   onEnable   each time it becomes enabled and active
//   onStart    once, before its first physics step or frame update
//   update / physicsStep   every frame / every 0.02 s physics step, while enabled and active
//              (a class that has none is called once, then left out)
//   onDisable  each time it stops being enabled and active (also before destruction)
//   onDestroy  once, at the end of the frame it was destroyed in, if it was ever created
// Inactive objects receive nothing: no updates, contacts, touches or messages.
#pragma once

#include "platform/method_table.hpp"
#include "platform/ref.hpp"
#include "platform/routine.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

class Engine;
class SceneObject;
class BoxVolume;

class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    std::uint64_t order() const { return order_; }  // components added later have larger ones

    // Methods by name. Unknown names are ignored (false); a message or delayed call naming one
    // that nothing it reaches has is logged once.
    virtual MethodTable methods() const { return {}; }
    bool knows(std::string_view method) const;
    bool call(std::string_view method, const MethodArg& arg = {});

    // Delayed call of this component's own method, after `seconds` of scaled time.
    void invoke(std::string_view method, float seconds);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    // Scaled seconds until the earliest pending call of `method`, or nullopt when none is.
    std::optional<float> secondsUntilInvoke(std::string_view method) const;

    // Starts a routine owned by this component; its first step runs at once.
    RoutineHandle startRoutine(Routine routine);

    // Touch notifications, sent to every component of the touched object.
    virtual void onPress(bool /*pressed*/) {}
    virtual void onClick() {}
    virtual void onHover(bool /*over*/) {}  // a mouse pointer entered or left, no button held

    // Trigger contacts, sent to the components of both objects on each physics step.
    virtual void onTriggerEnter(BoxVolume& /*other*/) {}
    virtual void onTriggerStay(BoxVolume& /*other*/) {}
    virtual void onTriggerLeave(BoxVolume& /*other*/) {}

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A class that does not override these is not called again after the first time: the
    // base marks the component as having no such step (so an override never calls the base).
    virtual void update();
    virtual void physicsStep();
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Engine;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;        // onEnable sent and not yet matched by onDisable
    bool destroying_ = false;  // removal requested; gone at the end of the frame
    std::uint64_t order_ = 0;     // when it was added, among the engine's objects and components
    bool hasUpdate_ = true;       // false once the base update() ran
    bool hasPhysicsStep_ = true;  // false once the base physicsStep() ran
};

}  // namespace platform
