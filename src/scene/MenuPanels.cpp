// MenuPanels.cpp - layouts of the menus (canvas pixels, origin at the centre, y up) and the
// wiring of their buttons to the panels' handlers. Each screen draws in its own band of
// depths, so a popup is drawn and touched above whatever it covers.
#include "scene/MenuPanels.hpp"
#include "scene/SceneParts.hpp"

#include "audio/SoundManager.hpp"
#include "menus/BaseButtonsMenu.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "menus/LogoScript.hpp"
#include "menus/MainMenuPanel.hpp"
#include "menus/OptionPanel.hpp"
#include "menus/PauseMenu.hpp"
#include "menus/Pausetest.hpp"
#include "menus/SelectionScreen.hpp"
#include "menus/kitchenPanel.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/table.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace tamborly::scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Vec3;
using platform::ui::Handler;
using platform::ui::Label;
using platform::ui::TextAlignment;
using platform::ui::Widget;

// Depth bands, back to front: the kitchen and its goal popup draw below 200, the store's
// popups at 200, adverts from 800 on.
enum Depth : int {
    // The main menu and the level grid both start here. The grid's highest depth is 22, its header
    // title, so the button strip at 40 stays in front of either.
    kMenuDepth = 0,
    kStripDepth = 40,
    // The two popups use 300 to 305, so both stay below the pause menu.
    kPopupDepth = 300,  // results, upgrades
    kPauseDepth = 500,
    // The options popup opens over the pause menu. Its blocker at 520 lies above the pause buttons
    // at 503, so they cannot be pressed through it.
    kOptionsDepth = 520,
};

using parts::kInk;
using parts::kLight;
constexpr float kRoundButton = 120;  // canvas px of the round buttons' picture

using parts::child;
using parts::picture;

// Returns the object, not its widget, so callers can hang children, touch boxes and tweens on it.
SceneObject& pictureChild(SceneObject& parent, std::string name, Vec3 at, const std::string& pictureName, int depth, float scale = 1) {
    SceneObject& made = child(parent, std::move(name), at);
    picture(made, pictureName, depth, scale);
    return made;
}

// Returns the label itself, so a caller can keep it in a panel's Ref<Label> field and the panel
// can rewrite the text later.
Label& label(SceneObject& parent, std::string name, Vec3 at, std::string text, float fontSize, int depth,
             platform::Color color = kInk, TextAlignment alignment = TextAlignment::Center) {
    auto& made = child(parent, std::move(name), at).addComponent<Label>();
    made.text = std::move(text);
    made.fontSize = fontSize;
    made.depth = depth;
    made.color = color;
    made.alignment = alignment;
    return made;
}

using parts::button;
using parts::makeButton;

// The method travels as text, so the compiler does not notice when a panel's handler is renamed;
// change the string here with it.
Handler to(SceneObject& target, std::string method) { return {Ref<SceneObject>(target), std::move(method)}; }

// A dark layer over everything below that takes every touch on its way to it.
void touchBlocker(SceneObject& parent, int depth) { parts::blocker(child(parent, "Overlay"), depth); }

// A popup's frame: blocker, cream panel, ribbon with its title label.
Label& popupFrame(SceneObject& panel, const char* frame, Vec3 at, Vec3 size, float ribbonY, std::string title, int depth) {
    // The frame takes four depths: blocker at depth, panel at +1, ribbon at +2, title at +3.
    // Callers put their own contents at +3 or higher, otherwise the panel or the ribbon would
    // cover them.
    touchBlocker(panel, depth);
    Widget& back = picture(child(panel, "Frame", at), frame, depth + 1);
    back.width = size.x;
    back.height = size.y;
    pictureChild(panel, "Ribbon", {0, ribbonY, 0}, "ribbon", depth + 2, 1.25f);  // room for "LEVEL 50 COMPLETED"
    return label(panel, "Title", {0, ribbonY + 8, 0}, std::move(title), 34, depth + 3, kLight);
}

// A coin total on its plate; returns the label.
Label& coinPlate(SceneObject& parent, Vec3 at, int depth) {
    SceneObject& plate = pictureChild(parent, "CoinPlate", at, "counter_plate", depth);
    // Placed from the plate's centre, 20 px to the right, so it follows the plate wherever a
    // screen puts it.
    return label(plate, "Total", {20, 0, 0}, "0", 30, depth + 1, kLight);
}

