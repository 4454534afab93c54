// LevelClock.hpp - the HUD's time left: the level driver's time limit counted down as m:ss of
// game time (frozen while the game is paused, all of it until the limit's timer starts). In the
// last 10 s its plate turns to the warning picture, and the label pops once a second and ticks.
// Leans on the level driver (CustomerHandler) and the sound manager.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

#include <string>

namespace tamborly {

class CustomerHandler;

class LevelClock : public platform::Component {
public:
    static constexpr float kWarningSeconds = 10;  // the last stretch, seconds of game time
    static constexpr float kPopScale = 1.3f;      // the label's size as each warning second begins

    platform::Ref<CustomerHandler> driver;
    platform::Ref<platform::ui::Label> label;
    platform::Ref<platform::ui::Widget> plate;  // behind the label
    std::string calmPlate, warningPlate;        // its pictures

    // "1:40" for 100 s; a started second counts as whole, so 0:00 comes only at the end.
    static std::string format(float seconds);

protected:
    void update() override;

private:
    int shownSeconds_ = -1;
};

}  // namespace tamborly
