// KitchenUpgrades.cpp - the kitchen upgrades popup: one row per station with its level marks, price,
// the experience levels it costs and its upgrade button, under headings that name the columns.
#include "scene/MenuPanels.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/PopupSound.hpp"
#include "menus/kitchenPanel.hpp"
#include "platform/ui/back_button.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::text::tr;
using platform::text::verbatim;
using parts::boxed;
using platform::ui::TextAlignment;
using platform::ui::Widget;
using parts::child;
using parts::picture;
using parts::button;
using menus::pictureChild;
using menus::label;
using menus::to;
using menus::popupFrame;
using menus::coinPlate;
using menus::kInk;
using depths::menus::kPopupDepth;

// Builds the kitchen upgrades popup as a tree of scene objects and fills one kitchenPanel
// component with references to the labels, marks and buttons it works on. A constant table
// describes the stations, and each entry points at the kitchenPanel fields its row belongs to.
// buildKitchenUpgrades adds the component first, since the rows and the purchase question store
// their parts straight into it. Buttons name their handler methods as strings addressed to the
// panel object, so a method renamed in the component has to be renamed here as well.
struct UpgradeRow {
    const char* name;
    const char* icon;
    int marks;
    // These pointers to members name fields of kitchenPanel, not values: upgradeRow applies them
    // to its shop, so one function fills different fields for each row. Price and requirement
    // share a type, so swapping the two still compiles and puts each figure under the other's
    // heading.
    kitchenPanel::Marks kitchenPanel::*levelMarks;
    kitchenPanel::LabelRef kitchenPanel::*price;
    kitchenPanel::LabelRef kitchenPanel::*requirement;
    kitchenPanel::ObjectRef kitchenPanel::*upgradeButton;
    const char* onClick;
};

// The order here is the order on screen, top to bottom. Each name is both the row's object name
// and the phrase to translate. Match rows by use and not by field name: burgerBunUpgrade is the
// button of the plates, burgerUpgrade that of the patty pans.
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
    // The smaller ratio keeps the picture's proportions and fits both sides: 120 by 80 gives
    // min(0.5, 0.75) = 0.5, so 60 by 40. A picture smaller than the box is enlarged. The division
    // needs the nonzero size that the widget has once its picture is set.
    const float fit = std::min(iconBox / icon.width, iconBox / icon.height);
    icon.width *= fit;
    icon.height *= fit;
    boxed(label(line, "Name", {-405, 0, 0}, tr(row.name), 24, d, kInk, TextAlignment::Left), 265, 40);  // up to the first mark
    // Marks are appended from left to right, so their index in the list follows their place in the
    // row. Four marks stand at -110, -70, -30 and 10; a fifth would land at 50, on the coin
    // centred at 60.
    for (int i = 0; i < row.marks; ++i) {
        (shop.*row.levelMarks).emplace_back(pictureChild(line, "Mark" + std::to_string(i), {-110 + 40.0f * i, 0, 0}, "upgrade_mark_empty", d));
    }
    pictureChild(line, "CoinIcon", {60, 0, 0}, "coin", d, 0.7f);
    // Left aligned, so the figure grows to the right from 85, and its box ends at 195, before the
    // badge centred at 210.
    shop.*row.price = boxed(label(line, "Price", {85, 0, 0}, verbatim("0"), 28, d, kInk, TextAlignment::Left), 110, 40);
    pictureChild(line, "XpIcon", {210, 0, 0}, "xp_badge", d, 0.6f);
    shop.*row.requirement = boxed(label(line, "Requirement", {235, 0, 0}, verbatim("0"), 28, d, kInk, TextAlignment::Left), 110, 40);
    // The picture is the panel's: no press looks.
    SceneObject& upgrade = button(line, "UpgradeButton", {400, 0, 0}, "upgrade_button_disabled", d, to(panel, row.onClick), 0.75f);
    parts::refusalShake(upgrade);  // a grey button's answer
    shop.*row.upgradeButton = upgrade;
}