// ---- main menu ----

void buildMainMenu(SceneObject& panel) {
    // Added before the buttons, since the lines below store some of them in its fields. The click
    // handlers name methods and aim at this same panel object.
    auto& menu = panel.addComponent<MainMenuPanel>();
    constexpr int d = kMenuDepth;
    pictureChild(panel, "Background", {}, "menu_background", d);
    SceneObject& logo = pictureChild(panel, "Logo", {0, 120, 0}, "logo", d + 1);
    // A child of the logo: 104 px below its centre, which puts it at y = 120 - 104 = 16 on the
    // panel.
    label(logo, "Title", {0, -104, 0}, "TAMBORLY", 44, d + 2, kLight);
    button(panel, "PlayButton", {0, -170, 0}, "button_play_big", d + 2, to(panel, "OnClickPlay"));
    button(panel, "DailyBonusButton", {-540, -280, 0}, "button_daily_bonus", d + 2, to(panel, "OnDailyBonus"));
    button(panel, "StoreButton", {-400, -280, 0}, "button_store", d + 2, to(panel, "OnStoreButton"));
    button(panel, "FeedbackButton", {400, -280, 0}, "button_rate", d + 2, to(panel, "OnClickFeedBack"));

    // Greyed and untouchable until GameManager.moreGamesAvailable makes it live.
    SceneObject& moreGames = button(panel, "MoreGamesButton", {540, -280, 0}, "button_more_games", d + 2, to(panel, "OnClickMoreGames"));
    moreGames.getComponent<Widget>()->color = {1, 1, 1, 0.45f};
    moreGames.getComponent<platform::BoxVolume>()->setEnabled(false);
    // The pulse is fully set up but left off, so making the button live only takes switching it
    // on. It then swings between full size and 8 % larger, on the unscaled clock, so a stopped
    // game time does not freeze it.
    auto& pulse = moreGames.addComponent<platform::ui::ScaleTween>();
    pulse.from = {1, 1, 1};
    pulse.to = {1.08f, 1.08f, 1};
    pulse.duration = 0.6f;
    pulse.style = platform::ui::TweenStyle::PingPong;
    pulse.clock = platform::ui::TweenClock::Unscaled;
    pulse.setEnabled(false);
    menu.moreGamesButton = moreGames;

    SceneObject& toggle = button(panel, "SoundButton", {540, 280, 0}, "button_sound", d + 2, to(panel, "SoundOnBtnCallBack"));
    // The panel keeps the button to swap its picture between the two names below. The first is
    // also the picture it was built with, so it starts out showing sound on.
    menu.musicOn = toggle;
    menu.soundTextureOn = "button_sound";
    menu.soundTextureOff = "button_mute";

    SceneObject& restore = button(panel, "RestoreButton", {-500, 280, 0}, "button_wide_green", d + 2, {});
    label(restore, "Label", {}, "RESTORE", 30, d + 3, kLight);
    menu.restoreButton = restore;
}

// ---- level grid ----

constexpr float kGridTop = 175;         // centre of the first row at scroll value 0
constexpr float kRowHeight = 130;
constexpr float kColumnWidth = 150;
// Must fit the number of levels: 50 in rows of 4 make 13 rows, the last centred at 175 - 12 * 130
// = -1385. Moved up by 1200 it rests at -185, and its lower edge, 65 px further down, meets the
// footer's top at -305 + 55 = -250.
constexpr float kGridTravel = 1200;     // the last row rests just above the footer at value 1

platform::Template gridRow() {
    return {"GridRow", [](SceneObject& row) {
                auto& layout = row.addComponent<platform::ui::Table>();
                layout.columns = 4;
                layout.cellWidth = kColumnWidth;
                // A row is one line of four tiles, so it needs no vertical step of its own. The
                // distance between rows comes from the outer table's kRowHeight.
                layout.cellHeight = 0;
            }};
}

