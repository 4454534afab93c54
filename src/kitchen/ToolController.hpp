// ToolController.hpp - the spring-back of everything the player drags in the kitchen: while
// the object is not held it covers 8 % of the way to its home each frame (x and y of its local
// position; z is left alone) and keeps the recorded rotation.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace tamborly {

class ToolController : public platform::Component {
public:
    static constexpr float kPullPerFrame = 0.08f;  // of the remaining distance, per frame

    platform::Vec3 initialPosition;  // local, canvas pixels, when the home was recorded
    platform::Quat initialRotation;  // identity until a home is recorded
    platform::Vec3 startPos;         // the home it returns to
    bool isPress = true;             // a new object stays where it was put until pressed once
    bool initial_pos_flag = false;   // record the home at start (set on draggable templates)

    void SetStartPosition();
    // Records the present place as the new home; it takes effect 2.0 s later.
    void SeeToolInitialPosition();

    void onPress(bool pressed) override { isPress = pressed; }

    TAMBORLY_METHODS(platform::bindMethod<&ToolController::SetStartPosition>("SetStartPosition"),
                     platform::bindMethod<&ToolController::SeeToolInitialPosition>("SeeToolInitialPosition"))

protected:
    // At start, not at creation: the station has placed the object by then.
    void onStart() override;
    void update() override;

private:
    void recordHome();

    bool homeKnown_ = false;  // without a home the object stays where it is
};

}  // namespace tamborly
