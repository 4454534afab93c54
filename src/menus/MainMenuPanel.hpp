// MainMenuPanel.hpp - the main menu: starts the menu music, turns the pause key off, and
// offers play, more games, daily bonus, store, feedback and a sound on/off toggle (stored,
// and shown as it is whenever the menu is created). It shows
// where the player is: the coin balance (kept up to date under the store's popups) and the
// level that play leads on to. Its options button opens the options popup on every platform;
// its quit button (where a program may end itself, not in a browser) asks QUIT? first.
#pragma once

#include "navigation/BasePanel.hpp"
#include "platform/ref.hpp"
#include "platform/ui/label.hpp"

#include <string>

namespace tamborly {

class MainMenuPanel : public BasePanel {
public:
    platform::Ref<platform::SceneObject> musicOff;  // no operation uses it
    platform::Ref<platform::SceneObject> musicOn;   // the sound toggle: shows whether the game is heard
    std::string soundTextureOn;
    std::string soundTextureOff;
    platform::Ref<platform::SceneObject> moreGamesButton;  // hidden until there is a page to open
    std::string moreGamesPage;  // the link it opens (scene data)
    platform::Ref<platform::SceneObject> restoreButton;  // hidden whenever the panel is created
    platform::Ref<platform::ui::Label> totalEarnedLabel;
    platform::Ref<platform::ui::Label> levelLabel;
    platform::Ref<platform::SceneObject> optionsPopup;  // an options popup of its own, hidden
    platform::Ref<platform::SceneObject> quitButton;    // hidden where the program cannot quit
    platform::Ref<platform::SceneObject> quitPopup;     // the QUIT? question, hidden
    platform::Ref<platform::ui::Label> quitMessage;     // under the question: whether the progress is saved
    bool isAlreadyIn = false;

    static constexpr float hoverInDelay = 1;  // seconds after creation

    void hoverInSound();
    void OnClickPlay(platform::SceneObject& obj);
    void OnClickMoreGames(platform::SceneObject& obj);
    void OnDailyBonus();
    void OnStoreButton(platform::SceneObject& obj);
    void OnClickFeedBack(platform::SceneObject& obj);
    void SoundOnBtnCallBack(platform::SceneObject& obj);
    void OnClickOptions(platform::SceneObject& obj);
    void OnClickQuit(platform::SceneObject& obj);
    void onQuitConfirm(platform::SceneObject& obj);
    void onQuitCancel(platform::SceneObject& obj);

    TAMBORLY_METHODS(platform::bindMethod<&MainMenuPanel::hoverInSound>("hoverInSound"),
                     platform::bindMethod<&MainMenuPanel::OnClickPlay>("OnClickPlay"),
                     platform::bindMethod<&MainMenuPanel::OnClickMoreGames>("OnClickMoreGames"),
                     platform::bindMethod<&MainMenuPanel::OnDailyBonus>("OnDailyBonus"),
                     platform::bindMethod<&MainMenuPanel::OnStoreButton>("OnStoreButton"),
                     platform::bindMethod<&MainMenuPanel::OnClickFeedBack>("OnClickFeedBack"),
                     platform::bindMethod<&MainMenuPanel::SoundOnBtnCallBack>("SoundOnBtnCallBack"),
                     platform::bindMethod<&MainMenuPanel::OnClickOptions>("OnClickOptions"),
                     platform::bindMethod<&MainMenuPanel::OnClickQuit>("OnClickQuit"),
                     platform::bindMethod<&MainMenuPanel::onQuitConfirm>("onQuitConfirm"),
                     platform::bindMethod<&MainMenuPanel::onQuitCancel>("onQuitCancel"))

protected:
    void onCreate() override;
    void update() override;

private:
    void makeMoreGamesLive();
    void showBalance();
    void showSoundSwitch();

    int shownBalance_ = 0;
};

}  // namespace tamborly
