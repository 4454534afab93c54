// scene_object.cpp - hierarchy, activity and transforms of scene objects.
#include "platform/scene_object.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

// Keeps the scene's tree and derives from it whether an object is active and where it lies in the
// world. Activity is pushed down: setParent and setActive hand the parent's flag to
// refreshActiveInHierarchy, which tells the engine of a change and goes on to the children. World
// transforms are pulled up: composedWorld brings the parent up to date first, then composes again
// only if the parent's stamp or a local value differs. Links between parent and child own nothing,
// while an object owns its components.
SceneObject::SceneObject(Engine& engine, std::string objectName) : name(std::move(objectName)), engine_(&engine) {}

SceneObject::~SceneObject() = default;

void SceneObject::setParent(SceneObject* newParent) {
    // A parent taken from the object's own subtree would close a loop, and the walks up parent_
    // would never end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(*this))) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // A root counts as having an active parent, so only its own flag decides.
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::findChild(std::string_view childName) const {
    for (auto* c : children_) {
        if (c->name == childName) return c;
    }
    return nullptr;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent this changes nothing yet; the new activeSelf_ counts once the
    // parent becomes active.
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // The children depend on this value alone, so an unchanged one spares the whole subtree.
    if (now == activeInHierarchy_) return;
    // Set before the engine is told, so that code it runs reads the new state.
    activeInHierarchy_ = now;
    if (now) {
        engine_->becameActive(*this);
    } else {
        engine_->becameInactive(*this);
    }
    // Index loop: a component's enable step may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy(now);
}

Vec3 SceneObject::toWorld(Vec3 local) const {
    Vec3 p = local;
    // Scale, turn, then shift, from this level up to the root. Unrotated, x = 1 with scale 2 and
    // position 3 gives 5; a parent with scale 10 and position 1 makes that 51.
    for (const SceneObject* o = this; o; o = o->parent_) p = o->localRotation.rotate(scaled(p, o->localScale)) + o->localPosition;
    return p;
}

namespace {

// Bit for bit, so that a kept transform is exactly the one composing again would give.
template <typename T>
bool sameBits(const T& a, const T& b) {
    // T must be a whole number of 32-bit words, or the copies would overrun the arrays.
    std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)> wordsA, wordsB;  // fixed sizes: no call made
    std::memcpy(wordsA.data(), &a, sizeof(T));
    std::memcpy(wordsB.data(), &b, sizeof(T));
    return wordsA == wordsB;
}

std::uint64_t lastCompositionStamp = 0;  // outlives games: only ever compared for equality
std::uint64_t lastStillPass = 0;         // outlives games: only ever compared for equality
std::uint64_t openStillPass = 0;         // outlives games: 0 but while a pass is open

}  // namespace

SceneObject::StillPass::StillPass() { openStillPass = ++lastStillPass; }

SceneObject::StillPass::~StillPass() { openStillPass = 0; }

const SceneObject::ComposedWorld& SceneObject::composedWorld() const {
    ComposedWorld& kept = composed_;
    // Outside a pass checkedInPass is stored as 0, so without the first test 0 would match 0 and a
    // stale transform would be returned.
    if (openStillPass != 0 && kept.checkedInPass == openStillPass) return kept;
    const ComposedWorld* above = parent_ ? &parent_->composedWorld() : nullptr;
    // A composed parent's stamp is at least 1, so 0 can stand for a root, and a change of parent
    // shows up as a different stamp.
    const std::uint64_t parentStamp = above ? above->stamp : 0;
    kept.checkedInPass = openStillPass;
    if (kept.stamp != 0 && kept.parentStamp == parentStamp && sameBits(kept.position, localPosition) &&
        sameBits(kept.scale, localScale) && sameBits(kept.rotation, localRotation)) {
        return kept;
    }
    const Affine local = Affine::of(localRotation, localScale, localPosition);
    kept.world = above ? above->world * local : local;
    kept.rotationInWorld = above ? above->rotationInWorld * localRotation : localRotation;
    // Multiplied axis by axis, whatever the rotations: under a parent scaled (2, 1, 1), a child
    // turned 90 degrees about z still reports x = 2.
    kept.scaleInWorld = above ? scaled(above->scaleInWorld, localScale) : localScale;
    kept.position = localPosition;
    kept.scale = localScale;
    kept.rotation = localRotation;
    kept.parentStamp = parentStamp;
    // The new stamp makes each child compose again when it is next asked.
    kept.stamp = ++lastCompositionStamp;
    return kept;
}

Vec3 SceneObject::toLocal(Vec3 world) const {
    // Undoes toWorld from the root down: 51 becomes (51 - 1) / 10 = 5 in the parent, then (5 - 3)
    // / 2 = 1 here.
    const Vec3 inParent = parent_ ? parent_->toLocal(world) : world;
    const Vec3 unrotated = localRotation.inverse().rotate(inParent - localPosition);
    // An axis scaled to 0 has no inverse; it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y), safeDiv(unrotated.z, localScale.z)};
}

// localPosition is already in the parent's space, so this object's own scale and rotation play no
// part.
Vec3 SceneObject::worldPosition() const { return parent_ ? parent_->toWorld(localPosition) : localPosition; }

void SceneObject::setWorldPosition(Vec3 world) { localPosition = parent_ ? parent_->toLocal(world) : world; }

Quat SceneObject::worldRotation() const { return composedWorld().rotationInWorld; }

Vec3 SceneObject::worldScale() const { return composedWorld().scaleInWorld; }

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    engine_->joinSteppers(added);
    if (activeInHierarchy_) engine_->queueCreation(added);
}

bool SceneObject::knows(std::string_view method) const {
    return std::any_of(components_.begin(), components_.end(), [&](const auto& component) { return component->knows(method); });
}

void SceneObject::sendMessage(std::string_view method, const MethodArg& arg) {
    // Checked before deliver looks at activity, so an unknown name is logged for an inactive
    // object too.
    if (!knows(method)) logUnknownMethod(*this, method, "a message");
    deliver(method, arg);
}

void SceneObject::deliver(std::string_view method, const MethodArg& arg) {
    if (!activeInHierarchy_) return;
    // By index, since a called method may add components and so invalidate iterators; those added
    // are called as well.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->call(method, arg);
}

void logUnknownMethod(const SceneObject& object, std::string_view method, std::string_view how) {
    std::string named(how);
    named.append(" names '").append(method).append("' on '").append(object.name).append("'");
    log::errorOnce(named, named + ", which none of its components has; ignored");
}

bool SceneObject::survivesSceneLoads() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o->survivesSceneLoads_) return true;
    }
    return false;
}

}  // namespace platform
