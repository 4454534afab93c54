// ad_service.hpp - what the game asks of an advertising service: the one interface a network's
// library would implement on a phone. The game only asks; the service decides whether an
// advert is shown (a refused rewarded video reports "not completed"). Every call and every
// callback runs on the main thread.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdPosition : unsigned char { Top, Bottom };
enum class BannerType : unsigned char { Smart };  // full screen width, height chosen by the service
// Where a full-screen advert is asked for, so the service can pace itself: on the way out of a
// level's results, the same with the player starting that level again, or anywhere else.
enum class AdBreak : unsigned char { Other, LevelEnd, LevelRetry };

class AdService {
public:
    // completed: the video played to the end; advertiser: who showed it.
    using RewardCallback = std::function<void(bool completed, const std::string& advertiser)>;
    using ClosedCallback = std::function<void()>;

    virtual ~AdService() = default;

    // Prepares the service; every call after the first does nothing.
    virtual void initialise() = 0;
    virtual void showBanner(AdPosition position, BannerType type) = 0;
    virtual void hideBanner() = 0;
    // A full-screen advert; `onClosed` (may be empty) once it is gone or was not shown.
    virtual void showInterstitial(ClosedCallback onClosed = {}, AdBreak at = AdBreak::Other) = 0;
    // `onFinished` later, once the video has closed or was refused.
    virtual void showRewardedVideo(RewardCallback onFinished) = 0;
    // Seconds of real time until the spacing between full-screen adverts lets the next one
    // open; 0 when it would now.
    virtual double fullScreenSpacingLeft() const = 0;

    // The installed service, or nullptr: the game then shows no adverts.
    static AdService* Instance();
    static void install(AdService* service);  // nullptr: none
};

}  // namespace platform
