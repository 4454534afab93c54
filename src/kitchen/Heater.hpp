// Heater.hpp - one food warmer place: free or holding a meat. The meat reads and writes the
// mode; the place's object is tagged "Heater" and its box volume is on while it is unlocked.
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class Heater : public platform::Component {
public:
    enum class heaterMode { fill = 0, notFill = 1, none = 2 };

    heaterMode TypeOfHeater = heaterMode::notFill;

protected:
    void onCreate() override;
};

}  // namespace tamborly