// Children by index: 0 play mark, 1 and 3 spacers (the code addresses 0, 2 and 4 only),
// 2 the level number, 4 the star holder with three star places.
platform::Template gridButton(Ref<SceneObject> panel) {
    // The lambda runs later, each time a tile is made from the template, so it holds its own copy
    // of the panel reference. Capturing the parameter by reference would leave it dangling once
    // this function returns.
    return {"GridButton", [panel](SceneObject& tile) {
                constexpr int d = kMenuDepth + 5;
                // Every tile is built in its locked look: grey button, grey play mark, empty
                // stars, no number. The SelectionScreen has the names of the enabled pictures to
                // swap in. Children must be added in exactly this order, as they are found by
                // index.
                picture(tile, "level_button_disabled", d);
                makeButton(tile, {panel, "OnLevelButtonClick"});
                pictureChild(tile, "PlayMark", {0, -14, 0}, "level_play_disabled", d + 1);
                child(tile, "Spacer1");
                label(tile, "Number", {0, 26, 0}, "", 40, d + 1);
                child(tile, "Spacer3");
                SceneObject& stars = child(tile, "Stars", {0, -52, 0});
                // Centres the three stars on their holder: k = 0, 1, 2 gives x = -34, 0, 34.
                for (int k = 0; k < 3; ++k) pictureChild(stars, "Star" + std::to_string(k), {(k - 1) * 34.0f, 0, 0}, "level_star_empty", d + 2);
            }};
}

void buildSelectionScreen(SceneObject& panel) {
    auto& grid = panel.addComponent<SelectionScreen>();
    constexpr int d = kMenuDepth;
    pictureChild(panel, "Background", {}, "menu_background", d);

    SceneObject& view = child(panel, "ScrollView");
    // Its place here is the scroll position at value 0; the scroll view moves this table as its
    // content, while the slider, header and footer are the panel's own children and stay put.
    SceneObject& table = child(view, "Table", {0, kGridTop, 0});
    auto& rows = table.addComponent<platform::ui::Table>();
    rows.columns = 1;
    rows.cellHeight = kRowHeight;

    SceneObject& track = pictureChild(panel, "Slider", {470, -5, 0}, "slider_track_vertical", d + 12);
    // Larger than the picture to suit a finger: 460 px of box for 400 px of thumb travel leaves 30
    // px beyond each end, so the thumb can still be caught at the top and bottom.
    track.addComponent<platform::BoxVolume>().size = {80, 460, 0};
    auto& slider = track.addComponent<platform::ui::Slider>();
    slider.axis = platform::ui::SliderAxis::Vertical;
    slider.length = 400;
    slider.thumb = pictureChild(track, "Thumb", {}, "slider_thumb", d + 13);
    auto& scroll = view.addComponent<platform::ui::ScrollView>();
    scroll.content = table;
    // The scroll view and the SelectionScreen below share this one slider, so the screen can move
    // the grid by setting the slider's value.
    scroll.slider = slider;
    scroll.travel = kGridTravel;

    // Header and footer bars cover the rows scrolled out of the window and take their touches.
    SceneObject& header = pictureChild(panel, "Header", {0, 300, 0}, "header_bar", d + 20);
    // The bars start at depth 20, above the tiles (5 to 7) and the slider (12 and 13). Without a
    // box a tile hidden behind a bar could still be pressed.
    header.addComponent<platform::BoxVolume>().size = {platform::ui::kCanvasWidth, 120, 0};
    pictureChild(header, "Ribbon", {0, -2, 0}, "ribbon", d + 21, 0.9f);
    label(header, "Title", {0, 4, 0}, "SELECT LEVEL", 34, d + 22, kLight);
    grid.totalEarnedLabel = coinPlate(header, {-500, 0, 0}, d + 21);
    button(header, "CloseButton", {560, 0, 0}, "button_close", d + 21, to(panel, "closeButton"), 0.8f);
    SceneObject& footer = pictureChild(panel, "Footer", {0, -305, 0}, "footer_bar", d + 20);
    footer.addComponent<platform::BoxVolume>().size = {platform::ui::kCanvasWidth, 110, 0};
    button(footer, "HomeButton", {-540, 0, 0}, "button_home", d + 21, to(panel, "HomeButton"), 0.8f);
    button(footer, "NextButton", {540, 0, 0}, "button_next", d + 21, to(panel, "NextButton"), 0.8f);

    // Tied to kGridTravel: with more levels the last rows could not be scrolled into view unless
    // the travel grows as well.
    grid.totalNumberOfLevels = 50;
    grid.GridPrefab = gridRow();
    grid.GridButtonPrefab = gridButton(panel);
    grid.table = table;
    grid.slider = slider;
    grid.levelBGEnabled = "level_button_enabled";
    grid.levelBGDisabled = "level_button_disabled";
    grid.playButtonEnabled = "level_play_enabled";
    grid.playButtonDisabled = "level_play_disabled";
    // One entry for each star place, all with the same picture here.
    grid.filledStar = {"level_star_filled", "level_star_filled", "level_star_filled"};
}

