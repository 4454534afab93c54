// DestroyAfterTime.hpp - hides its object 0.5 s of game time after each time it is shown.
// Despite the name it destroys nothing.
#pragma once

#include "platform/component.hpp"

namespace tamborly {

class DestroyAfterTime : public platform::Component {
public:
    void disableObject();

    TAMBORLY_METHODS(platform::bindMethod<&DestroyAfterTime::disableObject>("disableObject"))

protected:
    void onEnable() override;
};

}  // namespace tamborly
