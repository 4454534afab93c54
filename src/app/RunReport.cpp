// RunReport.cpp - levels as the navigation shows them, counters as the game keeps them.
#include "app/RunReport.hpp"

#include "app/JsonText.hpp"
#include "navigation/GameNavigationController.hpp"
#include "menus/kitchenPanel.hpp"
#include "platform/engine.hpp"
#include "platform/output_file.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"
#include "state/Kitchens.hpp"

namespace tamborly::app {

bool RunReport::listen(platform::Engine& engine) {
    // May be called again and again until the navigation exists. The flag keeps it to one
    // subscription; a second would handle each state change twice.
    if (listening_) return true;
    GameNavigationController* navigation = GameNavigationController::Instance();
    if (!navigation) return false;
    // The callback keeps `this` and a reference to the engine, so both must outlive the
    // navigation's use of it.
    navigation->subscribe([this, &engine](GameState state) { onStateChanged(engine, state); });
    listening_ = true;
    return true;
}

void RunReport::onStateChanged(platform::Engine& engine, GameState state) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const double now = engine.time().time;
    // Only the last entry can be unfinished, since a new one is added below only after an
    // unfinished one has been removed.
    const bool running = !levels_.empty() && !levels_.back().ended;
    // A second LevelComplete for the same level finds nothing running, and so changes neither the
    // figures nor the count.
    if (state == GameState::LevelComplete && running) {
        Level& level = levels_.back();
        level.ended = true;
        level.seconds = now - level.startedAt;
        // The figures are copied now, because the game's counters go on to serve the next level;
        // toJson uses this copy for an ended level.
        level.figures = counters(level.level);
        // The game keeps a running total, so a level's share is the difference from the last mark:
        // a total of 300 with a mark of 120 gives 180. Coins spent between two levels, or in an
        // attempt that was replaced, count towards the next level that ends.
        level.figures["coinsSpent"] = kitchenPanel::coinsSpentOnUpgrades - spentBefore_;
        level.figures["coinsSpentOnKitchens"] = kitchens::coinsSpentOnKitchens - spentOnKitchensBefore_;
        spentBefore_ = kitchenPanel::coinsSpentOnUpgrades;
        spentOnKitchensBefore_ = kitchens::coinsSpentOnKitchens;
        ++levelsEnded_;
        return;
    }
    // A restart or a new level replaces a level left unfinished (pause menu restart).
    if (state == GameState::GamePlay) {
        if (running) levels_.pop_back();
        levels_.push_back({manager->currentLevel, false, {}, now, 0});
    }
}

nlohmann::json RunReport::counters(int level) {
    const GameManager* m = GameManager::Instance();
    // Without a manager the entry holds only the level number, which comes from the caller and not
    // from the manager's current level.
    if (!m) return {{"level", level}};
    return {{"level", level},           {"won", m->levelWin},
            {"stars", m->starsCount},   {"coinsEarned", m->coinsEarned},
            {"tipsEarned", m->tipsEarned}, {"customerServed", m->customerServed},
            {"customerLost", m->customerLost},
            {"itemsBinned", m->itemsBinned},
            {"secondsLeft", m->secondsLeft},
            {"secondsCounterFull", m->secondsCounterFull},
            // The dishes the level's orders could ask for, beyond the plain ones.
            {"unlockedSalad", m->unlockedSalad}, {"unlockedTomato", m->unlockedTomato}, {"unlockedKatchup", m->unlockedKatchup}};
}

nlohmann::json RunReport::toJson(platform::Engine& engine) const {
    nlohmann::json levels = nlohmann::json::array();
    for (const Level& level : levels_) {
        // An ended level is reported from its copy, a running one from the live counters as they
        // stand at this call.
        nlohmann::json entry = level.ended ? level.figures : counters(level.level);
        entry["ended"] = level.ended;
        if (!level.ended) {
            // Overrides the live flag: a level that has not ended is reported as not won.
            entry["won"] = false;
            entry["coinsSpent"] = kitchenPanel::coinsSpentOnUpgrades - spentBefore_;
            entry["coinsSpentOnKitchens"] = kitchens::coinsSpentOnKitchens - spentOnKitchensBefore_;
        }
        entry["seconds"] = level.ended ? level.seconds : engine.time().time - level.startedAt;
        levels.push_back(entry);
    }
    const GameManager* manager = GameManager::Instance();
    // manager->totalCoins is the name of the store key and not an amount. The fixed name stands in
    // when there is no manager or it holds no name.
    const std::string balanceKey = manager && !manager->totalCoins.empty() ? manager->totalCoins : "TotalPlayerCoins";
    return {{"levels", levels}, {"totalCoins", engine.store().getString(balanceKey)}};
}

bool RunReport::write(platform::Engine& engine, const std::filesystem::path& file) const {
    return platform::output::write(file, jsonText(toJson(engine), 2, "report") + '\n', "report");
}

}  // namespace tamborly::app
