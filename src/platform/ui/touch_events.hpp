// touch_events.hpp - press, release and click handlers bound by name; each is called with the
// touched object as its argument.
#pragma once

#include "platform/component.hpp"
#include "platform/ui/handler.hpp"

namespace platform::ui {

class TouchEvents : public Component {
public:
    Handler pressHandler;
    Handler releaseHandler;
    Handler clickHandler;

    void onPress(bool pressed) override;
    void onClick() override;
};

}  // namespace platform::ui
