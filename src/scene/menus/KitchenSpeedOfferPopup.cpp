// KitchenSpeedOfferPopup.cpp - the results' offer of the Relaxed kitchen speed: a popup over
// the results that asks in a sentence, with YES and NO. Brown ink on the cream panel (9:1), the
// deepest dark on both buttons.
#include "scene/menus/KitchenSpeedOfferPopup.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/menus/MenuParts.hpp"

#include "menus/KitchenSpeedOffer.hpp"
#include "platform/ui/back_button.hpp"

namespace tamborly::scenes {

using platform::SceneObject;

void addKitchenSpeedOffer(SceneObject& results) {
    constexpr int d = depths::menus::kOfferDepth;
    SceneObject& holder = parts::child(results, "KitchenSpeedOffer");
    auto& offer = holder.addComponent<KitchenSpeedOffer>();
    SceneObject& popup = parts::child(holder, "Popup");
    menus::popupFrame(popup, "panel_small", {}, {680, 380, 0}, 178, platform::text::tr("TRY RELAXED?"), d);
    menus::boxed(menus::label(popup, "Message", {0, 70, 0}, platform::text::tr("Missed it twice? A relaxed kitchen runs"), 28, d + 3), 640, 38);
    menus::boxed(menus::label(popup, "Message2", {0, 30, 0}, platform::text::tr("slower, with the same coins and stars."), 28, d + 3), 640, 38);
    menus::boxed(menus::label(popup, "Message3", {0, -10, 0}, platform::text::tr("The options can change it back."), 28, d + 3), 640, 38);
    parts::wideButton(popup, "YesButton", {-140, -110, 0}, "button_wide_green", platform::text::tr("YES"), d + 3, menus::to(holder, "onYesButton"), 0.9f, parts::kDeepInk);
    parts::wideButton(popup, "NoButton", {140, -110, 0}, "button_wide_orange", platform::text::tr("NO"), d + 3, menus::to(holder, "onNoButton"), 0.9f, parts::kDeepInk)
        .addComponent<platform::ui::BackButton>();  // the back key keeps the kitchen as it is
    popup.setActive(false);
    offer.popup = popup;
}

}  // namespace tamborly::scenes
