// AdManager.cpp - the calls into the ad service.
#include "ads/AdManager.hpp"

#include "platform/ad_service.hpp"
#include "ads/VideoReward.hpp"

namespace tamborly {

// With no service installed the pointer is null and the request is silently dropped; the other
// calls here do the same.
void AdManager::Show_Banner() {
    if (platform::AdService* ads = platform::AdService::Instance()) ads->showBanner(platform::AdPosition::Top, platform::BannerType::Smart);
}

void AdManager::Hide_Banner() {
    if (platform::AdService* ads = platform::AdService::Instance()) ads->hideBanner();
}

void AdManager::Interstial_Show() {
    if (platform::AdService* ads = platform::AdService::Instance()) ads->showInterstitial();
}

void AdManager::Rewarded_Show() {
    if (platform::AdService* ads = platform::AdService::Instance()) ads->showRewardedVideo(rewardOnce(*this));
}

// Pays out only when told the video was completed; a skipped or refused one changes nothing. The
// advertiser's name is ignored.
void AdManager::CompleteMethod(bool completed, const std::string&) {
    if (completed) grantVideoReward();
}

}  // namespace tamborly