// ---- results ----

void buildLevelComplete(SceneObject& panel) {
    auto& results = panel.addComponent<LevelCompletePanel>();
    constexpr int d = kPopupDepth;
    // The ribbon's title doubles as the level text, so it is built empty for the panel to fill in.
    results.levelTextLabel = popupFrame(panel, "panel_large", {0, -10, 0}, {800, 540, 0}, 262, "", d);

    const std::array<Vec3, 3> starPlaces{{{-170, 140, 0}, {0, 160, 0}, {170, 140, 0}}};
    for (std::size_t i = 0; i < starPlaces.size(); ++i) {
        // Both lists grow in the same pass, so entry i of filledStar is the picture for star i.
        results.stars.emplace_back(pictureChild(panel, "Star" + std::to_string(i), starPlaces[i], "star_big_empty", d + 3, 0.8f));
        results.filledStar.push_back("star_big_filled");
    }
    results.emptyStar = "star_big_empty";

    SceneObject& celebration = child(panel, "Particles", {0, 150, 0});
    auto& sparkles = celebration.addComponent<platform::ui::ParticleEmitter>();
    sparkles.pictureName = "sparkle";
    sparkles.depth = d + 4;
    sparkles.ratePerSecond = 24;
    sparkles.speedMin = 120;
    sparkles.speedMax = 260;
    sparkles.spreadDegrees = 80;
    sparkles.gravity = 160;
    sparkles.startSize = 36;
    // Unscaled, so the sparkles keep moving while game time is stopped.
    sparkles.clock = platform::ui::TweenClock::Unscaled;
    // Off from the start; the panel holds the object and switches it on for the celebration.
    celebration.setActive(false);
    results.particles = celebration;

    struct Row {
        const char* title;
        // Points at the panel field that gets the row's value label, so one loop can build all six
        // rows and still fill six separate fields.
        Ref<Label> LevelCompletePanel::*field;
    };
    constexpr std::array<Row, 6> rows{{{"COINS EARNED", &LevelCompletePanel::coinsEarnedLabel},
                                       {"TIPS EARNED", &LevelCompletePanel::tipsEarnedLabel},
                                       {"CUSTOMERS SERVED", &LevelCompletePanel::customerServedLabel},
                                       {"CUSTOMERS LOST", &LevelCompletePanel::customerLostLabel},
                                       {"EARNED NOW", &LevelCompletePanel::earnedNowLabel},
                                       {"TOTAL COINS", &LevelCompletePanel::totalEarnedLabel}}};
    // Rows go down in steps of 40: 50, 10, -30, -70, -110, -150. That leaves room above the
    // buttons at -275, which sit across the frame's lower edge at -10 - 270 = -280.
    float y = 50;
    for (const Row& row : rows) {
        label(panel, row.title, {-300, y, 0}, row.title, 28, d + 3, kInk, TextAlignment::Left);
        // The suffix gives the value a different object name from its title. Aligned right at x =
        // 300, a longer number grows towards the title instead of out of the frame.
        results.*row.field = label(panel, std::string(row.title) + " value", {300, y, 0}, "0", 30, d + 3, kInk, TextAlignment::Right);
        y -= 40;
    }

    // The three buttons lie at d + 5, one above the sparkles, so the celebration never covers
    // them.
    button(panel, "MainMenuButton", {-170, -275, 0}, "button_home", d + 5, to(panel, "onClickMainMenuButton"), 0.9f);
    button(panel, "RestartButton", {0, -275, 0}, "button_restart", d + 5, to(panel, "onClickRestartButton"), 0.9f);
    button(panel, "NextButton", {170, -275, 0}, "button_next", d + 5, to(panel, "onClickNextButton"), 0.9f);
}

