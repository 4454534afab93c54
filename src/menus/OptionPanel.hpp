// OptionPanel.hpp - the options popup: a MUSIC and a SOUND volume slider (0 to 1), the
// language button and an OK button. MUSIC sets the music's volume alone, SOUND that of every
// effect and voice; the sound manager stores both, and each opening shows what it holds. The
// language button shows the language in use by its own name; a tap goes on to the next one,
// and every text on screen shows in it at once.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

namespace tamborly {

class OptionPanel : public platform::Component {
public:
    platform::Ref<platform::SceneObject> musicHandle;  // carries a slider
    platform::Ref<platform::SceneObject> soundHandle;
    platform::Ref<platform::ui::Label> languageLabel;  // on the language button

    void musicVolume();
    void soundVolume();
    void onOkButton();
    void onLanguageButton(platform::SceneObject& button);

    TAMBORLY_METHODS(platform::bindMethod<&OptionPanel::musicVolume>("musicVolume"),
                     platform::bindMethod<&OptionPanel::soundVolume>("soundVolume"),
                     platform::bindMethod<&OptionPanel::onOkButton>("onOkButton"),
                     platform::bindMethod<&OptionPanel::onLanguageButton>("onLanguageButton"))

protected:
    void onEnable() override;

private:
    void showLanguage();
};

}  // namespace tamborly
