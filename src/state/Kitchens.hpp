// Kitchens.hpp - the places the player cooks in: which are owned, which one is in use, and
// buying one with coins. Kitchen 0 is the first one, always owned; kitchen k (1 to
// kLastKitchen) opens to buy once the level its offer names has been won. A kitchen is a look:
// nothing here touches the rules of a level.
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/math.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class SettingsStore;
}

namespace tamborly::kitchens {

inline constexpr int kLastKitchen = 4;

// What the scene asks for a kitchen: the level whose win opens it (0: open from the start) and
// its price in coins.
struct Offer {
    int opensAtLevel = 0;
    int price = 0;
};

// A kitchen as scene data gives it: its offer and its look.
struct Kitchen {
    std::string name;  // on the KITCHENS panel and the announcement
    Offer offer;
    std::string background, counter;  // pictures of the dining room and the counter front
    platform::audio::AudioClip tune;  // the music while a level is played there
    platform::Color colour;           // the level grid's tiles of the levels from its own on
    std::vector<std::string> customers;  // character pictures that join the pool there
};

std::vector<Offer> offersOf(std::span<const Kitchen> kitchens);

enum class Purchase { Bought, AlreadyOwned, NotOpenYet, NotEnoughCoins, NoSuchKitchen };

bool owned(const platform::SettingsStore& store, int kitchen);
bool isOpen(const platform::SettingsStore& store, const Offer& offer);
// The stored choice; a choice never stored, or one not owned (a hand-edited store), is kitchen 0.
int inUse(const platform::SettingsStore& store);
// The kitchen a level is played in: the run's own choice (--kitchen) over the stored one.
int shown(const platform::SettingsStore& store);

// Spends the price, owns the kitchen and makes it the one in use; nothing changes otherwise.
Purchase buy(platform::SettingsStore& store, int kitchen, std::span<const Offer> offers);
// Only an owned kitchen can be chosen; false (nothing stored) otherwise.
bool choose(platform::SettingsStore& store, int kitchen);

// The newest kitchen opened and not yet announced, marked announced: each is told once.
std::optional<int> takeAnnouncement(platform::SettingsStore& store, std::span<const Offer> offers);

// A run's own kitchen, over whatever the store says (game-wide; reset with the game's state).
inline std::optional<int> runKitchen;
// Coins every purchase of the run has spent, for its report.
inline long long coinsSpentOnKitchens = 0;

}  // namespace tamborly::kitchens
