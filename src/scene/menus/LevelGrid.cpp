// LevelGrid.cpp - the level grid: 50 tiles in rows of four, scrolled by drag or by the slider,
// between a header (title, coin total, close) and a footer (home, next).
#include "scene/MenuPanels.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/KitchenCatalogue.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/SelectionScreen.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/back_button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/table.hpp"

#include <string>

namespace tamborly::scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::text::tr;
using platform::text::verbatim;
using parts::boxed;
using parts::child;
using parts::picture;
using parts::button;
using parts::makeButton;
using menus::pictureChild;
using menus::label;
using menus::to;
using menus::coinPlate;
using menus::kLight;
using depths::menus::kMenuDepth;

constexpr float kGridTop = 175;         // centre of the first row at scroll value 0
constexpr float kRowHeight = 130;
constexpr float kColumnWidth = 150;
constexpr float kGridTravel = 1200;     // the last row rests just above the footer at value 1

// A bar across the canvas that takes the touches of the rows scrolled under it.
void shieldOver(SceneObject& bar, float height) {
    auto& shield = bar.addComponent<platform::BoxVolume>();
    shield.size = {platform::ui::kCanvasWidth, height, 0};
    shield.shield = true;
}

platform::Template gridRow() {
    return {"GridRow", [](SceneObject& row) {
                auto& layout = row.addComponent<platform::ui::Table>();
                layout.columns = 4;
                layout.cellWidth = kColumnWidth;
                layout.cellHeight = 0;
            }};
}

// Children by index: 0 play mark, 1 and 3 spacers (the code addresses 0, 2 and 4 only),
// 2 the level number, 4 the star holder with three star places.
platform::Template gridButton(Ref<SceneObject> panel) {
    return {"GridButton", [panel](SceneObject& tile) {
                constexpr int d = kMenuDepth + 5;
                picture(tile, "level_button_disabled", d);
                makeButton(tile, {panel, "OnLevelButtonClick"});
                parts::refusalShake(tile);  // a locked level's answer
                pictureChild(tile, "PlayMark", {0, -14, 0}, "level_play_disabled", d + 1);
                child(tile, "Spacer1");
                boxed(label(tile, "Number", {0, 26, 0}, {}, 40, d + 1), 110, 52);
                child(tile, "Spacer3");
                SceneObject& stars = child(tile, "Stars", {0, -52, 0});
                for (int k = 0; k < 3; ++k) pictureChild(stars, "Star" + std::to_string(k), {(k - 1) * 34.0f, 0, 0}, "level_star_empty", d + 2);
                pictureChild(tile, "KitchenColour", {0, -4, 0}, "tile_backing", d - 1);  // the kitchen ahead, behind the tile
            }};
}

void buildSelectionScreen(SceneObject& panel) {
    auto& grid = panel.addComponent<SelectionScreen>();
    constexpr int d = kMenuDepth;
    pictureChild(panel, "Background", {}, "menu_background", d);

    SceneObject& view = child(panel, "ScrollView");
    // Takes a finger between the tiles; the header, footer and slider lie above it.
    view.addComponent<platform::BoxVolume>().size = {platform::ui::kCanvasWidth, platform::ui::kCanvasHeight, 0};
    SceneObject& table = child(view, "Table", {0, kGridTop, 0});
    auto& rows = table.addComponent<platform::ui::Table>();
    rows.columns = 1;
    rows.cellHeight = kRowHeight;

    SceneObject& track = pictureChild(panel, "Slider", {470, -5, 0}, "slider_track_vertical", d + 12);
    track.addComponent<platform::BoxVolume>().size = {80, 460, 0};
    auto& slider = track.addComponent<platform::ui::Slider>();
    slider.axis = platform::ui::SliderAxis::Vertical;
    slider.length = 400;
    slider.thumb = pictureChild(track, "Thumb", {}, "slider_thumb", d + 13);
    auto& scroll = view.addComponent<platform::ui::ScrollView>();
    scroll.content = table;
    scroll.slider = slider;
    scroll.travel = kGridTravel;

    // Header and footer bars cover the rows scrolled out of the window and take their touches.
    SceneObject& header = pictureChild(panel, "Header", {0, 300, 0}, "header_bar", d + 20);
    shieldOver(header, 120);
    pictureChild(header, "Ribbon", {0, -2, 0}, "ribbon", d + 21, 0.9f);
    boxed(label(header, "Title", {0, 4, 0}, tr("SELECT LEVEL"), 34, d + 22, kLight), 300, 56);  // the ribbon's face, scaled 0.9
    grid.totalEarnedLabel = coinPlate(header, {-500, 0, 0}, d + 21);
    button(header, "CloseButton", {560, 0, 0}, "button_close", d + 21, to(panel, "closeButton"), 0.8f).addComponent<platform::ui::BackButton>();
    SceneObject& footer = pictureChild(panel, "Footer", {0, -305, 0}, "footer_bar", d + 20);
    shieldOver(footer, 110);
    button(footer, "HomeButton", {-540, 0, 0}, "button_home", d + 21, to(panel, "HomeButton"), 0.8f);
    button(footer, "NextButton", {540, 0, 0}, "button_next", d + 21, to(panel, "NextButton"), 0.8f);
    SceneObject& hintPlate = pictureChild(footer, "LockedHint", {0, 0, 0}, "hint_plate", d + 21, 0.7f);
    grid.lockedHint = boxed(label(hintPlate, "Words", {0, 3, 0}, {}, 30, d + 22), 390, 48);  // the plate's face, scaled 0.7

    grid.totalNumberOfLevels = 50;
    grid.GridPrefab = gridRow();
    grid.GridButtonPrefab = gridButton(panel);
    grid.table = table;
    grid.slider = slider;
    grid.levelBGEnabled = "level_button_enabled";
    grid.levelBGDisabled = "level_button_disabled";
    grid.playButtonEnabled = "level_play_enabled";
    grid.playButtonDisabled = "level_play_disabled";
    const auto catalogue = kitchenCatalogue();
    grid.kitchens.assign(catalogue.begin(), catalogue.end());
    grid.filledStar = {"level_star_filled", "level_star_filled", "level_star_filled"};
}

}  // namespace

PanelTemplate selectionScreenPanel() { return {GameState::SelectionScene, false, {"SelectionScreen", buildSelectionScreen}}; }

}  // namespace tamborly::scenes
