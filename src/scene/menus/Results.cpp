// Results.cpp - the results popup over the ended level: stars, the level's figures, home,
// restart and next.
#include "scene/MenuPanels.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/menus/KitchenSpeedOfferPopup.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/KitchenAnnouncement.hpp"
#include "platform/ui/back_button.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "scene/KitchenCatalogue.hpp"
#include "platform/ui/particle_emitter.hpp"

#include <array>
#include <string>

namespace tamborly::scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::text::tr;
using platform::text::verbatim;
using parts::boxed;
using platform::Vec3;
using platform::ui::Label;
using platform::ui::TextAlignment;
using parts::child;
using parts::button;
using menus::pictureChild;
using menus::label;
using menus::to;
using menus::popupFrame;
using menus::kInk;
using depths::menus::kPopupDepth;
using depths::menus::kAnnouncementDepth;

// The news of a kitchen opened, hidden until there is some: its picture and name.
void kitchenNews(SceneObject& panel) {
    // The component sits on the panel, not on the popup it controls, so it stays reachable while
    // the popup is hidden. Its picture, counter, name and popup fields are filled below as those
    // pieces are built.
    auto& news = panel.addComponent<KitchenAnnouncement>();
    const auto catalogue = kitchenCatalogue();
    news.kitchens.assign(catalogue.begin(), catalogue.end());
    constexpr int d = kAnnouncementDepth;
    SceneObject& popup = child(panel, "NewKitchenPopup");
    popupFrame(popup, "panel_small", {0, 10, 0}, {620, 500, 0}, 230, tr("A NEW KITCHEN!"), d);
    // The 1280 x 720 picture becomes 448 x 252 at this scale, which fits the 620 x 500 popup.
    constexpr float kLookScale = 0.35f;  // of the 1280 x 720 kitchen
    SceneObject& look = child(popup, "Picture", {0, 70, 0});
    news.picture = parts::picture(look, "kitchen_background", d + 3, kLookScale);
    // The counter's offset is multiplied by the same scale as its picture (-5 becomes -1.75), so
    // it keeps its place against the background. A change of kLookScale then moves both together.
    news.counter = parts::picture(child(look, "Counter", {0, -5 * kLookScale, 0}), "counter", d + 4, kLookScale);
    news.name = boxed(label(popup, "Name", {0, -92, 0}, {}, 34, d + 3, kInk), 560, 48);
    // The click goes to the panel, where KitchenAnnouncement was added, and not to the popup the
    // button belongs to.
    button(popup, "OkButton", {0, -178, 0}, "button_ok", d + 4, to(panel, "onClickOk"), 0.8f).addComponent<platform::ui::BackButton>();
    popup.setActive(false);
    news.popup = popup;
}

