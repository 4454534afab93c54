// PressPop.hpp - a touched thing answers at once: pressed, its scale swells and settles back
// within a fraction of a second, whatever the press then does (a station that is full, an
// item picked up). Game time; the rest scale is read at each press that finds it at rest.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace tamborly {

class PressPop : public platform::Component {
public:
    float seconds = 0.16f;  // swell and settle
    float swell = 0.12f;    // of the rest scale, at the top

    void onPress(bool pressed) override;

protected:
    void update() override;

private:
    platform::Vec3 rest_{1, 1, 1};
    float age_ = -1;  // <0: at rest
};

}  // namespace tamborly