// ---- kitchen upgrades ----

struct UpgradeRow {
    // Used both as the row's object name and as its visible text.
    const char* name;
    const char* icon;
    // How many marks are drawn, and so how many entries the row adds to its levelMarks list.
    int marks;
    // This and the next three are pointers to fields of kitchenPanel; upgradeRow applies them to
    // the real panel, so the table can be a constant and holds no objects.
    kitchenPanel::Marks kitchenPanel::*levelMarks;
    kitchenPanel::LabelRef kitchenPanel::*price;
    kitchenPanel::LabelRef kitchenPanel::*requirement;
    kitchenPanel::ObjectRef kitchenPanel::*upgradeButton;
    const char* onClick;
};

// Read the button fields with care: the plates use burgerBunUpgrade and hotDogBunUpgrade, the pans
// burgerUpgrade and hotDogUpgrade. Swapping them would compile, as the types are the same, but the
// panel would then update the wrong row's button.
constexpr std::array<UpgradeRow, 7> kUpgradeRows{{
    {"BURGER PLATES", "plate_burger", 3, &kitchenPanel::burgerTableTop, &kitchenPanel::burgerTopCoin, &kitchenPanel::burgerTopXP,
     &kitchenPanel::burgerBunUpgrade, "onClickBurgerTableTop"},
    {"HOT DOG PLATES", "plate_hotdog", 3, &kitchenPanel::hotDogTableTop, &kitchenPanel::hotDogTopCoin, &kitchenPanel::hotDogTopXP,
     &kitchenPanel::hotDogBunUpgrade, "onClickHotDogTableTop"},
    {"PATTY PANS", "pan_patty", 4, &kitchenPanel::burgerPan, &kitchenPanel::burgerPanCoin, &kitchenPanel::burgerPanXP,
     &kitchenPanel::burgerUpgrade, "onClickBurgerPan"},
    {"SAUSAGE PANS", "pan_sausage", 4, &kitchenPanel::hotDogPan, &kitchenPanel::hotDogPanCoin, &kitchenPanel::hotDogPanXP,
     &kitchenPanel::hotDogUpgrade, "onClickHotDogPan"},
    {"FOOD WARMER", "warmer", 4, &kitchenPanel::foodWarmer, &kitchenPanel::foodWarmerCoin, &kitchenPanel::foodWarmerXP,
     &kitchenPanel::foodWarmerUpgrade, "onClickFoodWarmer"},
    {"FRIES", "fries_portion", 3, &kitchenPanel::frenchFries, &kitchenPanel::frenchFriesCoin, &kitchenPanel::frenchFriesXP,
     &kitchenPanel::friesUpgrade, "onClickFrenchFries"},
    {"DRINK CUPS", "cup_drink", 3, &kitchenPanel::coffeeCups, &kitchenPanel::coffeeCupCoin, &kitchenPanel::coffeeCupXP,
     &kitchenPanel::cupUpgrade, "onClickCoffeeCup"},
}};

void upgradeRow(SceneObject& panel, kitchenPanel& shop, const UpgradeRow& row, float y) {
    constexpr int d = kPopupDepth + 3;
    constexpr float iconBox = 60;  // canvas px the station picture is fitted into
    SceneObject& line = child(panel, row.name, {0, y, 0});
    Widget& icon = picture(child(line, "Icon", {-450, 0, 0}), row.icon, d);
    // The smaller ratio wins, so the whole picture fits and keeps its shape: 120 x 80 gives
    // min(0.5, 0.75) = 0.5 and ends as 60 x 40. A picture smaller than the box is enlarged. The
    // factor is worked out before either side changes.
    const float fit = std::min(iconBox / icon.width, iconBox / icon.height);
    icon.width *= fit;
    icon.height *= fit;
    label(line, "Name", {-405, 0, 0}, row.name, 24, d, kInk, TextAlignment::Left);
    // Marks sit at x = -110, -70, -30 and, for four, 10, which still clears the coin at 60. They
    // are added from left to right, so a mark's index in the list is its place in the row.
    for (int i = 0; i < row.marks; ++i) {
        (shop.*row.levelMarks).emplace_back(pictureChild(line, "Mark" + std::to_string(i), {-110 + 40.0f * i, 0, 0}, "upgrade_mark_empty", d));
    }
    pictureChild(line, "CoinIcon", {60, 0, 0}, "coin", d, 0.7f);
    shop.*row.price = label(line, "Price", {85, 0, 0}, "0", 28, d, kInk, TextAlignment::Left);
    pictureChild(line, "XpIcon", {210, 0, 0}, "xp_badge", d, 0.6f);
    shop.*row.requirement = label(line, "Requirement", {235, 0, 0}, "0", 28, d, kInk, TextAlignment::Left);
    // The picture is the panel's: no press looks.
    shop.*row.upgradeButton = button(line, "UpgradeButton", {400, 0, 0}, "upgrade_button_disabled", d, to(panel, row.onClick), 0.75f);
}

