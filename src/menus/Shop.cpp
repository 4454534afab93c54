// Shop.cpp - the store's set-up and buttons.
#include "menus/Shop.hpp"

#include "platform/ad_service.hpp"
#include "ads/VideoReward.hpp"
#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/settings_store.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly {

void Shop::onCreate() {
    if (platform::ui::Label* label = totalEarnedLabel.get()) {
        label->text = CoinBalance::format(CoinBalance::read(engine().store(), keys::TotalPlayerCoins));
    }
    object().setWorldPosition({0, 0, 0});
}

void Shop::rewardedVideo(platform::SceneObject& obj) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
    obj.localScale = {1, 1, 1};
    if (platform::AdService* ads = platform::AdService::Instance()) ads->showRewardedVideo(rewardOnce(*this));
}

void Shop::CompleteMethod(bool completed, const std::string&) {
    if (completed) grantVideoReward();
}

void Shop::onCloseButton() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
    if (GameNavigationController* navigation = GameNavigationController::Instance()) navigation->PopMenu();
}

}  // namespace tamborly
