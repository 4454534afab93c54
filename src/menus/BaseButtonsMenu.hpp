// BaseButtonsMenu.hpp - the in-game button strip: the menu button slides the home, replay
// and sound buttons out and back in; the sound button flips GameManager.isSoundPaused. What
// home and replay lead to is wired to those buttons by the scene; here they only animate.
#pragma once

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace tamborly {

class BaseButtonsMenu : public platform::Component {
public:
    bool isMenuExpanded = false;
    bool isEnable = true;  // false while the menu button ignores presses (a slide is running)
    bool isNextButtonVisible = false;
    bool isBackButtonVisible = false;
    platform::Ref<platform::SceneObject> MenuButton;    // scale tween
    platform::Ref<platform::SceneObject> HomeButton;    // position tween (slide out), scale tween (press)
    platform::Ref<platform::SceneObject> ReplayButton;  // same
    platform::Ref<platform::SceneObject> SoundButton;   // same, and a widget and a button with looks
    platform::Ref<platform::SceneObject> backButton;    // optional
    platform::Ref<platform::SceneObject> nextButton;    // optional

    static constexpr const char* muteLook = "button_mute";
    static constexpr const char* soundLook = "button_sound";

    void OnMenuButtonClicked();
    void OnHomeButtonClicked();
    void OnReplayButtonClicked();
    void OnSoundButtonClicked();
    void toogleEnable();  // flips whether the menu button takes presses (a slide has ended)
    void showNextButton();
    void runScaleTween(platform::SceneObject* parent);

    TAMBORLY_METHODS(platform::bindMethod<&BaseButtonsMenu::OnMenuButtonClicked>("OnMenuButtonClicked"),
                     platform::bindMethod<&BaseButtonsMenu::OnHomeButtonClicked>("OnHomeButtonClicked"),
                     platform::bindMethod<&BaseButtonsMenu::OnReplayButtonClicked>("OnReplayButtonClicked"),
                     platform::bindMethod<&BaseButtonsMenu::OnSoundButtonClicked>("OnSoundButtonClicked"),
                     platform::bindMethod<&BaseButtonsMenu::toogleEnable>("toogleEnable"),
                     platform::bindMethod<&BaseButtonsMenu::showNextButton>("showNextButton"))

protected:
    void onCreate() override;
    void onDisable() override;

private:
    void hideOptionalButtons();
    void slide(bool out);
    void showSoundLook(const char* look);
};

}  // namespace tamborly
