// PauseLayer.cpp - the pause layer the main scene holds: the pause key, the pause menu, its
// options popup with the music and sound sliders, and the question before a level is left.
#include "scene/MenuPanels.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/KitchenSpeedToggle.hpp"
#include "menus/LeaveLevelConfirmation.hpp"
#include "menus/OptionPanel.hpp"
#include "menus/PauseMenu.hpp"
#include "menus/PopupSound.hpp"
#include "menus/Pausetest.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/back_button.hpp"
#include "platform/ui/slider.hpp"
#include "visual/PanelTransition.hpp"

#include <array>
#include <string>

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::text::tr;
using platform::text::verbatim;
using parts::boxed;
using parts::child;
using parts::picture;
using parts::button;
using parts::wideButton;
using menus::pictureChild;
using menus::label;
using menus::to;
using menus::popupFrame;
using depths::menus::kPauseDepth;
using depths::menus::kOptionsDepth;
using depths::menus::kConfirmDepth;

// A labelled slider of the options popup; fires `method` on the popup when it moves.
SceneObject& volumeSlider(SceneObject& options, const char* title, float y, const char* method, int depth) {
    // The untranslated title serves as object name, so names stay the same in every language; only
    // the shown words go through tr.
    boxed(label(options, title, {0, y + 42, 0}, tr(title), 28, depth), 440, 40);
    SceneObject& track = pictureChild(options, std::string(title) + "Slider", {0, y, 0}, "slider_track", depth);
    // The touch area is 440 wide for a slide of 380, which leaves 30 px beyond each end for a
    // finger at the lowest or highest value.
    track.addComponent<platform::BoxVolume>().size = {440, 64, 0};
    auto& slider = track.addComponent<platform::ui::Slider>();
    slider.length = 380;
    slider.thumb = pictureChild(track, "Thumb", {}, "slider_thumb", depth + 1);
    slider.onChange = to(options, method);  // the popup shows the stored volumes as it opens
    return track;
}

// The kitchen speed: its title and a button that shows the choice and switches it.
void kitchenSpeedChoice(SceneObject& options, platform::Vec3 at, int depth) {
    boxed(label(options, "KITCHEN SPEED", at + platform::Vec3{0, 70, 0}, tr("KITCHEN SPEED"), 28, depth), 280, 40);
    SceneObject& choice = wideButton(options, "KitchenSpeedButton", at, "button_wide_green", {}, depth, to(options, "onKitchenSpeedButton"), 1.05f,
                                     parts::kDeepInk);
    // Relies on wideButton naming its caption child "Label" and giving it a Label component; the
    // result is used without a null check, so a rename there breaks this line. The toggle sits on
    // the options popup because the button's handler is addressed there.
    options.addComponent<KitchenSpeedToggle>().caption = choice.findChild("Label")->getComponent<platform::ui::Label>();
}

// Brown ink on the cream panel (9:1), the deepest dark on both buttons (6:1 and more); STAY,
// the safe answer, is the green one.
LeaveLevelConfirmation& buildLeaveQuestion(SceneObject& parent) {
    constexpr int d = kConfirmDepth;
    SceneObject& popup = child(parent, "LeaveLevelPopup");
    // The component sits on the popup itself, so both buttons address the popup and not its
    // parent.
    auto& question = popup.addComponent<LeaveLevelConfirmation>();
    popupFrame(popup, "panel_small", {}, {600, 340, 0}, 158, tr("LEAVE LEVEL?"), d);
    // One sentence in two labels, each translated and fitted on its own. They stand 42 px apart
    // with boxes 40 high, so the lines cannot overlap.
    boxed(label(popup, "Message", {0, 50, 0}, tr("This level's coins and stars"), 30, d + 3), 540, 40);
    boxed(label(popup, "Message2", {0, 8, 0}, tr("will be lost."), 30, d + 3), 540, 40);
    wideButton(popup, "LeaveButton", {-140, -95, 0}, "button_wide_orange", tr("LEAVE"), d + 3, to(popup, "onLeaveButton"), 0.9f, parts::kDeepInk);
    wideButton(popup, "StayButton", {140, -95, 0}, "button_wide_green", tr("STAY"), d + 3, to(popup, "onStayButton"), 0.9f, parts::kDeepInk)
        .addComponent<platform::ui::BackButton>();
    popup.setActive(false);
    return question;
}

