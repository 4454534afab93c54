// AutoPlayer.cpp - what the bot does on each screen.
#include "bot/AutoPlayer.hpp"

#include "bot/Sight.hpp"
#include "platform/engine.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/canvas.hpp"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace tamborly::bot {

using platform::SceneObject;

namespace {

constexpr float kScrollStep = 60;          // canvas px the grid's slider thumb is dragged at a time
constexpr float kGridLow = -215, kGridHigh = 215;  // canvas y where a level button is in full view

std::optional<Gesture> tap(const std::optional<Seen>& seen) {
    if (!seen) return std::nullopt;
    return Gesture{seen->at};
}

}  // namespace

void AutoPlayer::play(platform::Engine& engine) {
    const double now = engine.time().unscaledTime;
    if (hand_.busy()) {
        hand_.move(engine);
        if (!hand_.busy()) readyAt_ = now + pace_.drawPause(random_);
        return;
    }
    if (now < readyAt_ || foundLocked_) return;
    const auto gesture = decide(engine, now);
    if (!gesture) {
        readyAt_ = now + kIdleLook;
        return;
    }
    if (gesture->size() == 1) {
        hand_.tap(gesture->front());
    } else {
        hand_.drag(pace_.drawDrag(*gesture, random_));
    }
    hand_.move(engine);
}

// The kitchen in plain view is played; otherwise whatever covers the screen comes first.
std::optional<Gesture> AutoPlayer::decide(platform::Engine& engine, double now) {
    if (const auto sight = lookAtKitchen(engine); sight && sight->uncovered) return playLevel(*sight, now);
    if (auto g = closeAdvertOrPopup(engine)) return g;
    if (auto g = leaveResults(engine, now)) return g;
    if (resultsSeenAt_ >= 0) return std::nullopt;  // still reading them
    if (auto g = shopKitchens(engine)) return g;
    if (auto g = shop(engine)) return g;
    if (auto g = tap(reachable(engine, "MainMenuPanel", "PlayButton"))) return g;
    return pickLevel(engine);
}

std::optional<Gesture> AutoPlayer::closeAdvertOrPopup(platform::Engine& engine) const {
    if (auto g = tap(reachable(engine, "AdInterstitial", "CloseButton"))) return g;
    if (auto g = tap(reachable(engine, "AdRewardedVideo", "SkipButton"))) return g;
    if (auto g = tap(reachable(engine, "LeaveLevelPopup", "StayButton"))) return g;  // the bot never gives a level up
    if (auto g = tap(reachable(engine, "PauseMenu", "ResumeButton"))) return g;
    if (auto g = tap(reachable(engine, "KitchenSpeedOffer", "NoButton"))) return g;  // the bot plays at the speed it was given
    static constexpr std::array<std::string_view, 5> popups{"DailyBonus", "StoreCongratulations", "RateUs", "Store", "NewKitchenPopup"};
    static constexpr std::array<std::string_view, 3> dismissals{"OkButton", "NotNowButton", "CloseButton"};
    for (std::string_view popup : popups) {
        for (std::string_view button : dismissals) {
            if (auto g = tap(reachable(engine, popup, button))) return g;
        }
    }
    return std::nullopt;
}

// The results are read for a moment, then the grid is next.
std::optional<Gesture> AutoPlayer::leaveResults(platform::Engine& engine, double now) {
    const auto next = reachable(engine, "LevelCompletePanel", "NextButton");
    if (!next) {
        resultsSeenAt_ = -1;
        return std::nullopt;
    }
    if (resultsSeenAt_ < 0) resultsSeenAt_ = now;
    if (now - resultsSeenAt_ < kReadResults) return std::nullopt;
    return tap(next);
}

