// AutoPlayer.hpp - the autoplay bot: a player who looks at the screen, thinks a moment and
// uses one finger. Through the menus it goes main menu -> level grid -> the level it is asked
// for -> results -> grid, closes adverts and popups as a person would, buys the kitchen
// upgrades it can afford when a level starts, then a kitchen it can afford, and in the level
// cooks and serves (Cook). It acts only through pointer events at its pace; its pauses come
// from its own generator, so a headless run with one seed plays the same every time.
#pragma once

#include "bot/Cook.hpp"
#include "bot/Hand.hpp"
#include "bot/Pace.hpp"
#include "platform/random.hpp"

#include <cstdint>
#include <optional>

namespace platform {
class Engine;
}

namespace tamborly::bot {

class AutoPlayer {
public:
    static constexpr float kIdleLook = 0.1f;     // unscaled s before looking again at a quiet screen
    static constexpr float kReadResults = 1.0f;  // unscaled s spent on the results before moving on

    explicit AutoPlayer(std::uint32_t seed, Pace pace = kQuickPace) : hand_(pace.fingerSpeed), pace_(pace), random_(seed) {}

    // The level to pick on the grid; none: the one after the last level played.
    std::optional<int> wantedLevel;
    // False: the kitchen stays as it is, to measure what the upgrades are worth (no kitchen is
    // bought either).
    bool buysUpgrades = true;

    // Once per frame, before the engine runs it.
    void play(platform::Engine& engine);
    // The level asked for was locked on the grid: there is nothing more to play.
    bool foundLocked() const { return foundLocked_; }

private:
    std::optional<Gesture> decide(platform::Engine& engine, double now);
    std::optional<Gesture> closeAdvertOrPopup(platform::Engine& engine) const;
    std::optional<Gesture> leaveResults(platform::Engine& engine, double now);
    std::optional<Gesture> shop(platform::Engine& engine);
    std::optional<Gesture> shopKitchens(platform::Engine& engine);
    std::optional<Gesture> pickLevel(platform::Engine& engine);
    std::optional<Gesture> playLevel(const KitchenSight& sight, double now);

    Hand hand_;
    Pace pace_;
    Cook cook_;
    platform::Random random_;
    double readyAt_ = 0;
    bool shopped_ = false;          // this level's upgrades were looked at
    bool kitchensLooked_ = false;   // and the kitchens from them
    bool kitchenBought_ = false;    // one kitchen a level at most
    double resultsSeenAt_ = -1;     // unscaled s; <0 while no results are shown
    bool foundLocked_ = false;
};

}  // namespace tamborly::bot
