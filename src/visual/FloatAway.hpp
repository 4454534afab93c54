// FloatAway.hpp - an object that rises and fades out over a short while, then destroys itself:
// the floating "+15" over a collected coin pile. Game time, so a paused level holds it.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace tamborly {

class FloatAway : public platform::Component {
public:
    float seconds = 0.9f;          // from shown to gone
    platform::Vec3 lift;            // canvas px above where it is put, at the start
    platform::Vec3 rise{0, 80, 0};  // canvas px it travels upwards meanwhile

protected:
    void onStart() override;
    void update() override;

private:
    platform::Vec3 start_;
    float age_ = 0;
};

}  // namespace tamborly
