// AdManager.cpp - the calls into the ad service.
#include "ads/AdManager.hpp"

#include "ads/AdService.hpp"
#include "ads/VideoReward.hpp"

namespace tamborly {

void AdManager::Show_Banner() {
    if (AdService* ads = AdService::Instance()) ads->showBanner(AdPosition::Top, BannerType::Smart);
}

void AdManager::Hide_Banner() {
    if (AdService* ads = AdService::Instance()) ads->hideBanner();
}

void AdManager::Interstial_Show() {
    if (AdService* ads = AdService::Instance()) ads->showInterstitial();
}

void AdManager::Rewarded_Show() {
    if (AdService* ads = AdService::Instance()) ads->showRewardedVideo(rewardOnce(*this));
}

void AdManager::CompleteMethod(bool completed, const std::string&) {
    if (completed) grantVideoReward();
}

}  // namespace tamborly
