// Invariants.cpp - the checks, on the engine's objects and the store's values.
#include "app/Invariants.hpp"

#include "menus/kitchenPanel.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/settings_store.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly::app {

namespace {

// Levels are indexed from 0 in the store's keys, so the last one is 49.
constexpr int kLevels = 50;
constexpr int kMostStars = 3;

// Built by appending: the compiler's overlap check misreads the same as one sum of strings.
std::string holds(std::string_view key, int value) {
    std::string text{"'"};
    text.append(key).append("' holds ").append(std::to_string(value));
    return text;
}

}  // namespace

// Returns the first broken rule as text, or nullopt when all hold. What earlier calls saw is kept
// in stackShown_ and mostLevelsOpen_, so one Invariants object must serve one run only.
std::optional<std::string> Invariants::check(platform::Engine& engine) {
    if (const GameNavigationController* navigation = GameNavigationController::Instance()) {
        // An empty stack is normal until something has first been pushed; from then on it counts
        // as broken.
        if (!navigation->navigationStack.empty()) stackShown_ = true;
        if (stackShown_ && navigation->navigationStack.empty()) return "the navigation stack is empty";
    }
    if (engine.objects().size() > kMostObjects) return std::to_string(engine.objects().size()) + " objects live";
    return checkStore(engine.store());
}

std::optional<std::string> Invariants::checkStore(const platform::SettingsStore& store) {
    // A balance not stored yet is fine, but one that is stored must parse and not be negative.
    if (store.hasKey(keys::TotalPlayerCoins)) {
        const std::string text = store.getString(keys::TotalPlayerCoins);
        const auto balance = CoinBalance::parse(text);
        if (!balance || *balance < 0) return "the balance is '" + text + "'";
    }
    int open = 0;
    for (int index = 0; index < kLevels; ++index) {
        const std::string lock = keys::LevelLockStatus(index), stars = keys::LevelNumberofStars(index);
        const int locked = store.getInt(lock), starCount = store.getInt(stars);
        if (locked != 0 && locked != 1) return holds(lock, locked);
        if (starCount < 0 || starCount > kMostStars) return holds(stars, starCount);
        // In spite of the key's name, 1 stands for an open level. The test above admits only 0 and
        // 1, so the sum is the number of open levels.
        open += locked;
    }
    // Levels may open but never close during a run: with 5 open at the last check, 4 now is
    // reported, while 5 or 6 passes and becomes the new mark.
    if (open < mostLevelsOpen_) return std::to_string(open) + " levels open, down from " + std::to_string(mostLevelsOpen_);
    mostLevelsOpen_ = open;
    for (const kitchenPanel::Station* station :
         {&kitchenPanel::burgerTableTopStation, &kitchenPanel::hotDogTableTopStation, &kitchenPanel::burgerPanStation, &kitchenPanel::hotDogPanStation,
          &kitchenPanel::foodWarmerStation, &kitchenPanel::frenchFriesStation, &kitchenPanel::coffeeCupStation}) {
        // A station without a stored level is skipped, so the range from 1 to highestLevel binds
        // only stored values.
        if (!store.hasKey(station->key)) continue;
        const int level = store.getInt(station->key);
        if (level < 1 || level > station->highestLevel) return holds(station->key, level);
    }
    return std::nullopt;
}

}  // namespace tamborly::app
