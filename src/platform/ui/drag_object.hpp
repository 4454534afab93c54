// drag_object.hpp - moves its target (its own object unless set) with the finger while the
// object is pressed: the target keeps its offset from the finger exactly.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/pointer_follower.hpp"

namespace platform::ui {

class DragObject : public Component, public PointerFollower {
public:
    Ref<SceneObject> target;  // empty: the object this sits on

    void followPointer(Vec3 worldPoint, Vec3 worldDelta) override;
};

}  // namespace platform::ui
