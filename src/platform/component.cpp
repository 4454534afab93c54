// component.cpp - a component's reach into its engine: enabling, calls by name, delayed
// calls and routines.
#include "platform/component.hpp"

#include "platform/engine.hpp"

#include <algorithm>

namespace platform {

// Links a component to the engine that runs it: delayed calls and routines are kept by the engine,
// while the component holds only its own flags. Those flags are also read by the engine's frame
// walk and creation pass, so a change here can take effect later. object_ must be set before the
// engine is reached.
Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until it is created and its object active, only the flag changes; Engine::settle or
    // becameActive reads it later and enables then.
    if (!created_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        engine().enableNow(*this);
    } else {
        engine().disableNow(*this);
    }
}

bool Component::isActiveAndEnabled() const { return live_; }

// Runs only without an override; the next Engine::walk sees the cleared flag and drops the
// component from its list.
void Component::update() { hasUpdate_ = false; }

void Component::physicsStep() { hasPhysicsStep_ = false; }

bool Component::knows(std::string_view method) const {
    const MethodTable table = methods();
    return std::any_of(table.begin(), table.end(), [&](const NamedMethod& entry) { return entry.name == method; });
}

bool Component::call(std::string_view method, const MethodArg& arg) {
    for (const auto& entry : methods()) {
        if (entry.name != method) continue;
        // The name is passed as a C string, so table names must be null-terminated. A
        // std::exception is caught inside, and the call still returns true.
        engine().guarded(*this, entry.name.data(), [&] { entry.invoke(*this, arg); });
        return true;
    }
    return false;
}

void Component::invoke(std::string_view method, float seconds) { engine().schedule(*this, method, seconds); }

void Component::cancelInvoke(std::string_view method) { engine().cancel(*this, method); }

// An empty name matches every pending call of this component in Engine::cancel.
void Component::cancelInvoke() { engine().cancel(*this, {}); }

bool Component::isInvoking(std::string_view method) const { return engine().scheduled(*this, method); }

std::optional<float> Component::secondsUntilInvoke(std::string_view method) const { return engine().secondsUntil(*this, method); }

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object_->activeInHierarchy() || destroying_) return {};  // nothing runs on an inactive object
    return engine().routines().start(*this, std::move(routine));
}

}  // namespace platform
