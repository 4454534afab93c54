// TomatoTable.hpp - the tomato dispenser: each press puts one more tomato tool on its marker
// and in the finger that pressed, so the press drags it at once.
#pragma once

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class TomatoTable : public platform::Component {
public:
    const platform::Template* tomatoObject = nullptr;
    platform::Ref<platform::SceneObject> tomatoPosition;

    void onPressed();

    TAMBORLY_METHODS(platform::bindMethod<&TomatoTable::onPressed>("onPressed"))
};

}  // namespace tamborly
