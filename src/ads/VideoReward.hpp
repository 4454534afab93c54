// VideoReward.hpp - the reward of a rewarded video watched to the end, shared by the store and
// the ad manager: 500 more coins in the stored balance, then the panel on top is closed and
// the congratulation popup shown. A network may report one video twice, or late; the
// callback made here credits each video once.
#pragma once

#include "platform/ad_service.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/ref.hpp"

#include <memory>

namespace tamborly {

inline constexpr int kVideoRewardCoins = 500;

// The level complete sound, 500 coins added to the stored balance, the store written to disk.
void creditVideoReward();
// creditVideoReward, then the panel on top closed and the congratulation popup shown.
void grantVideoReward();

// The completion callback of one video asked for by `receiver` (a Shop or an AdManager). Its
// first report of a completed video goes to receiver.CompleteMethod while the receiver lives
// and the screen it asked from is still on top; a completed report arriving after that credits
// the coins only (the screens have moved on); every later report of that video is dropped.
template <typename Receiver>
platform::AdService::RewardCallback rewardOnce(Receiver& receiver) {
    const GameNavigationController* navigation = GameNavigationController::Instance();
    const GameState askedFrom = navigation ? navigation->NavigationStackPeek() : GameState::MainMenu;
    auto credited = std::make_shared<bool>(false);
    return [target = platform::Ref<Receiver>(receiver), askedFrom, credited](bool completed, const std::string& advertiser) {
        if (!completed || *credited) return;
        *credited = true;
        const GameNavigationController* now = GameNavigationController::Instance();
        Receiver* asker = target.get();
        if (asker && now && now->NavigationStackPeek() == askedFrom) {
            asker->CompleteMethod(completed, advertiser);
        } else {
            creditVideoReward();
        }
    };
}

}  // namespace tamborly
