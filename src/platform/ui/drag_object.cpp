// drag_object.cpp - following the finger.
#include "platform/ui/drag_object.hpp"

namespace platform::ui {

void DragObject::followPointer(Vec3 /*worldPoint*/, Vec3 worldDelta) {
    SceneObject& moved = target ? *target : object();
    moved.setWorldPosition(moved.worldPosition() + worldDelta);
}

}  // namespace platform::ui