// Returns the menu hidden and without its leaveConfirmation, which buildPauseLayer sets once the
// question exists.
SceneObject& buildPauseMenu(SceneObject& parent) {
    constexpr int d = kPauseDepth;
    SceneObject& menu = child(parent, "PauseMenu");
    auto& pause = menu.addComponent<PauseMenu>();
    menu.addComponent<PanelTransition>();
    menu.addComponent<PopupSound>();
    popupFrame(menu, "panel_small", {}, {640, 380, 0}, 178, tr("PAUSED"), d);
    struct Choice {
        const char* name;
        const char* picture;
        const char* caption;
        const char* method;
        // True for RESUME alone, so the back key on the pause menu continues the level.
        bool pressedByBackKey;
    };
    constexpr std::array<Choice, 4> choices{{{"ResumeButton", "button_play", "RESUME", "onResumeButton", true},
                                             {"RestartButton", "button_restart", "RESTART", "onRestartButton", false},
                                             {"OptionButton", "button_options", "OPTIONS", "onOptionButton", false},
                                             {"MainMenuButton", "button_home", "MENU", "onMainMenuButton", false}}};
    // Four columns 136 apart stand at -204, -68, 68 and 204, even about the centre. Captions are
    // 130 wide, which leaves 6 px between neighbours; a fifth choice needs a new start and step.
    float x = -204;
    for (const Choice& choice : choices) {
        SceneObject& pressed = button(menu, choice.name, {x, 10, 0}, choice.picture, d + 3, to(menu, choice.method));
        if (choice.pressedByBackKey) pressed.addComponent<platform::ui::BackButton>();
        boxed(label(menu, std::string(choice.name) + "Caption", {x, -75, 0}, tr(choice.caption), 26, d + 3), 130, 70);  // two lines where needed
        x += 136;
    }
    pause.optionPanel = buildOptions(menu);
    menu.setActive(false);
    return menu;
}

// Menu and question refer to each other, so both are built before either link is set. They are
// siblings under the layer, not one inside the other.
void buildPauseLayer(SceneObject& layer) {
    SceneObject& menu = buildPauseMenu(layer);
    LeaveLevelConfirmation& question = buildLeaveQuestion(layer);
    question.pauseMenu = menu;
    // buildPauseMenu returns the object and not the component, so it is looked up here; it is
    // there because buildPauseMenu adds it.
    menu.getComponent<PauseMenu>()->leaveConfirmation = question;
    // Sits on the layer and not on the menu, which starts inactive, and gets both popups.
    auto& key = layer.addComponent<Pausetest>();
    key.pausepanel = menu;
    key.leaveConfirmation = question;
}

}  // namespace

// Outside the unnamed namespace because the main menu builds its options with it too. The caller
// gets the popup hidden and keeps the reference to show it.
SceneObject& buildOptions(SceneObject& parent) {
    constexpr int d = kOptionsDepth;
    SceneObject& options = child(parent, "OptionPanel");
    auto& panel = options.addComponent<OptionPanel>();
    options.addComponent<PanelTransition>();
    options.addComponent<PopupSound>();
    popupFrame(options, "panel_small", {}, {620, 540, 0}, 258, tr("OPTIONS"), d);
    // Both handles are the slider's track object, not the Slider component on it.
    panel.musicHandle = volumeSlider(options, "MUSIC", 128, "musicVolume", d + 3);
    panel.soundHandle = volumeSlider(options, "SOUND", 18, "soundVolume", d + 3);
    // Side by side: the kitchen's speed and the language.
    kitchenSpeedChoice(options, {-150, -110, 0}, d + 3);
    // Level with the kitchen speed title, which is placed 70 above its button: -110 + 70 = -40.
    boxed(label(options, "LanguageTitle", {150, -40, 0}, tr("LANGUAGE"), 28, d + 3), 280, 40);
    SceneObject& language = wideButton(options, "LanguageButton", {150, -110, 0}, "button_wide_green", {}, d + 3, to(options, "onLanguageButton"), 1.05f,
                                       parts::kDeepInk);
    // The button is made with no words; the component keeps its caption label to fill in, found by
    // the same child name as the kitchen speed's.
    panel.languageLabel = language.findChild("Label")->getComponent<platform::ui::Label>();
    // The back key presses OK, so both ways of closing run onOkButton.
    button(options, "OkButton", {0, -218, 0}, "button_ok", d + 4, to(options, "onOkButton"), 0.9f).addComponent<platform::ui::BackButton>();
    options.setActive(false);
    return options;
}

// The static template is made on the first call and lasts as long as the program, so the returned
// reference stays valid. It holds only the name and the builder; the scene objects come from
// running buildPauseLayer.
const platform::Template& pauseLayer() {
    static const platform::Template layer{"PauseLayer", buildPauseLayer};
    return layer;
}

}  // namespace tamborly::scenes
