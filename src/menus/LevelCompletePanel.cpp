// LevelCompletePanel.cpp - the results' start-up and buttons.
#include "menus/LevelCompletePanel.hpp"

#include "platform/ad_service.hpp"
#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/log.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/widget.hpp"
#include "state/CoinBalance.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>
#include <string>

namespace tamborly {

namespace {

// Two overloads share the null check for the labels: a label missing from the scene loses its own
// line and nothing else. This one takes a translatable phrase and hands it to the label's show().
void show(const platform::Ref<platform::ui::Label>& label, platform::text::Phrase text) {
    if (auto* l = label.get()) l->show(std::move(text));
}

// Plain text, used for bare numbers and the formatted balance, is written straight to the label
// without going through a phrase.
void show(const platform::Ref<platform::ui::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->text = text;
}

// Finds the object of the gameplay panel under the results. creditOnce uses it as the level's
// identity. Null when there is no navigation, no GamePlay entry, or an entry whose panel is gone.
platform::SceneObject* runningLevel() {
    GameNavigationController* navigation = GameNavigationController::Instance();
    if (!navigation) return nullptr;
    const auto found = navigation->createdPanels.find(GameState::GamePlay);
    if (found == navigation->createdPanels.end()) return nullptr;
    BasePanel* panel = found->second.get();
    return panel ? &panel->object() : nullptr;
}

}  // namespace

// Runs the whole level end in one pass, taking its figures from the game manager. Without a
// manager it stops early: nothing is shown, unlocked, credited or saved.
void LevelCompletePanel::onCreate() {
    leaving_ = false;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    showResult(manager->levelWin, manager->currentLevel);
    showNumbers(manager->coinsEarned, manager->tipsEarned, manager->customerServed, manager->customerLost);
    // The Outcome is filled by position, and six of its fields are plain ints in a row, so a
    // swapped pair would still compile. The last value tells a level ended by the clock (no
    // seconds left) from one ended earlier.
    showWhy({manager->levelWin, manager->goalCoins, manager->coinsEarned, manager->starsCount, manager->customerLost, manager->itemsBinned,
             manager->customersLeftWaiting, manager->secondsLeft <= 0});
    creditOnce(manager->coinsEarned + manager->tipsEarned);
    showStars(manager->starsCount);
    // Comes after showResult and creditOnce because both write to the store: the checkpoint then
    // covers the unlock and the coins together.
    saveProgress(manager->currentLevel, manager->levelWin);
}

// A level's progress on disk at its end, the store's log emptied. Said saved only once the
// file holds it; a held or unwritable file is retried each second by the store, and the line
// changes once, when a retry lands.
void LevelCompletePanel::saveProgress(int level, bool won) {
    const char* outcome = won ? "won" : "lost";
    // The flag hands the rest of the work to update(), which waits for the commit only when this
    // first checkpoint failed.
    awaitingSave_ = !engine().store().checkpoint();
    if (!awaitingSave_) {
        show(saveLabel, platform::text::Phrase());
        platform::log::info("level {} {}; progress saved", level, outcome);
        return;
    }
    show(saveLabel, platform::text::tr("Your progress is not saved yet; trying again"));
    platform::log::warning("level {} {}; progress not saved yet, kept in memory and retried each second", level, outcome);
}

// Polls the store each frame while a save is outstanding. Dropping the flag before the line
// changes makes the message appear once.
void LevelCompletePanel::update() {
    if (!awaitingSave_ || !engine().store().committed()) return;
    awaitingSave_ = false;
    show(saveLabel, platform::text::tr("Your progress is saved."));
}

void LevelCompletePanel::showResult(bool won, int level) {
    SoundManager* sound = SoundManager::Instance();
    if (won) {
        if (auto* effect = particles.get()) effect->setActive(true);
        if (sound) sound->PlayLevelCompleteSound();
        // Only a win writes here, so losing a replayed level leaves an earlier unlock as it was.
        engine().store().setInt(keys::LevelLockStatus(level), 1);  // the key of the level after it
    } else if (sound) {
        sound->PlayLevelFailSound();
    }
    if (auto* title = levelTextLabel.get()) title->show((won ? platform::text::tr("LEVEL {} COMPLETED") : platform::text::tr("LEVEL {} FAILED")).with(level));
}

void LevelCompletePanel::showNumbers(int coins, int tips, int served, int lost) {
    show(coinsEarnedLabel, std::to_string(coins));
    show(tipsEarnedLabel, std::to_string(tips));
    show(customerServedLabel, std::to_string(served));
    show(customerLostLabel, std::to_string(lost));
    // Widened before the addition, so the sum shown cannot overflow an int.
    show(earnedNowLabel, std::to_string(static_cast<long long>(coins) + tips));
}

platform::text::Phrase LevelCompletePanel::verdictLine(const Outcome& o) {
    using platform::text::tr;
    if (!o.won) return tr("Needed {} coins, earned {} (tips don't count)").with(o.goal).with(o.coins);
    // The star count picks the singular or plural form and fills {0}; the two with() calls then
    // fill {1} and {2} in that order. With 2 stars, 120 coins and a goal of 100 it reads "Earned
    // 120 of the 100 coins needed: 2 stars".
    return tr("Earned {1} of the {2} coins needed: {0} star", "Earned {1} of the {2} coins needed: {0} stars", o.stars).with(o.coins).with(o.goal);
}

// Turns each kind of loss into coins and names the largest. With 1 customer lost, 4 items binned
// and 3 left waiting the costs are 15, 20 and 30, so the clock is named; had the level not ended
// by the clock, the last would be 0 and the bin would be named.
platform::text::Phrase LevelCompletePanel::costLine(const Outcome& o) {
    using platform::text::tr;
    const int lostCost = o.lost * kLostCustomerCost, binCost = o.binned * kBinnedItemCost, clockCost = o.endedByClock ? o.leftWaiting * kWaitingCustomerCost : 0;
    // Nothing was lost in any of the three ways. A win with three stars gets an empty phrase,
    // which leaves the line blank; any other result is put down to speed.
    if (lostCost == 0 && binCost == 0 && clockCost == 0) return o.won && o.stars >= 3 ? platform::text::Phrase() : tr("Cost most: the clock, serve faster");
    // Ties go to the earlier test: 2 lost customers and 3 left waiting both cost 30, and the
    // walk-outs are named.
    if (lostCost >= binCost && lostCost >= clockCost) return tr("Cost most: {} customer walked out", "Cost most: {} customers walked out", o.lost);
    if (binCost >= clockCost) return tr("Cost most: {} item in the bin", "Cost most: {} items in the bin", o.binned);
    return tr("Cost most: the clock, {} still waiting", "Cost most: the clock, {} still waiting", o.leftWaiting);
}

void LevelCompletePanel::showWhy(const Outcome& outcome) {
    show(leftWaitingLabel, std::to_string(outcome.leftWaiting));
    show(verdictLabel, verdictLine(outcome));
    show(costLabel, costLine(outcome));
}

// Adds the earnings to the balance unless this same gameplay panel was credited before. The
// remembered level is static, so it outlives the results panel. A restart makes a new gameplay
// panel, whose earnings count again.
void LevelCompletePanel::creditOnce(int earned) {
    platform::SettingsStore& store = engine().store();
    platform::SceneObject* level = runningLevel();
    // With no gameplay panel found this is false, and the coins are added.
    const bool credited = level && creditedLevel.get() == level;
    // The balance is only read when already credited, so the total on show is right either way.
    const int total = credited ? CoinBalance::read(store, keys::TotalPlayerCoins) : CoinBalance::add(store, keys::TotalPlayerCoins, earned);
    if (!credited) creditedLevel = level;
    show(totalEarnedLabel, CoinBalance::format(total));
}

void LevelCompletePanel::showStars(int count) {
    // Bounded by the shorter of the two lists, since both are indexed below: a count of 3 with two
    // pictures shows 2 stars, and a negative count shows none.
    const int shown = std::clamp(count, 0, static_cast<int>(std::min(stars.size(), filledStar.size())));
    for (int i = 0; i < shown; ++i) {
        platform::SceneObject* place = stars[static_cast<std::size_t>(i)].get();
        auto* widget = place ? place->getComponent<platform::ui::Widget>() : nullptr;
        if (widget) widget->pictureName = filledStar[static_cast<std::size_t>(i)];  // at the empty star's drawn size
    }
    if (shown > 0) {
        // The sound is chosen by a zero-based index, 2 for three stars; no stars means no sound.
        if (auto* sound = SoundManager::Instance()) sound->PlayStarsSound(shown - 1);
    }
}

void LevelCompletePanel::onClickMainMenuButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    leaveAfterAdvert(&LevelCompletePanel::toMainMenu);
}

