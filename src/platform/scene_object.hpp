// scene_object.hpp - a node of the scene: name, tag, active flag, parent and ordered
// children, a local transform, and its components. Objects are made and destroyed through
// the Engine; destruction takes effect at the end of the frame.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

class SceneObject : public Tracked {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();

    std::string name;
    std::string tag;

    // Local transform, relative to the parent: canvas pixels under the UI root.
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    Engine& engine() const { return *engine_; }

    // ---- hierarchy ----
    SceneObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // Moves under `parent` (nullptr: a root), keeping the local transform.
    void setParent(SceneObject* parent);
    bool isDescendantOf(const SceneObject& ancestor) const;
    SceneObject* findChild(std::string_view childName) const;

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // ---- world transform ----
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);
    Quat worldRotation() const;  // kept with the world transform
    Vec3 worldScale() const;     // kept with the world transform; each axis's scales multiplied
    Vec3 toWorld(Vec3 local) const;   // a point in this object's space to world space
    // The same mapping, for many points at once. Kept from one call to the next for as long as
    // this object's and every parent's local transform stay what they were: a call checks
    // each level against what it was composed from (a compare, not a product) and composes
    // again only from the first level that moved, down.
    Affine worldTransform() const { return composedWorld().world; }
    // While one lives, nothing moves (the code that opens it promises): each object's kept
    // transform is checked once in it, not once per descendant asked for.
    class StillPass {
    public:
        StillPass();
        ~StillPass();
        StillPass(const StillPass&) = delete;
        StillPass& operator=(const StillPass&) = delete;
    };
    Vec3 toLocal(Vec3 world) const;

    // ---- components ----
    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroying_) return found;
        }
        return nullptr;
    }
    // Every component of type T on this object, in the order they were added (several tweens
    // of one kind on one object are addressed by this order).
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) found.push_back(t);
        }
        return found;
    }
    template <typename T>
    T* getComponentInChildren() const {
        if (auto* own = getComponent<T>()) return own;
        for (auto* c : children_) {
            if (auto* found = c->getComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // True when a component of this object has `method` in its table.
    bool knows(std::string_view method) const;
    // Sends a method by name to every component of this object (active objects only); a name
    // none of them has is logged once.
    void sendMessage(std::string_view method, const MethodArg& arg = {});

    // ---- lifetime ----
    void surviveSceneLoads() { survivesSceneLoads_ = true; }
    bool survivesSceneLoads() const;
    bool isBeingDestroyed() const { return destroying_; }
    std::uint64_t order() const { return order_; }  // objects made later have larger ones

private:
    friend class Engine;
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy(bool parentActive);
    void deliver(std::string_view method, const MethodArg& arg);  // sendMessage, unchecked

    // The world transform and what it was composed from. `stamp` names one composition (unique
    // over the process, 0: never composed), so a child knows whether its parent's changed.
    struct ComposedWorld {
        Affine world;
        Quat rotationInWorld;  // the parents' rotations and this one's, multiplied in turn
        Vec3 scaleInWorld;     // the parents' scales and this one's, multiplied in turn
        Vec3 position, scale;
        Quat rotation;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;
        std::uint64_t checkedInPass = 0;
    };
    const ComposedWorld& composedWorld() const;

    Engine* engine_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesSceneLoads_ = false;
    bool destroying_ = false;
    bool finished_ = false;  // destruction steps done; freed with its batch
    mutable ComposedWorld composed_;
    std::uint64_t order_ = 0;  // when it was made, among the engine's objects and components
};

// Logs once that `method`, named for `object` by `how` (a message, a delayed call), is in none
// of the tables of the components it reaches: a typo in scene data or code, ignored.
void logUnknownMethod(const SceneObject& object, std::string_view method, std::string_view how);

}  // namespace platform
