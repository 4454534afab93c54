// Ketchup.hpp - the ketchup bottle (tag "Ketchup"): tilts while held; a hot dog with its
// sausage that it touches while held gets ketchup (the hot dog reads the shared flag).
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class Ketchup : public platform::Component {
public:
    static constexpr int kRestingDepth = 10;
    static inline bool ispressed = false;

    void onPressed();
    void onReleased();

    TAMBORLY_METHODS(platform::bindMethod<&Ketchup::onPressed>("onPressed"),
                     platform::bindMethod<&Ketchup::onReleased>("onReleased"))

private:
    void tilt(bool forward, int depth);
};

}  // namespace tamborly
