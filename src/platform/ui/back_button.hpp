// back_button.hpp - the button the back key presses (Escape on a desktop, a phone's back key):
// a popup's close or cancel button carries one. The key clicks, as a finger's tap would, the
// back button a finger could tap now (shown, touchable, not covered) that is drawn in front,
// so the popup in front closes first and one hidden behind another is left alone.
#pragma once

#include "platform/component.hpp"

namespace platform {
class Engine;
}

namespace platform::ui {

class BackButton : public Component {
public:
    // The back button a finger could tap now, the one drawn in front; nullptr when none is.
    static BackButton* inFront(Engine& engine);
    // Every component of the button hears the click, as after a tap on it.
    void click();
};

}  // namespace platform::ui
