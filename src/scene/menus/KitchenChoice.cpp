// KitchenChoice.cpp - the KITCHENS popup: five cards side by side, each with the kitchen's
// picture framed in its colour, its name, its price or whether it is owned, and its button.
#include "scene/MenuPanels.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/KitchenCatalogue.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/KitchensPanel.hpp"
#include "platform/ui/back_button.hpp"

#include <string>

namespace tamborly::scenes {

namespace {

using platform::SceneObject;
using platform::text::tr;
using platform::text::verbatim;
using parts::boxed;
using platform::ui::Widget;
using parts::child;
using parts::picture;
using parts::makeButton;
using parts::kDeepInk;
using menus::pictureChild;
using menus::label;
using menus::to;
using menus::popupFrame;
using menus::coinPlate;
using menus::kInk;
using depths::menus::kKitchensDepth;

// Builds the kitchens popup: buildKitchens puts a KitchensPanel on the root, draws the frame and
// calls card for each catalogue entry. card draws one kitchen and appends references to its
// changeable parts to the panel's cards. Cards, kitchens and button tags share one index, so their
// order must stay the same.
constexpr float kCardStep = 208;   // canvas px between card centres
constexpr float kCardWidth = 198;
constexpr float kPictureWidth = 176;  // the kitchen's 1280 x 720 picture, shrunk
constexpr float kButtonWidth = 184, kButtonHeight = 90;  // a thumb's target (at least 88 px)

// Sets the size outright, whatever the art's proportions, so the picture may be stretched. Returns
// the widget so that it can wrap a picture call.
Widget& sized(Widget& widget, float width, float height) {
    widget.width = width;
    widget.height = height;
    return widget;
}

void card(SceneObject& panel, KitchensPanel& kitchensPanel, const kitchens::Kitchen& kitchen, int number) {
    // Depths count up from here: card d, coloured frame d + 1, picture d + 2, counter d + 3, and
    // the lock over them at d + 4.
    constexpr int d = kKitchensDepth + 3;
    // Card 2 is the middle one, so numbers 0 to 4 give x from -416 to 416, with 10 px between
    // neighbours. The 2 is fixed: a different number of kitchens would need a new centre.
    const float x = (number - 2) * kCardStep;
    SceneObject& root = child(panel, "Kitchen" + std::to_string(number), {x, -45, 0});
    parts::refusalShake(root);
    sized(picture(root, "panel_small", d), kCardWidth, 390);
    // Leaves 8 px of colour on each side of the picture: 192 by 115 px around 176 by 99.
    Widget& frame = sized(picture(child(root, "Frame", {0, 118, 0}), "panel_small", d + 1), kPictureWidth + 16, kPictureWidth * 720 / 1280 + 16);
    frame.color = kitchen.colour;
    constexpr float kLookScale = kPictureWidth / 1280;
    sized(picture(child(root, "Picture", {0, 118, 0}), kitchen.background, d + 2), kPictureWidth, 720 * kLookScale);
    // The counter is shrunk by the same 176 / 1280 = 0.1375 as the background and keeps its place,
    // the y of -5 in the kitchen layout: about 17.9 px high, 0.7 px below the picture's centre.
    sized(picture(child(root, "Counter", {0, 118 - 5 * kLookScale, 0}), kitchen.counter, d + 3), kPictureWidth, 130 * kLookScale);
    SceneObject& lock = pictureChild(root, "Lock", {0, 118, 0}, "lock", d + 4);
    boxed(label(root, "Name", {0, 40, 0}, tr(kitchen.name), 24, d + 1, kInk), kCardWidth - 20, 40);  // one line: the picture is above

    KitchensPanel::Card made;
    made.card = root;
    made.lock = lock;
    // Price and owned mark are built at the same spot, so only one of them should be visible at a
    // time; the panel gets references to both.
    SceneObject& price = child(root, "Price", {0, -20, 0});
    pictureChild(price, "Coin", {-52, 0, 0}, "coin", d + 1, 0.7f);
    made.priceLabel = boxed(label(price, "Amount", {12, 0, 0}, verbatim("0"), 30, d + 1, kDeepInk), 100, 40);
    made.price = price;
    SceneObject& owned = child(root, "Owned", {0, -20, 0});
    pictureChild(owned, "Tick", {-66, 0, 0}, "upgrade_mark_filled", d + 1);
    made.ownedLabel = boxed(label(owned, "Label", {14, 0, 0}, tr("OWNED"), 28, d + 1, kDeepInk), kCardWidth - 70, 40);
    made.owned = owned;
    SceneObject& action = child(root, "Action", {0, -100, 0});
    sized(picture(action, "button_wide_grey", d + 1), kButtonWidth, kButtonHeight);
    // Comes after the picture is resized, so the touch box is 184 by 90 px and not the art's own
    // size.
    makeButton(action, to(panel, "onClickKitchen"));
    // The cards share one click handler; the tag, "0" for the first, says which kitchen was
    // tapped.
    action.tag = std::to_string(number);
    made.actionLabel = boxed(label(action, "Label", {0, 4, 0}, {}, 30, d + 2, kDeepInk), kButtonWidth - 36, kButtonHeight - 12);
    made.action = action;
    kitchensPanel.cards.push_back(made);
}

void buildKitchens(SceneObject& panel) {
    auto& kitchensPanel = panel.addComponent<KitchensPanel>();
    constexpr int d = kKitchensDepth;
    popupFrame(panel, "panel_large", {0, -15, 0}, {1100, 540, 0}, 238, tr("KITCHENS"), d);
    kitchensPanel.totalEarnedLabel = coinPlate(panel, {-400, 192, 0}, d + 3);
    parts::button(panel, "CloseButton", {505, 222, 0}, "button_close", d + 4, to(panel, "onClickCloseButton"), 0.75f)
        .addComponent<platform::ui::BackButton>();
    const auto catalogue = kitchenCatalogue();
    // The panel keeps its own copy of the entries, in the order in which the loop below adds the
    // cards.
    kitchensPanel.kitchens.assign(catalogue.begin(), catalogue.end());
    for (std::size_t i = 0; i < catalogue.size(); ++i) card(panel, kitchensPanel, catalogue[i], static_cast<int>(i));
    // Names of the button pictures for the panel to choose from; the cards are built with the grey
    // one.
    kitchensPanel.buyLook = "button_wide_green";
    kitchensPanel.useLook = "button_wide_orange";
    kitchensPanel.unavailableLook = "button_wide_grey";
}

}  // namespace

PanelTemplate kitchensPanel() { return {GameState::Kitchens, true, {"KitchensPanel", buildKitchens}}; }

}  // namespace tamborly::scenes