// Adds LevelCompletePanel first, then hands it each label, star and object as it is built. The
// texts made here are starting values, empty or 0. The panel also carries the kitchen announcement
// and the kitchen speed offer, both added at the end.
void buildLevelComplete(SceneObject& panel) {
    auto& results = panel.addComponent<LevelCompletePanel>();
    constexpr int d = kPopupDepth;
    // The frame's title is created empty and kept as the level text, since the level is not known
    // while the panel is being built.
    results.levelTextLabel = popupFrame(panel, "panel_large", {0, -10, 0}, {800, 540, 0}, 262, {}, d);

    // The outer stars stand 170 to either side and 18 lower than the middle one, which gives a
    // shallow arch.
    const std::array<Vec3, 3> starPlaces{{{-170, 152, 0}, {0, 170, 0}, {170, 152, 0}}};
    for (std::size_t i = 0; i < starPlaces.size(); ++i) {
        // Each pass adds one star and one filled picture name, so both lists have three entries
        // and share an index. The star starts with the same empty picture that emptyStar names
        // below.
        results.stars.emplace_back(pictureChild(panel, "Star" + std::to_string(i), starPlaces[i], "star_big_empty", d + 3, 0.8f));
        results.filledStar.push_back("star_big_filled");
    }
    results.emptyStar = "star_big_empty";

    SceneObject& celebration = child(panel, "Particles", {0, 162, 0});
    auto& sparkles = celebration.addComponent<platform::ui::ParticleEmitter>();
    sparkles.pictureName = "sparkle";
    // One step above the stars' depth of d + 3.
    sparkles.depth = d + 4;
    sparkles.ratePerSecond = 24;
    sparkles.speedMin = 120;
    sparkles.speedMax = 260;
    sparkles.spreadDegrees = 80;
    sparkles.gravity = 160;
    sparkles.startSize = 36;
    // Unscaled time keeps the sparkles moving when the game's time scale is 0 or slowed.
    sparkles.clock = platform::ui::TweenClock::Unscaled;
    // Starts switched off; the reference kept in results.particles is how the panel can reach it
    // to switch it on.
    celebration.setActive(false);
    results.particles = celebration;

    // Pairs a row's title with the panel field that receives its value label. The pointer to
    // member lets one loop fill seven different fields, so a new figure needs a field and a line
    // in the table.
    struct Row {
        const char* title;
        Ref<Label> LevelCompletePanel::*field;
    };
    constexpr std::array<Row, 7> rows{{{"COINS EARNED", &LevelCompletePanel::coinsEarnedLabel},
                                       {"TIPS EARNED", &LevelCompletePanel::tipsEarnedLabel},
                                       {"CUSTOMERS SERVED", &LevelCompletePanel::customerServedLabel},
                                       {"CUSTOMERS LOST", &LevelCompletePanel::customerLostLabel},
                                       {"LEFT WAITING", &LevelCompletePanel::leftWaitingLabel},
                                       {"EARNED NOW", &LevelCompletePanel::earnedNowLabel},
                                       {"TOTAL COINS", &LevelCompletePanel::totalEarnedLabel}}};
    // Seven rows at steps of 30 run from 76 down to -104, and the loop leaves y at -134. The three
    // lines below count from there: verdict -142, cost -174, save -206. Another row would push
    // them all down by 30, towards the buttons at -275.
    float y = 76;  // under the stars
    for (const Row& row : rows) {
        // The title serves twice: untranslated as the object's name, and through tr() as the text
        // shown. The boxes of title and value take 430 + 150 = 580 of the 600 units between the
        // two columns, which leaves room for longer translations.
        boxed(label(panel, row.title, {-300, y, 0}, tr(row.title), 28, d + 3, kInk, TextAlignment::Left), 430, 34);
        results.*row.field = boxed(label(panel, std::string(row.title) + " value", {300, y, 0}, verbatim("0"), 30, d + 3, kInk, TextAlignment::Right), 150, 38);
        y -= 30;
    }
    // Why: the goal against the coins, and what cost most; then whether the progress is saved.
    results.verdictLabel = boxed(label(panel, "Verdict", {0, y - 8, 0}, {}, 26, d + 3, parts::kDeepInk), 720, 34);
    results.costLabel = boxed(label(panel, "Cost", {0, y - 40, 0}, {}, 26, d + 3, parts::kDeepInk), 720, 34);
    results.saveLabel = boxed(label(panel, "Save", {0, y - 72, 0}, {}, 26, d + 3, parts::kDeepInk), 720, 34);

    // The three buttons send their clicks to the panel by handler name. The names are plain
    // strings, so the compiler does not notice when a handler is renamed.
    button(panel, "MainMenuButton", {-170, -275, 0}, "button_home", d + 5, to(panel, "onClickMainMenuButton"), 0.9f);
    button(panel, "RestartButton", {0, -275, 0}, "button_restart", d + 5, to(panel, "onClickRestartButton"), 0.9f);
    button(panel, "NextButton", {170, -275, 0}, "button_next", d + 5, to(panel, "onClickNextButton"), 0.9f);
    // The announcement uses its own depth, kAnnouncementDepth, instead of the d of this panel.
    kitchenNews(panel);
    addKitchenSpeedOffer(panel);
}

}  // namespace

// buildLevelComplete is passed on without being called, so nothing is built until the template is
// used.
PanelTemplate levelCompletePanel() { return {GameState::LevelComplete, true, {"LevelCompletePanel", buildLevelComplete}}; }

}  // namespace tamborly::scenes