void LevelCompletePanel::onClickRestartButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    leaveAfterAdvert(&LevelCompletePanel::toRestart);
}

void LevelCompletePanel::onClickNextButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    leaveAfterAdvert(&LevelCompletePanel::toGrid);
}

// The results and their stars are seen whole; the advert comes between them and what the
// player chose, and the way out is taken once it has closed (the service answers at once,
// a frame later, when it shows none). One way out per results: later taps do nothing.
void LevelCompletePanel::leaveAfterAdvert(void (LevelCompletePanel::*wayOut)()) {
    if (leaving_) return;
    leaving_ = true;
    platform::AdService* ads = platform::AdService::Instance();
    if (!ads) {
        (this->*wayOut)();
        return;
    }
    // Only the restart counts as a retry; the main menu and the grid both report the level's end.
    const auto at = wayOut == &LevelCompletePanel::toRestart ? platform::AdBreak::LevelRetry : platform::AdBreak::LevelEnd;
    // The callback may run after this panel is gone, so it holds a Ref instead of the bare pointer
    // and does nothing if the panel no longer exists.
    ads->showInterstitial(
        [results = platform::Ref<LevelCompletePanel>(*this), wayOut] {
            if (LevelCompletePanel* panel = results.get()) (panel->*wayOut)();
        },
        at);
}

void LevelCompletePanel::toMainMenu() {
    // The time scale belongs to the engine, not to this panel, so it is set back to normal before
    // the menu is shown.
    engine().setTimeScale(1);
    if (auto* navigation = GameNavigationController::Instance()) {
        navigation->PopMenu();
        navigation->PopMenuToState(GameState::MainMenu);
    }
}

// The gameplay panel is made again: the same level starts over.
void LevelCompletePanel::toRestart() {
    if (auto* navigation = GameNavigationController::Instance()) {
        navigation->PopMenu();
        navigation->PushPanel(GameState::GamePlay);
    }
}

// The grid is made again and shows the new lock states and stars.
void LevelCompletePanel::toGrid() {
    engine().setTimeScale(1);
    if (auto* navigation = GameNavigationController::Instance()) {
        navigation->PopMenu();
        navigation->PopMenuToState(GameState::SelectionScene);
    }
}

// Ends the celebration that showResult switched on for a win. It is bound by name in the method
// table.
void LevelCompletePanel::setParticlesOff() {
    if (auto* effect = particles.get()) effect->setActive(false);
}

}  // namespace tamborly
