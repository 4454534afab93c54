// ToolController.cpp - recording the home and pulling back to it.
#include "kitchen/ToolController.hpp"

#include "platform/scene_object.hpp"

namespace tamborly {

void ToolController::onStart() {
    if (!initial_pos_flag) return;
    recordHome();
    SetStartPosition();  // valid at once: an item released in its first second goes to its place
}

void ToolController::recordHome() {
    initialPosition = object().localPosition;
    initialRotation = object().localRotation;
}

void ToolController::SetStartPosition() {
    startPos = initialPosition;
    homeKnown_ = true;
}

void ToolController::SeeToolInitialPosition() {
    recordHome();
    invoke("SetStartPosition", 2.0f);
}

void ToolController::update() {
    if (isPress) return;
    platform::SceneObject& moved = object();
    moved.localRotation = initialRotation;
    if (!homeKnown_) return;
    moved.localPosition.x += (startPos.x - moved.localPosition.x) * kPullPerFrame;
    moved.localPosition.y += (startPos.y - moved.localPosition.y) * kPullPerFrame;
}

}  // namespace tamborly