void buildKitchenUpgrades(SceneObject& panel) {
    auto& shop = panel.addComponent<kitchenPanel>();
    constexpr int d = kPopupDepth;
    popupFrame(panel, "panel_large", {0, -20, 0}, {1060, 650, 0}, 300, "KITCHEN UPGRADES", d);
    shop.totalEarnedLabel = coinPlate(panel, {-380, 240, 0}, d + 3);
    button(panel, "CloseButton", {505, 285, 0}, "button_close", d + 4, to(panel, "onClickCloseButton"), 0.7f);
    // Seven rows 68 px apart run from 170 to 170 - 6 * 68 = -238, inside the frame, whose lower
    // edge is at -20 - 325 = -345.
    float y = 170;
    for (const UpgradeRow& row : kUpgradeRows) {
        upgradeRow(panel, shop, row, y);
        y -= 68;
    }
    shop.filledTexture = "upgrade_mark_filled";
    shop.enabledTexture = "upgrade_button_enabled";
    shop.disabledTexture = "upgrade_button_disabled";
}

// ---- pause layer ----

// A labelled slider of the options popup; fires `method` on the popup when it moves.
SceneObject& volumeSlider(SceneObject& options, const char* title, float y, const char* method, int depth) {
    label(options, title, {0, y + 42, 0}, title, 28, depth);
    SceneObject& track = pictureChild(options, std::string(title) + "Slider", {0, y, 0}, "slider_track", depth);
    // Reaches 30 px past each end of the 380 px travel, so the thumb can be grabbed at zero and at
    // full volume.
    track.addComponent<platform::BoxVolume>().size = {440, 64, 0};
    auto& slider = track.addComponent<platform::ui::Slider>();
    slider.length = 380;
    slider.thumb = pictureChild(track, "Thumb", {}, "slider_thumb", depth + 1);
    // Set before onChange is wired, so giving the slider its starting value has no handler to call
    // while the popup is still being built.
    slider.setValue(1);  // the sources start at full volume
    slider.onChange = to(options, method);
    return track;
}

SceneObject& buildOptions(SceneObject& parent) {
    constexpr int d = kOptionsDepth;
    SceneObject& options = child(parent, "OptionPanel");
    auto& panel = options.addComponent<OptionPanel>();
    popupFrame(options, "panel_small", {}, {540, 380, 0}, 178, "OPTIONS", d);
    panel.musicHandle = volumeSlider(options, "MUSIC", 50, "musicVolume", d + 3);
    panel.soundHandle = volumeSlider(options, "SOUND", -70, "soundVolume", d + 3);
    button(options, "OkButton", {0, -185, 0}, "button_ok", d + 4, to(options, "onOkButton"), 0.9f);
    // Music and every one-shot ride the sound manager's main source; the sound slider drives
    // its second source, the extra kitchen loop.
    if (SoundManager* sound = options.engine().findComponent<SoundManager>()) {
        // Without a sound manager in the engine both sources stay unset and the popup is built all
        // the same. They are looked up once, here, so the manager has to exist before the pause
        // layer is made.
        panel.musicSource = sound->object().getComponent<platform::audio::AudioSource>();
        panel.soundSource = sound->inGameLoopAudioSource;
    }
    // Hidden last, once its children are in place; the pause menu's Options choice has to bring it
    // up.
    options.setActive(false);
    return options;
}

