// PopupSound.hpp - a popup is heard as it opens: each time its object becomes active, the
// sound manager plays the popup's clip (the daily bonus has one of its own).
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class PopupSound : public platform::Component {
public:
    enum class Clip : unsigned char { PopUp, DailyBonus };
    Clip clip = Clip::PopUp;

protected:
    void onEnable() override;
};

}  // namespace tamborly
