// OptionPanel.hpp - the options popup: a music and a sound volume slider (0 to 1) driving
// two audio sources, and an OK button. Volumes are not stored; the popup object lives as
// long as the main scene, so the sliders keep their values between openings.
#pragma once

#include "platform/audio/audio_source.hpp"
#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class OptionPanel : public platform::Component {
public:
    platform::Ref<platform::SceneObject> musicHandle;  // carries a slider
    platform::Ref<platform::SceneObject> soundHandle;
    platform::Ref<platform::audio::AudioSource> musicSource;
    platform::Ref<platform::audio::AudioSource> soundSource;

    void musicVolume();
    void soundVolume();
    void onOkButton();

    TAMBORLY_METHODS(platform::bindMethod<&OptionPanel::musicVolume>("musicVolume"),
                     platform::bindMethod<&OptionPanel::soundVolume>("soundVolume"),
                     platform::bindMethod<&OptionPanel::onOkButton>("onOkButton"))
};

}  // namespace tamborly
