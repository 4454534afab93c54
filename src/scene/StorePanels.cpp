// StorePanels.cpp - the store, the congratulation popup, rate-us and the daily bonus panel.
// Drawing depths: popups sit above every full panel (kPopup and up).
#include "scene/StorePanels.hpp"

#include "menus/PopupSound.hpp"
#include "menus/RateScript.hpp"
#include "menus/Shop.hpp"
#include "menus/StoreCongratzPopup.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/back_button.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/tween.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/SceneParts.hpp"

namespace tamborly::scenes {

namespace {

using namespace parts;
using platform::SceneObject;

using namespace depths::store;

// The frame of a popup with its title ribbon; returns the frame, which holds the contents.
SceneObject& framed(SceneObject& root, const char* framePicture, platform::text::Phrase title) {
    // The dark layer's widget and touch box sit on the root itself, so the frame's picture needs a
    // child object of its own.
    blocker(root, kPopup);
    SceneObject& frame = child(root, "Frame");
    const platform::ui::Widget& panel = picture(frame, framePicture, kFrame);
    // Measured from the frame's centre, so the ribbon follows the height of the picture: a frame
    // 400 px high puts it at y 190, its centre 10 px below the top edge.
    SceneObject& ribbon = child(frame, "Ribbon", {0, panel.height / 2 - 10, 0});
    picture(ribbon, "ribbon", kContent);
    boxed(label(child(ribbon, "Title", {0, 6, 0}), std::move(title), 40, kText, kLight), 340, 60);  // the ribbon's face
    return frame;
}

// The click handlers name their target as text, which the compiler does not check: "rewardedVideo"
// and "onCloseButton" have to match what the root's components answer to, so a rename there needs
// the same change here.
void buildStore(SceneObject& root) {
    Shop& shop = root.addComponent<Shop>();
    root.addComponent<PopupSound>();
    SceneObject& frame = framed(root, "panel_large", tr("STORE"));
    SceneObject& total = child(frame, "CoinTotal", {0, 140, 0});
    picture(total, "counter_plate", kContent);
    // Starts with an empty text; Shop is given the label so that it can show the total.
    shop.totalEarnedLabel = boxed(label(child(total, "Label", {22, 2, 0}), {}, 36, kText, kLight), 150, 56);
    picture(child(frame, "Coins", {0, 30, 0}), "coins_tip", kContent, 1.2f);
    // The amount is written into the sentence here, while the congratulation and daily bonus
    // panels pass 500 as a value. A different reward means changing all three.
    boxed(label(child(frame, "Offer", {0, -60, 0}), tr("Watch a video to the end: 500 coins!"), 32, kText), 720, 84);
    SceneObject& watch = wideButton(frame, "WatchButton", {0, -165, 0}, "button_wide_green", tr(Shop::kWatchText), kContent, {root, "rewardedVideo"});
    // wideButton returns the button, not its text, so the label is fetched by the name "Label"
    // that wideButton gives that child. Renaming the child there would break this lookup.
    shop.watchLabel = watch.findChild("Label")->getComponent<platform::ui::Label>();
    parts::refusalShake(watch);
    // BackButton goes on the choice that leaves the popup: the close button here, NOT NOW in the
    // rate-us panel, OK in the daily bonus.
    button(frame, "CloseButton", {370, 240, 0}, "button_close", kContent, {root, "onCloseButton"}, 0.75f).addComponent<platform::ui::BackButton>();
}

// This popup gets no button. The fade from opaque to clear is prepared here but switched off, or
// the popup would start to vanish as soon as it appeared.
void buildStoreCongratulations(SceneObject& root) {
    root.addComponent<StoreCongratzPopup>();
    auto& fade = root.addComponent<platform::ui::AlphaTween>();
    fade.from = 1;
    fade.to = 0;
    fade.duration = StoreCongratzPopup::kFadeSeconds;
    // Real time, so the fade also runs while the game's time scale is 0.
    fade.clock = platform::ui::TweenClock::Unscaled;
    fade.setEnabled(false);  // played by HidePopup
    SceneObject& frame = framed(root, "panel_small", tr("WELL DONE!"));
    picture(child(frame, "Coins", {0, 30, 0}), "coins_tip", kContent, 1.2f);
    boxed(label(child(frame, "Reward", {0, -80, 0}), tr("+{} coins").with(500), 44, kText), 480, 60);
}

void buildRateUs(SceneObject& root) {
    RateScript& rate = root.addComponent<RateScript>();
    root.addComponent<PopupSound>();
    // The same two picture names are used for the first look of the stars in the loop below;
    // change them together.
    rate.emptyStar = "star_empty";
    rate.fullStar = "star_filled";
    rate.feedbackAddress = "feedback@tamborly.org";
    SceneObject& frame = framed(root, "panel_small", tr("RATE US"));
    boxed(label(child(frame, "Question", {0, 90, 0}), tr("Do you enjoy Tamborly?"), 32, kText), 480, 80);
    SceneObject& starsRoot = child(frame, "Stars", {0, 0, 0});
    rate.starsRoot = starsRoot;
    constexpr int kStars = 5;
    for (int rating = 1; rating <= kStars; ++rating) {
        // The rating 1 that the panel starts with is shown from the first frame.
        const char* look = rating == 1 ? "star_filled" : "star_empty";
        // The object's name is its rating, "1" to "5", which tells the stars apart, as they share
        // one handler that is called with the tapped object. The third star is the centre: x runs
        // from 90 * (1 - 3) = -180 to 180.
        button(starsRoot, std::to_string(rating), {90.0f * (rating - 3), 0, 0}, look, kContent, {root, "btnStarClicked"});
    }
    wideButton(frame, "NotNowButton", {-125, -115, 0}, "button_wide_orange", tr("NOT NOW"), kContent, {root, "btnNotNow"}, 0.9f)
        .addComponent<platform::ui::BackButton>();
    wideButton(frame, "RateButton", {125, -115, 0}, "button_wide_green", tr("RATE"), kContent, {root, "btnRate"}, 0.9f);
}

// Needs no script of its own: a plain BasePanel does, as OK is the only action. PopupSound is told
// to use the bonus clip, where the store and rate-us panels keep its default.
void buildDailyBonus(SceneObject& root) {
    root.addComponent<BasePanel>();
    root.addComponent<PopupSound>().clip = PopupSound::Clip::DailyBonus;
    SceneObject& frame = framed(root, "panel_small", tr("DAILY BONUS"));
    picture(child(frame, "Gift", {0, 50, 0}), "coins_tip", kContent);
    boxed(label(child(frame, "Line1", {0, -25, 0}), tr("Watch a video in the store:"), 30, kText), 480, 40);
    boxed(label(child(frame, "Line2", {0, -65, 0}), tr("{} coins every time!").with(500), 30, kText), 480, 40);
    wideButton(frame, "OkButton", {0, -140, 0}, "button_wide_green", tr("OK"), kContent, {root, "BackBtnPressed"}, 0.8f)
        .addComponent<platform::ui::BackButton>();
}

}  // namespace

// The template pairs a name with the function that fills the root; that function is passed on
// here, not called.
PanelTemplate storePanel() { return {GameState::Store, true, {"Store", buildStore}}; }
PanelTemplate storeCongratulationsPanel() { return {GameState::StoreCongratulations, true, {"StoreCongratulations", buildStoreCongratulations}}; }
PanelTemplate rateUsPanel() { return {GameState::RateUs, true, {"RateUs", buildRateUs}}; }
PanelTemplate dailyBonusPanel() { return {GameState::dailyBonus, true, {"DailyBonus", buildDailyBonus}}; }

}  // namespace tamborly::scenes
