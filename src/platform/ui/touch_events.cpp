// touch_events.cpp - handing touches to the bound handlers.
#include "platform/ui/touch_events.hpp"

namespace platform::ui {

void TouchEvents::onPress(bool pressed) { (pressed ? pressHandler : releaseHandler).fire(MethodArg::of(object())); }

void TouchEvents::onClick() { clickHandler.fire(MethodArg::of(object())); }

}  // namespace platform::ui
