// DrawDepths.hpp - every screen's drawing depths in one table, back to front. A widget of
// greater depth is drawn over, and touched before, one of lesser depth, so each screen keeps
// to its band and a popup covers and shields whatever lies under it:
//   kitchen and customers  -30 to 40    the goal popup  100    the store's popups  200
//   results and upgrades   300          kitchens        320    pause menu  500    options popup 520
//   adverts                800 on
// Items on the counter keep their resting depths with their classes (kitchen/*.hpp,
// kRestingDepth, 7 to 13) and rise to kitchen::kHeldDepth (20) while held.
#pragma once

#include "kitchen/KitchenItem.hpp"

namespace tamborly::scenes::depths {

namespace kitchen {
inline constexpr int kBackground = -30;  // customers walk at depths from -24, behind the counter
inline constexpr int kMenuBoard = -27;   // on the wall, behind every customer
inline constexpr int kCustomers = 2;
inline constexpr int kCounter = 4;
inline constexpr int kStations = 6;
inline constexpr int kPlaces = 7;
inline constexpr int kPadlock = 8;  // over a locked place, which holds no item
inline constexpr int kPopup = 25;
inline constexpr int kHud = 30;
}  // namespace kitchen

// Meat on a pan: its four cooking pictures, its steam and smoke, and the invisible handle that
// takes its touches over them.
namespace meat {
inline constexpr int kPictures = 9;  // raw; not ready, ready and burnt at 10 to 12
inline constexpr int kPuffs = 13;
inline constexpr int kHandle = 13;
inline constexpr int kProgressFrame = 13;  // the bar that fills while it is raw
inline constexpr int kProgressFill = 14;
}  // namespace meat

// The first level's guide: over everything on the counter, held items too, under the HUD and
// the goal popup.
namespace guide {
inline constexpr int kPlate = 28;
inline constexpr int kWords = 29;
inline constexpr int kHand = 29;
}  // namespace guide

// A customer walking in. Settled at its slot everything rises by 5, so those standing are
// drawn over those walking past; walking away the character drops by 19 (its face parts by
// 18), behind everyone. That band (-24 to 1) lies over the kitchen's background and under its
// counter, which covers the customers' lower edge. The order bubble, its items, the patience
// bar and the penalty sign lie over the counter and under an item held over them.
namespace customers {
inline constexpr int kCharacter = -5;
inline constexpr int kFaceParts = -4;
inline constexpr int kBubble = 8;
inline constexpr int kOrderItems = 14;
inline constexpr int kPatienceFrame = 14;
inline constexpr int kPatienceFill = 15;
inline constexpr int kPenalty = 16;
inline constexpr int kCoinPile = 17;  // on the counter, over a customer's bubble leaving with it
inline constexpr int kSparkle = 18;
inline constexpr int kCoinAmount = 19;   // the "+15" floating up from a collected pile
inline constexpr int kCoinCounter = 31;  // the level's coins, on the HUD
inline constexpr int kCoinEffect = 40;   // flies over the HUD to the coin bar
inline constexpr int kGoalLayer = 100;   // the goal popup covers the whole kitchen
inline constexpr int kGoalPanel = 101;
}  // namespace customers

namespace store {
inline constexpr int kPopup = 200;  // the dark layer
inline constexpr int kFrame = 201;
inline constexpr int kContent = 202;
inline constexpr int kText = 203;
}  // namespace store

namespace menus {
inline constexpr int kMenuDepth = 0;
inline constexpr int kStripDepth = 40;
inline constexpr int kPopupDepth = 300;  // results, upgrades
inline constexpr int kAnnouncementDepth = 310;  // "A new kitchen!" over the results
inline constexpr int kKitchensDepth = 320;  // the kitchens, over the upgrades they are opened from
inline constexpr int kOfferDepth = 340;  // the results' offer of the Relaxed kitchen speed, over the news
inline constexpr int kPauseDepth = 500;
inline constexpr int kConfirmDepth = 510;  // the question before a level is left
inline constexpr int kOptionsDepth = 520;
}  // namespace menus

namespace ads {
inline constexpr int kBanner = 800;
inline constexpr int kFullScreen = 900;
inline constexpr int kCard = 901;
inline constexpr int kCardContent = 902;
inline constexpr int kCardText = 903;
}  // namespace ads

// The orders the screens rely on.
static_assert(customers::kCharacter + 5 < kitchen::kCounter, "a settled customer stands behind the counter");
static_assert(kitchen::kBackground < customers::kCharacter - 19, "a customer walking away stays over the background");
static_assert(kitchen::kBackground < kitchen::kMenuBoard && kitchen::kMenuBoard < customers::kCharacter - 19, "the menu board lies on the wall, behind the customers");
static_assert(customers::kPenalty < tamborly::kitchen::kHeldDepth, "an item held over a customer is drawn over its bubble");
static_assert(tamborly::kitchen::kHeldDepth + 3 < guide::kPlate && guide::kHand < kitchen::kHud, "the guide shows over held items, under the HUD");
static_assert(tamborly::kitchen::kHeldDepth < kitchen::kPopup, "the kitchen's popups cover an item held");
static_assert(kitchen::kHud < customers::kCoinCounter && customers::kCoinCounter < customers::kCoinEffect, "coins fly over the HUD");
static_assert(customers::kGoalPanel < store::kPopup && store::kText < menus::kPopupDepth, "each popup band lies over the last");
static_assert(menus::kPopupDepth + 5 < menus::kAnnouncementDepth && menus::kAnnouncementDepth + 5 < menus::kKitchensDepth, "the news covers the results");
static_assert(menus::kPopupDepth + 5 < menus::kKitchensDepth && menus::kKitchensDepth + 8 < menus::kPauseDepth, "the kitchens cover the upgrades, pause covers them");
static_assert(menus::kKitchensDepth + 8 < menus::kOfferDepth && menus::kOfferDepth + 5 < menus::kPauseDepth, "the offer covers the results and their news");
static_assert(menus::kPopupDepth + 5 < menus::kPauseDepth && menus::kPauseDepth + 4 < menus::kOptionsDepth, "pause covers results, options cover pause");
static_assert(menus::kPauseDepth + 4 < menus::kConfirmDepth && menus::kConfirmDepth + 5 < menus::kOptionsDepth, "the question covers the pause menu");
static_assert(menus::kOptionsDepth + 4 < ads::kBanner, "adverts cover everything");

}  // namespace tamborly::scenes::depths