// The question before a purchase: what it costs, and the level the player drops to.
void confirmPurchase(SceneObject& panel, kitchenPanel& shop) {
    // Above the refusal line at +6, so the question's dark layer covers the whole popup, its close
    // button included.
    constexpr int d = kPopupDepth + 10;
    SceneObject& popup = child(panel, "ConfirmPurchase");
    // Title, price and drop start empty and are kept by the component, because their words depend
    // on the upgrade being bought.
    shop.confirmTitle = popupFrame(popup, "panel_small", {}, {640, 340, 0}, 158, {}, d);
    shop.confirmPrice = boxed(label(popup, "Price", {0, 50, 0}, {}, 30, d + 3), 580, 40);
    shop.confirmDrop = boxed(label(popup, "Drop", {0, 8, 0}, {}, 30, d + 3), 580, 40);
    // Both answers go to the panel, not to this popup, because kitchenPanel sits on the panel.
    parts::wideButton(popup, "BuyButton", {-140, -95, 0}, "button_wide_green", tr("BUY"), d + 3, to(panel, "onConfirmBuy"), 0.9f, parts::kDeepInk);
    parts::wideButton(popup, "CancelButton", {140, -95, 0}, "button_wide_orange", tr("CANCEL"), d + 3, to(panel, "onConfirmCancel"), 0.9f, parts::kDeepInk)
        .addComponent<platform::ui::BackButton>();
    shop.confirmPopup = popup;
    // Hidden until a purchase is asked about; left active, its dark layer would take the touches
    // meant for the rows.
    popup.setActive(false);
}

// Over the columns of the rows: what the marks, the price and the experience figure are.
void columnHeadings(SceneObject& panel, float y) {
    constexpr int d = kPopupDepth + 3;
    SceneObject& headings = child(panel, "Headings", {0, y, 0});
    // Centred over a row of four marks, which runs from -110 to 10; rows with three marks end one
    // step short of it.
    boxed(label(headings, "Places", {-50, 0, 0}, tr("PLACES"), parts::kSmallestText, d), 160, 36);
    boxed(label(headings, "Price", {110, 0, 0}, tr("PRICE"), parts::kSmallestText, d), 120, 36);
    boxed(label(headings, "Experience", {240, 0, 0}, tr("XP LEVELS"), parts::kSmallestText, d), 150, 36);
}

void buildKitchenUpgrades(SceneObject& panel) {
    auto& shop = panel.addComponent<kitchenPanel>();
    panel.addComponent<PopupSound>();
    constexpr int d = kPopupDepth;
    // The offset of -20 moves only the frame, which then spans 305 down to -345; the ribbon at 300
    // sits on its top edge.
    popupFrame(panel, "panel_large", {0, -20, 0}, {1060, 650, 0}, 300, tr("KITCHEN UPGRADES"), d);
    shop.totalEarnedLabel = coinPlate(panel, {-380, 240, 0}, d + 3);
    button(panel, "CloseButton", {505, 285, 0}, "button_close", d + 4, to(panel, "onClickCloseButton"), 0.7f).addComponent<platform::ui::BackButton>();
    menus::kitchensButton(panel, {390, 262, 0}, d + 4, 0.75f);  // 90 px: a thumb's target
    columnHeadings(panel, 218);
    // Seven rows, 68 apart, run from 170 down to -238. An eighth would sit at -306, under the
    // refusal plate, which covers -288 to -348.
    float y = 170;
    for (const UpgradeRow& row : kUpgradeRows) {
        upgradeRow(panel, shop, row, y);
        y -= 68;
    }
    // Over the frame's foot, on a dark plate: white words that stand out from the rows and the frame.
    SceneObject& refusal = child(panel, "RefusalPlate", {0, -318, 0});
    Widget& plate = picture(refusal, "label_plate", d + 5);
    plate.width = 560;
    plate.height = 60;
    shop.refusalLine = boxed(label(refusal, "RefusalLine", {0, 2, 0}, {}, 28, d + 6, menus::kLight), 530, 44);
    confirmPurchase(panel, shop);
    // The rows are built with the empty mark and the disabled button, so a changed picture name
    // there has to be changed here too.
    shop.filledTexture = "upgrade_mark_filled";
    shop.enabledTexture = "upgrade_button_enabled";
    shop.disabledTexture = "upgrade_button_disabled";
}

}  // namespace

// buildKitchenUpgrades is local to this file, so the template is the way to reach it. The flag is
// true here, while the main menu and the level grid pass false.
PanelTemplate kitchenUpgradesPanel() { return {GameState::unlockKitchenItems, true, {"kitchenPanel", buildKitchenUpgrades}}; }

}  // namespace tamborly::scenes