// In the upgrades popup: the first upgrade it can afford, one at a time, then close.
std::optional<Gesture> AutoPlayer::shop(platform::Engine& engine) {
    if (auto g = tap(reachable(engine, "ConfirmPurchase", "BuyButton"))) return g;  // asked: yes, it chose to buy
    const auto close = reachable(engine, "kitchenPanel", "CloseButton");
    if (!close) return std::nullopt;
    if (!buysUpgrades) return tap(close);
    for (const auto& object : engine.objects()) {
        if (object->name != "UpgradeButton" || pictureOf(*object) != "upgrade_button_enabled" || !isUnder(*object, "kitchenPanel")) continue;
        // A station at its highest level has every mark filled; its button sells nothing.
        const SceneObject* line = object->parent();
        bool room = false;
        for (const SceneObject* part : line->children()) room = room || pictureOf(*part) == "upgrade_mark_empty";
        if (!room) continue;
        if (auto g = tap(seenIfReachable(engine, *object))) return g;
    }
    if (!kitchensLooked_) {
        kitchensLooked_ = true;
        if (auto g = tap(reachable(engine, "kitchenPanel", "KitchensButton"))) return g;
    }
    return tap(close);
}

// After the upgrades: a kitchen it can afford (a green BUY), one a level, then back.
std::optional<Gesture> AutoPlayer::shopKitchens(platform::Engine& engine) {
    const auto close = reachable(engine, "KitchensPanel", "CloseButton");
    if (!close) return std::nullopt;
    if (!buysUpgrades || kitchenBought_) return tap(close);
    for (const auto& object : engine.objects()) {
        if (object->name != "Action" || pictureOf(*object) != "button_wide_green" || !isUnder(*object, "KitchensPanel")) continue;
        if (auto g = tap(seenIfReachable(engine, *object))) {
            kitchenBought_ = true;
            return g;
        }
    }
    return tap(close);
}

// On the grid: the level asked for (or the newest one open), scrolled into view first.
std::optional<Gesture> AutoPlayer::pickLevel(platform::Engine& engine) {
    std::vector<const SceneObject*> tiles;
    for (const auto& object : engine.objects()) {
        if (object->name == "GridButton" && object->activeInHierarchy() && isUnder(*object, "SelectionScreen")) tiles.push_back(object.get());
    }
    if (tiles.empty() || !reachable(engine, "SelectionScreen", "HomeButton")) return std::nullopt;
    const auto open = [](const SceneObject& tile) { return pictureOf(tile) == "level_button_enabled"; };
    const auto levelOf = [](const SceneObject& tile) {
        int level = 0;
        std::from_chars(tile.tag.data(), tile.tag.data() + tile.tag.size(), level);
        return level;  // 0 for a tile without a number
    };
    const SceneObject* chosen = nullptr;
    for (const SceneObject* tile : tiles) {
        if (wantedLevel) {
            if (levelOf(*tile) == *wantedLevel) chosen = tile;
        } else if (open(*tile) && (!chosen || levelOf(*tile) > levelOf(*chosen))) {
            chosen = tile;
        }
    }
    if (!chosen) return std::nullopt;
    if (!open(*chosen)) {
        foundLocked_ = true;
        return std::nullopt;
    }
    const auto seen = seenIfTouchable(*chosen);
    if (!seen) return std::nullopt;
    if (seen->at.y >= kGridLow && seen->at.y <= kGridHigh) {
        if (auto g = tap(seenIfReachable(engine, *chosen))) {
            shopped_ = false;
            kitchensLooked_ = false;
            kitchenBought_ = false;
            return g;
        }
    }
    // The slider's track takes the finger; pressed where its thumb is, it moves with it.
    const auto track = reachable(engine, "SelectionScreen", "Slider");
    const SceneObject* thumb = track ? track->object->findChild("Thumb") : nullptr;
    if (!thumb) return std::nullopt;
    const Point at = platform::ui::worldToCanvas(thumb->worldPosition());
    const float step = seen->at.y < kGridLow ? kScrollStep : -kScrollStep;  // down the track shows lower rows
    return Gesture{at, {at.x, at.y - step, 0}};
}

// In the level: the upgrades first, once, then the kitchen.
std::optional<Gesture> AutoPlayer::playLevel(const KitchenSight& sight, double now) {
    if (buysUpgrades && !shopped_ && sight.upgradesButton) {
        shopped_ = true;
        return tap(sight.upgradesButton);
    }
    return cook_.next(sight, now);
}

}  // namespace tamborly::bot
