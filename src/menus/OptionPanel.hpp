// OptionPanel.hpp - the options popup: a MUSIC and a SOUND volume slider (0 to 1) and an OK
// button. MUSIC sets the music's volume alone, SOUND that of every effect and voice; the sound
// manager stores both, and each opening shows what it holds.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class OptionPanel : public platform::Component {
public:
    platform::Ref<platform::SceneObject> musicHandle;  // carries a slider
    platform::Ref<platform::SceneObject> soundHandle;

    void musicVolume();
    void soundVolume();
    void onOkButton();

    TAMBORLY_METHODS(platform::bindMethod<&OptionPanel::musicVolume>("musicVolume"),
                     platform::bindMethod<&OptionPanel::soundVolume>("soundVolume"),
                     platform::bindMethod<&OptionPanel::onOkButton>("onOkButton"))

protected:
    void onEnable() override;
};

}  // namespace tamborly
