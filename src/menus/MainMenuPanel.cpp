// MainMenuPanel.cpp - the main menu's start-up and buttons.
#include "menus/MainMenuPanel.hpp"

#include "platform/ad_service.hpp"
#include "audio/SoundManager.hpp"
#include "kitchen/GamePlay.hpp"
#include "menus/SelectionScreen.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/links.hpp"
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
    if (auto* sound = SoundManager::Instance()) sound->PlayMenuBackgroundSound();
    invoke("hoverInSound", hoverInDelay);
    if (auto* label = levelLabel.get()) label->text = "LEVEL " + std::to_string(SelectionScreen::levelToPlay(engine().store()));
    shownBalance_ = CoinBalance::read(engine().store(), keys::TotalPlayerCoins);
    showBalance();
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

// The volume is not stored, and the picture changes only here: a new main menu shows the
// toggle's scene picture whatever the volume.
void MainMenuPanel::SoundOnBtnCallBack(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    inGameButtonSound();
    auto& device = platform::audio::AudioDevice::current();
    const bool muting = device.listenerVolume() != 0;
    device.setListenerVolume(muting ? 0.0f : 1.0f);
    if (auto* toggle = musicOn.get()) {
        if (auto* widget = toggle->getComponent<platform::ui::Widget>()) widget->setPicture(muting ? soundTextureOff : soundTextureOn);
    }
}

}  // namespace tamborly
