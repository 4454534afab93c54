// MainMenuPanel.cpp - the main menu's start-up and buttons.
#include "menus/MainMenuPanel.hpp"

#include "platform/ad_service.hpp"
#include "audio/SoundManager.hpp"
#include "kitchen/GamePlay.hpp"
#include "menus/SelectionScreen.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/engine.hpp"
#include "platform/links.hpp"
#include "platform/log.hpp"
#include "platform/scene_object.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "state/CoinBalance.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly {

namespace {

void push(GameState state) {
    if (auto* navigation = GameNavigationController::Instance()) navigation->PushPanel(state);
}

void inGameButtonSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
}

}  // namespace

void MainMenuPanel::onCreate() {
    if (platform::AdService* ads = platform::AdService::Instance()) ads->initialise();
    GamePlay::gamestart = false;  // the pause key is off until a level starts
    if (auto* restore = restoreButton.get()) restore->setActive(false);
    isAlreadyIn = false;
    if (auto* sound = SoundManager::Instance()) sound->playMusic(sound->menuBGSound);  // back from a kitchen with a tune of its own
    invoke("hoverInSound", hoverInDelay);
    if (auto* label = levelLabel.get()) label->show(platform::text::tr("LEVEL {}").with(SelectionScreen::levelToPlay(engine().store())));
    shownBalance_ = CoinBalance::read(engine().store(), keys::TotalPlayerCoins);
    showBalance();
    showSoundSwitch();
    if (auto* quit = quitButton.get()) quit->setActive(platform::Engine::canQuit());
    for (const auto& popup : {optionsPopup, quitPopup}) {
        if (auto* shown = popup.get()) shown->setActive(false);
    }
}

void MainMenuPanel::update() {
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->moreGamesAvailable) makeMoreGamesLive();
    // The daily bonus and the rewarded video credit coins while their popups cover the menu.
    const int balance = CoinBalance::read(engine().store(), keys::TotalPlayerCoins);
    if (balance == shownBalance_) return;
    shownBalance_ = balance;
    showBalance();
}

void MainMenuPanel::showBalance() {
    if (auto* label = totalEarnedLabel.get()) label->text = CoinBalance::format(shownBalance_);
}

// A button that opens nothing would be a tap without an answer: it shows only with a page.
void MainMenuPanel::makeMoreGamesLive() {
    isAlreadyIn = true;
    platform::SceneObject* button = moreGamesButton.get();
    if (!button || moreGamesPage.empty() || button->activeSelf()) return;
    button->setActive(true);
    if (auto* tween = button->getComponent<platform::ui::ScaleTween>()) tween->setEnabled(true);
}

void MainMenuPanel::hoverInSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayHoverInSound();
}

void MainMenuPanel::OnClickPlay(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayForwardButtonSound();
    push(GameState::SelectionScene);
}

void MainMenuPanel::OnClickMoreGames(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    inGameButtonSound();
    platform::links::open(moreGamesPage);
}

void MainMenuPanel::OnDailyBonus() {
    inGameButtonSound();
    push(GameState::dailyBonus);
}

void MainMenuPanel::OnStoreButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    inGameButtonSound();
    push(GameState::Store);
}

void MainMenuPanel::OnClickFeedBack(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    inGameButtonSound();
    push(GameState::RateUs);
}

// Silences everything or brings it all back; the sound manager stores the choice.
void MainMenuPanel::SoundOnBtnCallBack(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (sound->isSound) {
        sound->PlayMuteSound();
    } else {
        sound->PlayUnMuteSound();
        sound->PlayInGameButtonSound();  // heard only once the sound is back
    }
    showSoundSwitch();
}

void MainMenuPanel::showSoundSwitch() {
    const SoundManager* sound = SoundManager::Instance();
    platform::SceneObject* toggle = musicOn.get();
    auto* widget = toggle ? toggle->getComponent<platform::ui::Widget>() : nullptr;
    if (sound && widget) widget->setPicture(sound->isSound ? soundTextureOn : soundTextureOff);
}

void MainMenuPanel::OnClickOptions(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    inGameButtonSound();
    if (auto* popup = optionsPopup.get()) popup->setActive(true);
}

// The question says whether the progress is in the file now: a quit keeps only what is.
void MainMenuPanel::OnClickQuit(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    inGameButtonSound();
    using platform::text::tr;
    if (auto* message = quitMessage.get()) {
        message->show(engine().store().save() ? tr("Your progress is saved.") : tr("Your progress is not saved yet; trying again"));
    }
    if (auto* popup = quitPopup.get()) popup->setActive(true);
}

// Progress is committed as the engine goes, at the end of this frame.
void MainMenuPanel::onQuitConfirm(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayBackwardButtonSound();
    platform::log::info("the player quit from the main menu");
    engine().requestQuit();
}

void MainMenuPanel::onQuitCancel(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    inGameButtonSound();
    if (auto* popup = quitPopup.get()) popup->setActive(false);
}

}  // namespace tamborly