SceneObject& buildPauseMenu(SceneObject& parent) {
    constexpr int d = kPauseDepth;
    SceneObject& menu = child(parent, "PauseMenu");
    auto& pause = menu.addComponent<PauseMenu>();
    popupFrame(menu, "panel_small", {}, {640, 380, 0}, 178, "PAUSED", d);
    struct Choice {
        const char* name;
        const char* picture;
        const char* caption;
        const char* method;
    };
    constexpr std::array<Choice, 4> choices{{{"ResumeButton", "button_play", "RESUME", "onResumeButton"},
                                             {"RestartButton", "button_restart", "RESTART", "onRestartButton"},
                                             {"OptionButton", "button_options", "OPTIONS", "onOptionButton"},
                                             {"MainMenuButton", "button_home", "MENU", "onMainMenuButton"}}};
    // Four buttons 136 px apart, centred on the panel: -204, -68, 68, 204. A fifth choice needs a
    // new start value to stay centred.
    float x = -204;
    for (const Choice& choice : choices) {
        button(menu, choice.name, {x, 10, 0}, choice.picture, d + 3, to(menu, choice.method));
        label(menu, std::string(choice.name) + "Caption", {x, -75, 0}, choice.caption, 22, d + 3);
        x += 136;
    }
    // The options popup is a child of the pause menu, so hiding the menu hides it too, and it can
    // only be seen while the menu is active.
    pause.optionPanel = buildOptions(menu);
    menu.setActive(false);
    return menu;
}

// Pausetest sits on the layer, which is not switched off here, and holds the hidden menu. On the
// menu itself it would be inactive along with it and could not open it.
void buildPauseLayer(SceneObject& layer) { layer.addComponent<Pausetest>().pausepanel = buildPauseMenu(layer); }

// ---- button strip ----

void pressTween(SceneObject& button, float scale) {
    auto& press = button.addComponent<platform::ui::ScaleTween>();
    // The tween writes the object's scale outright, so it needs the button's resting scale: at 0.7
    // it springs from 0.56 back to 0.7. Ending at 1 would leave the button enlarged after its
    // first press.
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
    // Starts at the strip's origin, right under the menu button, which is drawn one depth higher
    // and hides it.
    SceneObject& made = pictureChild(strip, name, {}, pictureName, kStripDepth);
    made.localScale = {scale, scale, 1};
    made.addComponent<platform::BoxVolume>().size = {kRoundButton, kRoundButton, 0};
    auto& touch = made.addComponent<platform::ui::TouchEvents>();
    // Press and click are kept apart: the first comes when the finger goes down, the second once
    // the tap is complete, so the press animation can start before the action runs.
    touch.pressHandler = std::move(onPress);
    touch.clickHandler = std::move(onClick);
    auto& slide = made.addComponent<platform::ui::PositionTween>();
    slide.to = out;
    // All three buttons share this duration. The strip listens only for the end of the home
    // button's slide, so giving one of them another time would free the menu button too early or
    // too late.
    slide.duration = 0.25f;
    slide.clock = platform::ui::TweenClock::Unscaled;
    slide.curve = platform::ui::TweenCurve::EaseOut;
    slide.setEnabled(false);
    pressTween(made, scale);
    return made;
}

}  // namespace

// The flag is false for the two full screens and true for the two framed popups. Each call makes a
// fresh PanelTemplate naming the state it belongs to and the function that builds it.
PanelTemplate mainMenuPanel() { return {GameState::MainMenu, false, {"MainMenuPanel", buildMainMenu}}; }
PanelTemplate selectionScreenPanel() { return {GameState::SelectionScene, false, {"SelectionScreen", buildSelectionScreen}}; }
PanelTemplate levelCompletePanel() { return {GameState::LevelComplete, true, {"LevelCompletePanel", buildLevelComplete}}; }
PanelTemplate kitchenUpgradesPanel() { return {GameState::unlockKitchenItems, true, {"kitchenPanel", buildKitchenUpgrades}}; }

const platform::Template& pauseLayer() {
    // Made on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const platform::Template layer{"PauseLayer", buildPauseLayer};
    return layer;
}

