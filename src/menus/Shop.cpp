// Shop.cpp - the store's set-up and buttons.
#include "menus/Shop.hpp"

#include "platform/ad_service.hpp"
#include "ads/VideoReward.hpp"
#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/jolt.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"

#include <cmath>
#include <string>

namespace tamborly {

void Shop::onCreate() {
    if (platform::ui::Label* label = totalEarnedLabel.get()) {
        // The total is read once, at creation; update refreshes only the watch button.
        label->text = CoinBalance::format(CoinBalance::read(engine().store(), keys::TotalPlayerCoins));
    }
    object().setWorldPosition({0, 0, 0});
}

namespace {

// "0:42" for 42 s.
std::string minutesAndSeconds(int seconds) {
    // Seconds below ten get a leading zero: 65 gives "1:05".
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace

// Whole seconds, rounded up, until a video can be shown; 0 without a service.
int Shop::secondsUntilNextVideo() {
    const platform::AdService* ads = platform::AdService::Instance();
    // Rounding up keeps the wait at 1 while even 0.2 s are left, so the button never reads as
    // ready too early.
    return ads ? static_cast<int>(std::ceil(ads->fullScreenSpacingLeft())) : 0;
}

void Shop::update() {
    platform::ui::Label* label = watchLabel.get();
    if (!label) return;
    // Worked out anew at each update, so the text turns back to kWatchText by itself once the wait
    // is 0.
    const int wait = secondsUntilNextVideo();
    label->show(wait > 0 ? platform::text::tr("READY IN {}").with(minutesAndSeconds(wait)) : platform::text::tr(kWatchText));
}

void Shop::rewardedVideo(platform::SceneObject& obj) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
    obj.localScale = {1, 1, 1};
    // The same wait that the label shows decides here, so a tap during the countdown never reaches
    // the ad service.
    if (secondsUntilNextVideo() > 0) {
        if (auto* shake = obj.getComponent<platform::ui::Jolt>()) shake->play();
        return;
    }
    if (platform::AdService* ads = platform::AdService::Instance()) ads->showRewardedVideo(rewardOnce(*this));
}

void Shop::CompleteMethod(bool completed, const std::string&) {
    // A video that was broken off pays nothing.
    if (completed) grantVideoReward();
}

void Shop::onCloseButton() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBackwardButtonSound();
    if (GameNavigationController* navigation = GameNavigationController::Instance()) navigation->PopMenu();
}

}  // namespace tamborly
