// UnDoneMeatParent.hpp - the root of a patty item: its press flag (one for all patties) and
// its part in the dustbin, which takes the patty only once it is burnt.
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class UnDoneMeatParent : public platform::Component {
public:
    static inline bool isPressed = false;
    int undoneMeatPositionNumber = 0;  // the patty's pan place, mirrored by the counter

    void onPressed() { isPressed = true; }
    void onReleased() { isPressed = false; }

    void onTriggerStay(platform::BoxVolume& other) override;

    TAMBORLY_METHODS(platform::bindMethod<&UnDoneMeatParent::onPressed>("onPressed"),
                     platform::bindMethod<&UnDoneMeatParent::onReleased>("onReleased"))

protected:
    void onCreate() override { isPressed = false; }
};

}  // namespace tamborly