SceneObject& addButtonStrip(SceneObject& parent, Handler home, Handler replay) {
    // The pictures are 120 * 0.7 = 84 px on the strip, so a step of 96 leaves 12 px between
    // neighbours. The buttons go down to -96, -192 and -288.
    constexpr float step = 96;  // canvas px between slid-out buttons
    SceneObject& strip = child(parent, "BaseButtonsMenu");
    auto& menu = strip.addComponent<BaseButtonsMenu>();
    // A press goes to the strip, but the click goes to the handler the caller passed in, so what
    // home and replay do is decided by whoever adds the strip.
    menu.HomeButton = slidingButton(strip, "HomeButton", "button_home", {0, -step, 0}, to(strip, "OnHomeButtonClicked"), std::move(home));
    menu.ReplayButton = slidingButton(strip, "ReplayButton", "button_restart", {0, -2 * step, 0}, to(strip, "OnReplayButtonClicked"), std::move(replay));
    // Unlike the other two it has no press handler and its click stays with the strip.
    SceneObject& sound = slidingButton(strip, "SoundButton", BaseButtonsMenu::soundLook, {0, -3 * step, 0}, {}, to(strip, "OnSoundButtonClicked"));
    auto& looks = sound.addComponent<platform::ui::Button>();
    // At any other value the Button and the scale tween would both set the size.
    looks.pressScale = 1;  // its scale tween is the press animation
    looks.normalPicture = BaseButtonsMenu::soundLook;
    menu.SoundButton = sound;
    // The menu button ignores presses until the slide ends.
    menu.HomeButton->getComponent<platform::ui::PositionTween>()->onFinished = to(strip, "toogleEnable");

    constexpr float scale = 0.7f;
    SceneObject& menuButton = pictureChild(strip, "MenuButton", {}, "button_menu", kStripDepth + 1);
    menuButton.localScale = {scale, scale, 1};
    menuButton.addComponent<platform::BoxVolume>().size = {kRoundButton, kRoundButton, 0};
    menuButton.addComponent<platform::ui::TouchEvents>().clickHandler = to(strip, "OnMenuButtonClicked");
    pressTween(menuButton, scale);
    menu.MenuButton = menuButton;
    return strip;
}

// ---- splash ----

namespace {

void buildSplash(platform::Engine& engine) {
    SceneObject& root = engine.createObject("UIRoot");
    // Everything under the root is laid out in canvas pixels; this scale turns them into the
    // engine's units.
    root.localScale = platform::ui::uiRootScale();
    SceneObject& splash = child(root, "Splash");
    auto& logoScript = splash.addComponent<LogoScript>();
    logoScript.slidein = platform::audio::AudioClip{"sounds/whoosh.ogg"};
    logoScript.haha = platform::audio::AudioClip{"sounds/popup.ogg"};
    splash.addComponent<platform::audio::AudioSource>();

    // The animation: the backdrop fades in (then the slide-in sound), the logo drops into
    // place (then the laugh).
    auto& fade = pictureChild(splash, "Background", {}, "menu_background", 0).addComponent<platform::ui::AlphaTween>();
    fade.from = 0;
    fade.to = 1;
    // Neither splash tween is switched off, so nothing has to start them. The fade takes 0.2 s and
    // the drop 0.8 s, which puts the slide-in sound before the laugh.
    fade.duration = 0.2f;
    fade.clock = platform::ui::TweenClock::Unscaled;
    fade.onFinished = to(splash, "playSlideIn");
    // Starts at y = 600, above the canvas top at 360, and matches drop.from, so the logo is out of
    // sight before the tween first moves it.
    SceneObject& logo = pictureChild(splash, "Logo", {0, 600, 0}, "logo", 1);
    // Falls with the logo as its child and comes to rest at 40 - 104 = -64.
    label(logo, "Title", {0, -104, 0}, "TAMBORLY", 44, 2, kLight);
    auto& drop = logo.addComponent<platform::ui::PositionTween>();
    drop.from = {0, 600, 0};
    drop.to = {0, 40, 0};
    drop.duration = 0.8f;
    drop.clock = platform::ui::TweenClock::Unscaled;
    drop.curve = platform::ui::TweenCurve::EaseOut;
    drop.onFinished = to(splash, "playHaha");
}

}  // namespace

// Only hands over the builder; the splash objects are made when the engine runs it for this scene.
void registerSplash(platform::Engine& engine) { engine.registerScene(SplashScene, buildSplash); }

}  // namespace tamborly::scenes
