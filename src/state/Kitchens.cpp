// Kitchens.cpp - owning, choosing and buying kitchens in the stored progress.
#include "state/Kitchens.hpp"

#include "platform/settings_store.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"
#include "state/StoredRange.hpp"

namespace tamborly::kitchens {

namespace {

bool exists(int kitchen) { return kitchen >= 0 && kitchen <= kLastKitchen; }

}  // namespace

std::vector<Offer> offersOf(std::span<const Kitchen> kitchens) {
    std::vector<Offer> offers;
    for (const Kitchen& kitchen : kitchens) offers.push_back(kitchen.offer);
    return offers;
}

bool owned(const platform::SettingsStore& store, int kitchen) {
    if (kitchen == 0) return true;
    // The range is tested first, so no store key is made for a kitchen number that does not exist.
    return exists(kitchen) && storedInRange(store, keys::KitchenOwned(kitchen), 0, 1) == 1;
}

// A level is won once the next one is open: its lock status is stored at the following index.
bool isOpen(const platform::SettingsStore& store, const Offer& offer) {
    if (offer.opensAtLevel <= 0) return true;
    return storedInRange(store, keys::LevelLockStatus(offer.opensAtLevel), 0, 1) == 1;
}

int inUse(const platform::SettingsStore& store) {
    const int chosen = storedInRange(store, keys::KitchenInUse, 0, kLastKitchen);
    // Falls back without correcting the store. Kitchen 0 counts as owned without any stored entry,
    // so the result is an owned kitchen in every case.
    return owned(store, chosen) ? chosen : 0;
}

int shown(const platform::SettingsStore& store) {
    // The run's kitchen is checked for range but not for ownership, so a run can show a kitchen
    // the player has not bought. A number outside 0 to 4 is ignored in favour of the stored
    // choice.
    if (runKitchen && exists(*runKitchen)) return *runKitchen;
    return inUse(store);
}

// All the checks come before the first write, so a refusal leaves the coins and the kitchens
// untouched. Their order decides the answer: a kitchen that is both closed and too expensive
// reports NotOpenYet.
Purchase buy(platform::SettingsStore& store, int kitchen, std::span<const Offer> offers) {
    // The list of offers may be shorter than the range of kitchens. exists() also turns away
    // negative numbers before the cast would make them huge.
    if (!exists(kitchen) || static_cast<std::size_t>(kitchen) >= offers.size()) return Purchase::NoSuchKitchen;
    if (owned(store, kitchen)) return Purchase::AlreadyOwned;
    const Offer& offer = offers[static_cast<std::size_t>(kitchen)];
    if (!isOpen(store, offer)) return Purchase::NotOpenYet;
    if (CoinBalance::read(store, keys::TotalPlayerCoins) < offer.price) return Purchase::NotEnoughCoins;
    // The balance was found to cover the price, so the result cannot fall below 0: 500 coins less
    // a price of 300 leaves 200.
    CoinBalance::add(store, keys::TotalPlayerCoins, -static_cast<long long>(offer.price));
    // Ownership has to be stored along with the choice, because inUse() reads a chosen but unowned
    // kitchen as 0.
    store.setInt(keys::KitchenOwned(kitchen), 1);
    store.setInt(keys::KitchenInUse, kitchen);
    coinsSpentOnKitchens += offer.price;
    return Purchase::Bought;
}

bool choose(platform::SettingsStore& store, int kitchen) {
    if (!owned(store, kitchen)) return false;
    store.setInt(keys::KitchenInUse, kitchen);
    return true;
}

// Goes through the kitchens upwards, so the last one found is the highest. If 1 and 2 are both
// open and unannounced, both are marked and 2 is returned; the next call gives nullopt.
std::optional<int> takeAnnouncement(platform::SettingsStore& store, std::span<const Offer> offers) {
    std::optional<int> newest;
    for (int kitchen = 1; kitchen <= kLastKitchen && static_cast<std::size_t>(kitchen) < offers.size(); ++kitchen) {
        const std::string key = keys::KitchenAnnounced(kitchen);
        // A kitchen that is not open yet is passed over unmarked, so it can still be announced
        // later.
        if (store.getInt(key) == 1 || !isOpen(store, offers[static_cast<std::size_t>(kitchen)])) continue;
        store.setInt(key, 1);  // one opened alongside a newer one is told with it, not later
        newest = kitchen;
    }
    return newest;
}

}  // namespace tamborly::kitchens
