// LocalAdService.hpp - the game's own advertising service: no network, adverts of the game's
// own (a banner strip, an interstitial card, a rewarded video card) drawn as scene objects
// from the card templates of the scene data. It keeps the players' goodwill: no advert
// while a level is being played, and at least kFullScreenSpacingSeconds between one
// full-screen advert closing and the next one opening.
//
// Interstitials cap themselves further, as a fair network's frequency cap does (the game asks
// at every level's results and leaves the deciding here). At a level's end an interstitial is
// shown only when all of these hold:
//  - it is not one of the first kFreeLevelEndsInFirstSession level ends of the player's first
//    session (the first run of the game on this store: "SessionsPlayed" was 0);
//  - the level just ended was won (none right after a loss);
//  - it is no retry: the player is not starting the same level again, and the level just ended
//    is not the one that ended before it;
//  - at least kPlaySecondsBetweenInterstitials of play (a level running, not paused) have
//    passed since the last interstitial closed.
// A rewarded video is the player's own choice and keeps only the spacing. All timing is the engine's unscaled
// clock (adverts run in menus, whatever the time scale); the house advert shown is drawn from
// a generator of its own, so one seed gives one run. Lives on the object tagged "AdService",
// which survives scene loads; a second copy destroys itself.
#pragma once

#include "platform/ad_service.hpp"
#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/random.hpp"
#include "platform/ref.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tamborly {

class LocalAdService : public platform::Component, public platform::AdService {
public:
    static constexpr double kFullScreenSpacingSeconds = 60;  // unscaled, from a close to the next opening
    static constexpr int kFreeLevelEndsInFirstSession = 3;
    static constexpr double kPlaySecondsBetweenInterstitials = 180;  // unscaled seconds of a level running
    static constexpr double kInterstitialClosableAfterSeconds = 2;
    static constexpr double kVideoSeconds = 15;
    static constexpr const char* kAdvertiser = "Tamborly";

    // The names of a card's parts, direct children of its root. Every card root carries a
    // widget and a box volume that swallows touches meant for what lies below.
    struct Part {
        static constexpr const char* Title = "Title";              // label
        static constexpr const char* Text = "Text";                // label
        static constexpr const char* Picture = "Picture";          // widget
        static constexpr const char* Countdown = "Countdown";      // label (video): whole seconds left
        static constexpr const char* Progress = "Progress";        // widget (video): fill = share played
        static constexpr const char* CloseButton = "CloseButton";  // interstitial: shown once closable
        static constexpr const char* SkipButton = "SkipButton";    // video: closes it unwatched
    };

    struct HouseAdvert {  // texts of the catalogue, in English
        std::string title;
        std::string text;
        std::string pictureName;
    };

    // Scene data.
    std::vector<HouseAdvert> adverts;
    platform::Template bannerCard;
    platform::Template interstitialCard;
    platform::Template videoCard;
    std::uint32_t seed = 0;

    void initialise() override;
    void showBanner(platform::AdPosition position, platform::BannerType type) override;
    void hideBanner() override;
    void showInterstitial(ClosedCallback onClosed = {}, platform::AdBreak at = platform::AdBreak::Other) override;
    void showRewardedVideo(RewardCallback onFinished) override;
    double fullScreenSpacingLeft() const override;

    bool initialised() const { return initialised_; }
    // Whether a full-screen advert asked for now would be shown (level ends aside).
    bool mayShowFullScreen() const { return refusal() == nullptr; }
    bool firstSession() const { return firstSession_; }
    double playSecondsSinceInterstitial() const { return playSinceInterstitial_; }
    // The card on screen now, or nullptr.
    platform::SceneObject* fullScreenCard() const { return fullScreen_ ? fullScreen_->card.get() : nullptr; }
    platform::SceneObject* bannerCardShown() const { return banner_.get(); }

    // Bound to the cards' close and skip buttons: closes the full-screen advert unwatched.
    void CloseAdvert();

    TAMBORLY_METHODS(platform::bindMethod<&LocalAdService::CloseAdvert>("CloseAdvert"))

protected:
    void onCreate() override;
    void update() override;
    void onDestroy() override;

private:
    enum class Kind : unsigned char { Interstitial, Video };
    struct FullScreen {
        Kind kind;
        platform::Ref<platform::SceneObject> card;
        double shownAt;
        RewardCallback onFinished;  // video
        ClosedCallback onClosed;    // interstitial
    };

    double now() const;
    bool duringPlay() const;
    const char* refusal() const;  // why a full-screen advert would not be shown now; nullptr: it would
    const char* levelEndRefusal(platform::AdBreak at);  // the cap at a level's end; counts the end
    const HouseAdvert* drawAdvert();
    platform::SceneObject& showCard(const platform::Template& card);
    void openFullScreen(Kind kind, const platform::Template& card, RewardCallback onFinished, ClosedCallback onClosed);
    void advanceFullScreen();
    void close(bool watched);
    void deliver();

    bool initialised_ = false;
    platform::Random random_;
    platform::Ref<platform::SceneObject> canvas_;
    platform::Ref<platform::SceneObject> banner_;
    std::optional<FullScreen> fullScreen_;
    std::optional<double> lastClosedAt_;
    bool firstSession_ = false;
    int levelEndsSeen_ = 0;                // this session
    int lastEndedLevel_ = 0;               // 0: none yet
    double playSinceInterstitial_ = 0;     // unscaled seconds of play since the last interstitial closed
    bool interstitialShown_ = false;       // in this session
    std::vector<std::function<void()>> deliveries_;  // callbacks due in the next update
};

}  // namespace tamborly
