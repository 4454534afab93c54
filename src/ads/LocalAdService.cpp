// LocalAdService.cpp - showing, timing and closing the house adverts, and reporting back.
#include "ads/LocalAdService.hpp"

#include "navigation/GameNavigationController.hpp"
#include "platform/log.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"
#include "state/StoredRange.hpp"

#include <algorithm>
#include <cmath>

namespace tamborly {

namespace {

using platform::SceneObject;

// Runs house adverts as a small state machine over the engine's frames. A show request is either
// refused or opens a card, with at most one full-screen card at a time. The per-frame update ages
// that card and closes it when its time or a button says so. Refused or closed, the outcome goes
// into one queue that the update empties, so callers hear back the same way in both cases.
// Initialisation has to come first, as until then every advert is refused.
constexpr const char* kTag = "AdService";

// Gives nullptr both when the child is absent and when it lacks the component, so callers can try
// a part that only some cards have.
template <typename T>
T* part(const SceneObject& card, const char* name) {
    const SceneObject* found = card.findChild(name);
    return found ? found->getComponent<T>() : nullptr;
}

void setText(const SceneObject& card, const char* name, platform::text::Phrase text) {
    if (auto* label = part<platform::ui::Label>(card, name)) label->show(std::move(text));
}

}  // namespace

// The count includes this object, so a lone service sees 1. A second copy leaves before install(),
// and the first one stays installed.
void LocalAdService::onCreate() {
    if (engine().countWithTag(kTag) > 1) {
        engine().destroy(object());  // a second copy brought in by a scene
        return;
    }
    object().surviveSceneLoads();
    random_.seed(seed);
    SceneObject& canvas = engine().createObject("AdCanvas", &object());
    canvas.localScale = platform::ui::uiRootScale();
    canvas_ = canvas;
    install(this);
}

// A duplicate that destroyed itself was never installed, so the check keeps its end from
// uninstalling the live service.
void LocalAdService::onDestroy() {
    if (Instance() == this) install(nullptr);
}

double LocalAdService::now() const { return engine().time().unscaledTime; }

// During play: the kitchen is on top with nothing over it, and its level has not ended.
bool LocalAdService::duringPlay() const {
    const GameNavigationController* navigation = GameNavigationController::Instance();
    if (!navigation || navigation->NavigationStackPeek() != GameState::GamePlay) return false;
    // With the kitchen on top but no manager found, the answer is still "playing", which holds
    // adverts back.
    const GameManager* manager = engine().findComponent<GameManager>();
    return !manager || !manager->gameOver;
}

// The first matching reason wins and is what the log shows. Callers test only for nullptr.
const char* LocalAdService::refusal() const {
    if (!initialised_) return "the service is not initialised";
    if (fullScreen_) return "another advert is showing";
    if (duringPlay()) return "a level is being played";
    if (fullScreenSpacingLeft() > 0) return "the last one closed less than 60 s ago";
    return nullptr;
}

// Zero before any advert has closed. After a close at 100 s, the time 130 s gives 30 left, and
// from 160 s on the result stays 0.
double LocalAdService::fullScreenSpacingLeft() const {
    if (!lastClosedAt_) return 0;
    return std::max(0.0, kFullScreenSpacingSeconds - (now() - *lastClosedAt_));
}

void LocalAdService::initialise() {
    // A repeated call must not count another session, since a second pass would read 1 and end the
    // first session's free level ends.
    if (initialised_) return;
    initialised_ = true;
    platform::SettingsStore& store = engine().store();
    const int before = storedInRange(store, keys::SessionsPlayed, 0, 1'000'000);
    firstSession_ = before == 0;
    store.setInt(keys::SessionsPlayed, before + 1);
    platform::log::info("ads: service initialised (house adverts, no network)");
}

const LocalAdService::HouseAdvert* LocalAdService::drawAdvert() {
    if (adverts.empty()) {
        platform::log::errorOnce("ads:no-adverts", "ads: the scene data holds no house adverts; cards are shown empty");
        return nullptr;
    }
    // The draw is used directly as an index, so it relies on range() leaving out its upper bound.
    return &adverts[static_cast<std::size_t>(random_.range(0, static_cast<int>(adverts.size())))];
}

// With no advert to draw, the card keeps its template's own texts and picture, but its buttons are
// still wired.
SceneObject& LocalAdService::showCard(const platform::Template& card) {
    SceneObject& shown = platform::ui::addChild(*canvas_, card);
    if (const HouseAdvert* advert = drawAdvert()) {
        setText(shown, Part::Title, platform::text::tr(advert->title));
        setText(shown, Part::Text, platform::text::tr(advert->text));
        if (auto* picture = part<platform::ui::Widget>(shown, Part::Picture)) picture->setPicture(advert->pictureName);
    }
    // Either button may be missing from a card. The handler is found by name, so the string must
    // match the one bound in the header.
    for (const char* closing : {Part::CloseButton, Part::SkipButton}) {
        if (auto* touch = part<platform::ui::TouchEvents>(shown, closing)) touch->clickHandler = {object(), "CloseAdvert"};
    }
    return shown;
}

void LocalAdService::showBanner(platform::AdPosition position, platform::BannerType) {
    if (!initialised_) {
        platform::log::info("ads: banner not shown: the service is not initialised");
        return;
    }
    // A second call reuses the strip already up and only moves it.
    if (!banner_) banner_ = showCard(bannerCard);
    SceneObject& banner = *banner_;
    const auto* strip = banner.getComponent<platform::ui::Widget>();
    // Positions count from the canvas centre, so half the strip's height is taken off to keep it
    // inside the edge: a strip 100 high sits 50 in from it.
    const float fromCentre = platform::ui::kCanvasHeight / 2 - (strip ? strip->height / 2 : 0);
    banner.localPosition = {0, position == platform::AdPosition::Top ? fromCentre : -fromCentre, 0};
    banner.setActive(!duringPlay());
}

void LocalAdService::hideBanner() {
    if (SceneObject* banner = banner_.get()) engine().destroy(*banner);
    banner_ = nullptr;
}

// Counts the level end whatever is decided, so the first session's free ends are ends played.
const char* LocalAdService::levelEndRefusal(platform::AdBreak at) {
    if (at == platform::AdBreak::Other) return nullptr;
    const GameManager* manager = engine().findComponent<GameManager>();
    const int level = manager ? manager->currentLevel : 0;
    // Must be worked out before lastEndedLevel_ is overwritten below, or every level end would
    // look like a retry. Level 0 means no manager was found and never matches.
    const bool again = at == platform::AdBreak::LevelRetry || (level > 0 && level == lastEndedLevel_);
    ++levelEndsSeen_;
    lastEndedLevel_ = level;
    // The end was counted just above, so ends 1, 2 and 3 are refused and the fourth goes on to the
    // other rules.
    if (firstSession_ && levelEndsSeen_ <= kFreeLevelEndsInFirstSession) return "one of the first level ends of a first session";
    if (manager && !manager->levelWin) return "the level was lost";
    if (again) return "the player is retrying a level";
    // Before the session's first interstitial no amount of play is required.
    if (interstitialShown_ && playSinceInterstitial_ < kPlaySecondsBetweenInterstitials) return "less than three minutes of play since the last one";
    return nullptr;
}

void LocalAdService::showInterstitial(ClosedCallback onClosed, platform::AdBreak at) {
    // Asked before refusal(), so the level end is counted even when the spacing or another advert
    // would refuse anyway.
    const char* capped = levelEndRefusal(at);
    if (const char* why = capped ? capped : refusal()) {
        platform::log::info("ads: interstitial not shown: {}", why);
        // A refused request still reports closed, so a caller waiting to move on is not left
        // hanging.
        if (onClosed) deliveries_.push_back(std::move(onClosed));
        return;
    }
    openFullScreen(Kind::Interstitial, interstitialCard, {}, std::move(onClosed));
}

void LocalAdService::showRewardedVideo(RewardCallback onFinished) {
    if (const char* why = refusal()) {
        platform::log::info("ads: rewarded video not shown: {}", why);
        deliveries_.push_back([onFinished = std::move(onFinished)] {
            if (onFinished) onFinished(false, kAdvertiser);
        });
        return;
    }
    openFullScreen(Kind::Video, videoCard, std::move(onFinished), {});
}

void LocalAdService::openFullScreen(Kind kind, const platform::Template& card, RewardCallback onFinished, ClosedCallback onClosed) {
    SceneObject& shown = showCard(card);
    fullScreen_ = FullScreen{kind, shown, now(), std::move(onFinished), std::move(onClosed)};
    platform::log::info("ads: {} shown", kind == Kind::Video ? "rewarded video" : "interstitial");
    // Run once now so a video card opens with its countdown at 15 and an empty bar instead of the
    // template's values.
    advanceFullScreen();
}

void LocalAdService::update() {
    const bool playing = duringPlay();
    // A time scale of 0 is a pause and adds nothing, though the unscaled clock keeps running.
    if (playing && engine().time().timeScale > 0) playSinceInterstitial_ += engine().time().unscaledDeltaTime;
    if (SceneObject* banner = banner_.get()) banner->setActive(!playing);
    // Advancing before delivering lets a video that ends in this frame report in the same update.
    advanceFullScreen();
    deliver();
}

void LocalAdService::advanceFullScreen() {
    if (!fullScreen_) return;
    SceneObject* card = fullScreen_->card.get();
    if (!card) {
        // Without this, fullScreen_ would stay set and block every later full-screen advert. A
        // video lost this way counts as unwatched.
        close(false);  // taken away from under us
        return;
    }
    const double elapsed = now() - fullScreen_->shownAt;
    if (fullScreen_->kind == Kind::Interstitial) {
        if (SceneObject* closeButton = card->findChild(Part::CloseButton); closeButton && elapsed >= kInterstitialClosableAfterSeconds) {
            closeButton->setActive(true);
        }
        // An interstitial never closes by itself; it waits for its button.
        return;
    }
    if (elapsed >= kVideoSeconds) {
        close(true);
        return;
    }
    // Rounded up: 0.2 s in, 14.8 left shows 15, and the last half second shows 1. Zero never
    // appears, as the video has closed by then.
    setText(*card, Part::Countdown, platform::text::verbatim(std::to_string(static_cast<int>(std::ceil(kVideoSeconds - elapsed)))));
    if (auto* progress = part<platform::ui::Widget>(*card, Part::Progress)) progress->setFillAmount(static_cast<float>(elapsed / kVideoSeconds));
}

// A video can be skipped at any moment, without reward. For an interstitial the two-second rule is
// checked again here, not left to the button's visibility. A second click finds nothing open and
// does nothing.
void LocalAdService::CloseAdvert() {
    if (!fullScreen_) return;
    const bool closable = fullScreen_->kind == Kind::Video || now() - fullScreen_->shownAt >= kInterstitialClosableAfterSeconds;
    if (closable) close(false);
}

// Needs an open advert. The state is moved out and cleared first, and the spacing starts from here
// for both kinds, skipped videos included.
void LocalAdService::close(bool watched) {
    FullScreen shown = std::move(*fullScreen_);
    fullScreen_.reset();
    lastClosedAt_ = now();
    if (SceneObject* card = shown.card.get()) {
        card->setActive(false);
        engine().destroy(*card);
    }
    if (shown.kind == Kind::Interstitial) {
        interstitialShown_ = true;
        // Only an interstitial restarts the play count; a video leaves it running.
        playSinceInterstitial_ = 0;
        platform::log::info("ads: interstitial closed");
        if (shown.onClosed) deliveries_.push_back(std::move(shown.onClosed));
        return;
    }
    platform::log::info("ads: rewarded video closed, {}", watched ? "watched to the end" : "skipped");
    deliveries_.push_back([onFinished = std::move(shown.onFinished), watched] {
        if (onFinished) onFinished(watched, kAdvertiser);
    });
}

// Callbacks run here, in the frame's updates on the main thread, never inside a show call.
void LocalAdService::deliver() {
    std::vector<std::function<void()>> due;
    // A callback may ask for another advert and so add to deliveries_. Swapping the list out first
    // keeps this loop's iterators valid and leaves the new entry for the next update.
    due.swap(deliveries_);
    for (auto& callback : due) callback();
}

}  // namespace tamborly
