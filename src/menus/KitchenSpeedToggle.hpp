// KitchenSpeedToggle.hpp - the options' kitchen speed: a button whose caption shows the stored
// choice (NORMAL or RELAXED) and whose tap switches and stores it. A level frozen under the
// options goes on at the new speed when it resumes; any other level takes it as it starts.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"
#include "state/KitchenSpeed.hpp"

namespace tamborly {

class KitchenSpeedToggle : public platform::Component {
public:
    platform::Ref<platform::ui::Label> caption;  // on the button

    void onKitchenSpeedButton(platform::SceneObject& obj);

    // The caption of each choice.
    static const char* captionOf(kitchenSpeed::Speed speed);

    TAMBORLY_METHODS(platform::bindMethod<&KitchenSpeedToggle::onKitchenSpeedButton>("onKitchenSpeedButton"))

protected:
    void onEnable() override;  // each opening shows what is stored
};

}  // namespace tamborly
