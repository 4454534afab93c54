// ButtonStrip.cpp - the in-game button strip: the menu button slides home, replay and sound out
// downwards.
#include "scene/MenuPanels.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/BaseButtonsMenu.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/tween.hpp"

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::Vec3;
using platform::ui::Handler;
using parts::child;
using menus::pictureChild;
using menus::to;
using depths::menus::kStripDepth;

constexpr float kRoundButton = 120;  // canvas px of the round buttons' picture

// The animation starts at 80% and ends at the given scale, for example 0.56 to 0.7. That scale
// must equal the button's resting localScale, or the button would keep a different size after its
// first press. It starts disabled so that building the strip doesn't play it.
void pressTween(SceneObject& button, float scale) {
    auto& press = button.addComponent<platform::ui::ScaleTween>();
    press.from = {scale * 0.8f, scale * 0.8f, 1};
    press.to = {scale, scale, 1};
    press.duration = 0.15f;
    press.clock = platform::ui::TweenClock::Unscaled;
    press.curve = platform::ui::TweenCurve::EaseOut;
    press.setEnabled(false);
}

// A button that slides from behind the menu button to `out` and back.
SceneObject& slidingButton(SceneObject& strip, const char* name, const char* pictureName, Vec3 out, Handler onPress, Handler onClick) {
    constexpr float scale = 0.7f;
    SceneObject& made = pictureChild(strip, name, {}, pictureName, kStripDepth);
    made.localScale = {scale, scale, 1};
    made.addComponent<platform::BoxVolume>().size = {kRoundButton, kRoundButton, 0};
    auto& touch = made.addComponent<platform::ui::TouchEvents>();
    touch.pressHandler = std::move(onPress);
    touch.clickHandler = std::move(onClick);
    // No start position is set: the button is created at the strip's origin, where the menu button
    // sits one depth higher and covers it.
    auto& slide = made.addComponent<platform::ui::PositionTween>();
    slide.to = out;
    // The three sliding buttons share this duration. The strip hears of the end of a slide from
    // the home button's tween alone, so a longer time for another button would leave it moving
    // after that call.
    slide.duration = 0.25f;
    slide.clock = platform::ui::TweenClock::Unscaled;
    slide.curve = platform::ui::TweenCurve::EaseOut;
    slide.setEnabled(false);
    pressTween(made, scale);
    return made;
}

}  // namespace

// Home and replay each use both touch events: the press goes to the strip's own BaseButtonsMenu,
// the click to the handler the caller passed in. The sound button has no press handler, and its
// click goes to the strip.
SceneObject& addButtonStrip(SceneObject& parent, Handler home, Handler replay) {
    // Pictures of 120 px at scale 0.7 are 84 px wide, so a step of 96 leaves 12 px between
    // neighbours. The buttons end at -96, -192 and -288.
    constexpr float step = 96;  // canvas px between slid-out buttons
    SceneObject& strip = child(parent, "BaseButtonsMenu");
    auto& menu = strip.addComponent<BaseButtonsMenu>();
    menu.HomeButton = slidingButton(strip, "HomeButton", "button_home", {0, -step, 0}, to(strip, "OnHomeButtonClicked"), std::move(home));
    menu.ReplayButton = slidingButton(strip, "ReplayButton", "button_restart", {0, -2 * step, 0}, to(strip, "OnReplayButtonClicked"), std::move(replay));
    SceneObject& sound = slidingButton(strip, "SoundButton", BaseButtonsMenu::soundLook, {0, -3 * step, 0}, {}, to(strip, "OnSoundButtonClicked"));
    // The touch events already handle the click; this component adds the normal picture, which has
    // to match the one the button was created with.
    auto& looks = sound.addComponent<platform::ui::Button>();
    looks.pressScale = 1;  // its scale tween is the press animation
    looks.normalPicture = BaseButtonsMenu::soundLook;
    menu.SoundButton = sound;
    // The menu button ignores presses until the slide ends.
    menu.HomeButton->getComponent<platform::ui::PositionTween>()->onFinished = to(strip, "toogleEnable");

    constexpr float scale = 0.7f;
    // One depth above the sliding buttons, so that they disappear behind it when they are in.
    SceneObject& menuButton = pictureChild(strip, "MenuButton", {}, "button_menu", kStripDepth + 1);
    menuButton.localScale = {scale, scale, 1};
    menuButton.addComponent<platform::BoxVolume>().size = {kRoundButton, kRoundButton, 0};
    menuButton.addComponent<platform::ui::TouchEvents>().clickHandler = to(strip, "OnMenuButtonClicked");
    pressTween(menuButton, scale);
    menu.MenuButton = menuButton;
    return strip;
}

}  // namespace tamborly::scenes
