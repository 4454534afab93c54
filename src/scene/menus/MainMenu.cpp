// MainMenu.cpp - the main menu: play, daily bonus, store, rating, more games, sound, restore.
#include "scene/MenuPanels.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/MainMenuPanel.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/back_button.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::text::tr;
using platform::text::verbatim;
using parts::boxed;
using platform::ui::Label;
using platform::ui::Widget;
using parts::button;
using menus::pictureChild;
using menus::label;
using menus::to;
using menus::kLight;
using depths::menus::kMenuDepth;

// QUIT? with QUIT and STAY, over everything on the menu.
SceneObject& quitQuestion(SceneObject& panel, MainMenuPanel& menu) {
    // The same depth as the question before leaving a level; popupFrame takes d to d + 3, so the
    // message and buttons share the title's layer.
    constexpr int d = depths::menus::kConfirmDepth;
    SceneObject& popup = parts::child(panel, "QuitPopup");
    menus::popupFrame(popup, "panel_small", {}, {600, 340, 0}, 158, tr("QUIT?"), d);
    menu.quitMessage = boxed(label(popup, "Message", {0, 30, 0}, tr("Your progress is saved."), 30, d + 3), 540, 100);
    // QUIT and STAY both call the panel, where MainMenuPanel sits. The back key belongs to STAY,
    // so pressing it here never quits.
    parts::wideButton(popup, "QuitConfirmButton", {-140, -95, 0}, "button_wide_orange", tr("QUIT"), d + 3, to(panel, "onQuitConfirm"), 0.9f, parts::kDeepInk);
    parts::wideButton(popup, "StayButton", {140, -95, 0}, "button_wide_green", tr("STAY"), d + 3, to(panel, "onQuitCancel"), 0.9f, parts::kDeepInk)
        .addComponent<platform::ui::BackButton>();
    popup.setActive(false);
    return popup;
}

void buildMainMenu(SceneObject& panel) {
    // Added first, because the lines below and quitQuestion store their parts in it.
    auto& menu = panel.addComponent<MainMenuPanel>();
    constexpr int d = kMenuDepth;
    pictureChild(panel, "Background", {}, "menu_background", d);
    SceneObject& logo = pictureChild(panel, "Logo", {0, 120, 0}, "logo", d + 1);
    // A child of the logo, so its place is measured from the logo's centre: 120 - 104 puts it at
    // 16 on the canvas.
    boxed(label(logo, "Title", {0, -104, 0}, tr("TAMBORLY"), 44, d + 2, parts::kDeepInk), 400, 60);
    button(panel, "PlayButton", {0, -170, 0}, "button_play_big", d + 2, to(panel, "OnClickPlay"));
    SceneObject& level = pictureChild(panel, "LevelPlate", {0, -300, 0}, "label_plate", d + 2, 0.8f);
    menu.levelLabel = boxed(label(level, "Level", {0, 2, 0}, {}, 34, d + 3, kLight), 180, 48);  // inside the plate, scaled 0.8
    menu.totalEarnedLabel = menus::coinPlate(panel, {-500, 300, 0}, d + 2);
    button(panel, "DailyBonusButton", {-540, -280, 0}, "button_daily_bonus", d + 2, to(panel, "OnDailyBonus"));
    button(panel, "StoreButton", {-400, -280, 0}, "button_store", d + 2, to(panel, "OnStoreButton"));
    // Takes no handler from this panel: the button carries its own component and calls itself.
    menus::kitchensButton(panel, {-260, -280, 0}, d + 2);
    button(panel, "FeedbackButton", {400, -280, 0}, "button_rate", d + 2, to(panel, "OnClickFeedBack"));

    // Hidden until GameManager.moreGamesAvailable makes it live.
    SceneObject& moreGames = button(panel, "MoreGamesButton", {540, -280, 0}, "button_more_games", d + 2, to(panel, "OnClickMoreGames"));
    moreGames.setActive(false);
    // The button swells to 1.08 and back, 0.6 seconds each way, on the unscaled clock, so a change
    // of the game's time scale does not touch it. The tween is switched off separately from the
    // button, so showing the button alone leaves it still.
    auto& pulse = moreGames.addComponent<platform::ui::ScaleTween>();
    pulse.from = {1, 1, 1};
    pulse.to = {1.08f, 1.08f, 1};
    pulse.duration = 0.6f;
    pulse.style = platform::ui::TweenStyle::PingPong;
    pulse.clock = platform::ui::TweenClock::Unscaled;
    pulse.setEnabled(false);
    menu.moreGamesButton = moreGames;
    menu.moreGamesPage = "https://tamborly.org/games";

    SceneObject& toggle = button(panel, "SoundButton", {300, 280, 0}, "button_sound", d + 2, to(panel, "SoundOnBtnCallBack"));
    button(panel, "OptionsButton", {420, 280, 0}, "button_options", d + 2, to(panel, "OnClickOptions"));
    menu.quitButton = button(panel, "QuitButton", {540, 280, 0}, "button_close", d + 2, to(panel, "OnClickQuit"));
    // The same builder serves the pause menu; each call makes a separate popup, already hidden.
    menu.optionsPopup = buildOptions(panel);
    menu.quitPopup = quitQuestion(panel, menu);
    // The whole button is handed over, and it starts with the picture named by soundTextureOn, so
    // the two names must stay the same.
    menu.musicOn = toggle;
    menu.soundTextureOn = "button_sound";
    menu.soundTextureOff = "button_mute";

    // Its handler is empty, unlike the other buttons here, so a press calls no method by name; the
    // component gets the button itself through restoreButton.
    SceneObject& restore = button(panel, "RestoreButton", {-500, 280, 0}, "button_wide_green", d + 2, {});
    boxed(label(restore, "Label", {}, tr("RESTORE"), 30, d + 3, parts::kDeepInk), 196, 66);
    menu.restoreButton = restore;
}

}  // namespace

// The flag is false, as for the level grid; the upgrades popup passes true.
PanelTemplate mainMenuPanel() { return {GameState::MainMenu, false, {"MainMenuPanel", buildMainMenu}}; }

}  // namespace tamborly::scenes
