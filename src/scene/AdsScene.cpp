// AdsScene.cpp - the house adverts and the three advert cards. Each card's parts are direct
// children of its root, named as LocalAdService::Part says; every root takes all touches.
// Drawing depths: adverts sit above every panel and popup.
#include "scene/AdsScene.hpp"

#include "ads/AdManager.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/back_button.hpp"
#include "platform/ui/tween.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/SceneParts.hpp"

namespace tamborly::scenes {

namespace {

using namespace parts;
using platform::SceneObject;
using Part = LocalAdService::Part;

using namespace depths::ads;

constexpr float kPictureScale = 1.8f;  // house advert pictures are drawn large on the cards

// Each entry gives a headline, a line of text and the name of a picture.
std::vector<LocalAdService::HouseAdvert> houseAdverts() {
    return {
        {"Three stars on every level?", "Play the next level and show them!", "star_filled"},
        {"Hungry customers are waiting", "Pick a level and open the kitchen", "MeatBurger"},
        {"Crispy fries, happy faces", "Upgrade the fries machine", "fries_portion"},
        {"A second pan, twice the patties", "Buy it in the kitchen upgrades", "patty_ready"},
        {"Cold drinks sell themselves", "More cup places in the kitchen upgrades", "cup_drink"},
    };
}

void adBadge(SceneObject& parent, platform::Vec3 at, int depth, platform::Color color) {
    boxed(label(child(parent, "AdBadge", at), tr("Ad"), parts::kSmallestText, depth, color), 110, 36);
}

void buildBanner(SceneObject& root) {
    // The strip is kept by reference so that the touch volume below takes its size from the
    // widget, and the whole banner answers a touch.
    const platform::ui::Widget& strip = picture(root, "ad_banner", kBanner);
    root.addComponent<platform::BoxVolume>().size = {strip.width, strip.height, 0};
    SceneObject& shown = child(root, Part::Picture, {-560, 4, 0});
    shown.localScale = {0.8f, 0.8f, 1};
    picture(shown, "star_filled", kBanner + 1);
    // Title and text start empty, and the picture above starts as a star; the Part names are how
    // they are found and filled later.
    boxed(label(child(root, Part::Title, {-40, 16, 0}), {}, 28, kBanner + 1), 980, 36);
    boxed(label(child(root, Part::Text, {-40, -16, 0}), {}, parts::kSmallestText, kBanner + 1), 980, 32);
    adBadge(root, {582, 12, 0}, kBanner + 1, kInk);
}

// The dark layer, the card and the parts both full-screen adverts share.
void fullScreenCard(SceneObject& root) {
    blocker(root, kFullScreen);
    picture(child(root, "Frame"), "panel_large", kCard);
    adBadge(root, {-350, 212, 0}, kCardText, kInk);
    boxed(label(child(root, Part::Title, {0, 185, 0}), {}, 34, kCardText), 600, 48);
    // The scale sits on the child object, where the video card's bounce later animates it.
    SceneObject& shown = child(root, Part::Picture, {0, 45, 0});
    shown.localScale = {kPictureScale, kPictureScale, 1};
    picture(shown, "star_filled", kCardContent);
    boxed(label(child(root, Part::Text, {0, -80, 0}), {}, 30, kCardText), 700, 44);
}

void buildInterstitial(SceneObject& root) {
    fullScreenCard(root);
    // Its click is wired by the service; it appears once the advert may be closed.
    SceneObject& close = button(root, Part::CloseButton, {360, 230, 0}, "button_close", kCardContent, {root, "CloseAdvert"}, 0.6f);
    close.addComponent<platform::ui::BackButton>();
    // While inactive its volume is skipped by TouchRouter::topmostAt, so a touch in that corner
    // lands on the card's root instead.
    close.setActive(false);
}

void buildVideo(SceneObject& root) {
    fullScreenCard(root);
    // Needs fullScreenCard() to have run first: it makes the Picture child that is dereferenced
    // here.
    SceneObject& shown = *root.findChild(Part::Picture);
    auto& bounce = shown.addComponent<platform::ui::ScaleTween>();
    // Starts from the picture's resting scale, so the bounce begins without a jump. It grows from
    // 1.8 to 2.07 in 0.6 seconds and shrinks back in the same time.
    bounce.from = {kPictureScale, kPictureScale, 1};
    bounce.to = {kPictureScale * 1.15f, kPictureScale * 1.15f, 1};
    bounce.duration = 0.6f;
    bounce.style = platform::ui::TweenStyle::PingPong;
    // Unscaled, so the picture keeps moving even when scaled time stands still.
    bounce.clock = platform::ui::TweenClock::Unscaled;
    bounce.curve = platform::ui::TweenCurve::EaseInOut;
    // Rotation and scale are separate properties, so the two tweens run side by side on one
    // object. Full cycles of 2.2 and 1.2 seconds line up only every 13.2 seconds, which keeps the
    // motion from looking mechanical.
    auto& sway = shown.addComponent<platform::ui::RotationTween>();
    sway.from = -8;
    sway.to = 8;
    sway.duration = 1.1f;
    sway.style = platform::ui::TweenStyle::PingPong;
    sway.clock = platform::ui::TweenClock::Unscaled;
    sway.curve = platform::ui::TweenCurve::EaseInOut;

    picture(child(root, "ProgressFrame", {-60, -135, 0}), "coin_bar_frame", kCardContent);
    // A widget's fill amount is 1 by default, so without the 0 the bar would start full. It shares
    // the frame's position and is told apart from it by depth alone.
    picture(child(root, Part::Progress, {-60, -135, 0}), "coin_bar_fill", kCardText).setFillAmount(0);
    SceneObject& countdown = child(root, "CountdownPlate", {220, -135, 0});
    picture(countdown, "label_plate", kCardContent, 0.6f);
    // A child of the root rather than of the plate, since the card's parts must be direct children
    // of the root. "15" is only the starting text.
    label(child(root, Part::Countdown, {220, -133, 0}), verbatim("15"), 30, kCardText, kLight);
    boxed(label(child(root, "Hint", {-110, -195, 0}), tr("Watch to the end for your reward"), parts::kSmallestText, kCardText), 440, 66);
    // Unlike the interstitial's close button, this one is left active from the start. Both send
    // CloseAdvert to the root.
    wideButton(root, Part::SkipButton, {265, -195, 0}, "button_wide_orange", tr("SKIP"), kCardContent, {root, "CloseAdvert"}, 0.85f)  // room for the longest language's word
        .addComponent<platform::ui::BackButton>();
}

}  // namespace

LocalAdService& buildAds(platform::Engine& engine, std::uint32_t seed) {
    SceneObject& holder = engine.createObject("AdService");
    holder.tag = "AdService";
    LocalAdService& service = holder.addComponent<LocalAdService>();
    service.seed = seed;
    service.adverts = houseAdverts();
    // Each card is given as a root name and a builder function, so no card object is created here.
    // A builder gets nothing but the root, and must make all its parts from that.
    service.bannerCard = {"AdBanner", buildBanner};
    service.interstitialCard = {"AdInterstitial", buildInterstitial};
    service.videoCard = {"AdRewardedVideo", buildVideo};
    engine.createObject("AdManager").addComponent<AdManager>();
    return service;
}

Player& buildPlayer(GameManager& manager) {
    // Made a child of the manager's object, so it shares that object's place in the hierarchy and
    // is switched off along with it.
    SceneObject& holder = manager.engine().createObject("Player", &manager.object());
    Player& player = holder.addComponent<Player>();
    // The manager's link is set before returning, so the caller gets a player its manager already
    // knows.
    manager.player = &player;
    return player;
}

}  // namespace tamborly::scenes
