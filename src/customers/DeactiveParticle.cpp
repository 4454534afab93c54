// DeactiveParticle.cpp - booking a collected pile and running the coin bar up.
#include "customers/DeactiveParticle.hpp"

#include "audio/SoundManager.hpp"
#include "customers/Coins.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/ui/tween.hpp"
#include "state/GameManager.hpp"
#include "customers/Messages.hpp"

#include <algorithm>

namespace tamborly {

using platform::SceneObject;

namespace {

// Both delays count from onStart. DeactiveMe runs at 1.5 s and schedules the removal with the
// difference, 3.5 - 1.5 = 2 s, so kGoneAfter has to stay the larger of the two.
constexpr float kBookAfter = 1.5f;   // seconds of game time
constexpr float kGoneAfter = 3.5f;

void swapStar(const platform::Ref<SceneObject>& grey, const platform::Ref<SceneObject>& gold) {
    if (SceneObject* hidden = grey.get()) hidden->setActive(false);
    if (SceneObject* shown = gold.get()) shown->setActive(true);
}

}  // namespace

// starsCount is both the number of stars given and the index of the next mark, so a call tests one
// mark. With starsCount 0 and fill 0.8 the first star is given, and the 0.75 mark waits for the
// next call although the bar is past it.
void CoinStars::award(float fill) const {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    constexpr float marks[] = {0.5f, 0.75f, 0.999f};
    const int next = manager->starsCount;
    // The range check guards the indexing of marks and of both star arrays. The comparison is
    // strict: a bar at exactly 0.5 gives nothing.
    if (next < 0 || next >= 3 || !(fill > marks[next])) return;
    manager->starsCount = next + 1;
    swapStar(greystars[static_cast<std::size_t>(next)], stars[static_cast<std::size_t>(next)]);
}

void DeactiveParticle::onStart() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMegicalSound();
    invoke("DeactiveMe", kBookAfter);
}

// For example 15 coins in a level of 20 customers move the bar by 15 / (13.5 * 20) = 15 / 270,
// about 0.056.
float DeactiveParticle::barShare(int coins, int customers) {
    return customers > 0 ? static_cast<float>(coins) / (kFullBarCoinsPerCustomer * static_cast<float>(customers)) : 0;
}

// The pile is booked and the count lowered before the messages that show them are sent, and
// coinsProgress is raised before the routine that runs up to it starts.
void DeactiveParticle::DeactiveMe() {
    book();
    engine().sendUpwards(object(), messages::customers::UpdateXpLEvel);
    if (GameManager* manager = GameManager::Instance()) --manager->MaximumCustomerOnScreenThisLevel;
    engine().sendUpwards(object(), messages::customers::ShowRemainingCustomers);
    engine().broadcast(messages::customers::showcoins);
    bounceBar();

    const GameManager* manager = GameManager::Instance();
    const int customers = manager ? manager->TotalCustomerOnThisLevel : 0;
    TableItems::coinsProgress += barShare(Coins::worthOf(object().tag), customers);
    platform::log::debug("TotalCustomerOnThisLevel   {}", customers);
    platform::log::debug("coinsProgress   {}", TableItems::coinsProgress);
    startRoutine(coinProgressFillAmountHandler());
    invoke("deactiveMe", kGoneAfter - kBookAfter);
}

// A pile tagged other than "coins" also counts its tip in tipsEarned, a tally kept beside
// coinsEarned.
void DeactiveParticle::book() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->coinsEarned += Coins::worthOf(object().tag);
    if (object().tag != "coins") manager->tipsEarned += Coins::kTip;
}

void DeactiveParticle::bounceBar() {
    SceneObject* bar = barCoins.get();
    if (!bar) return;
    for (auto* bounce : bar->getComponents<platform::ui::ScaleTween>()) {
        // Rewinding first lets a bounce still running from an earlier pile start over.
        bounce->resetToBeginning();
        bounce->playForward();
    }
}

// coinsProgress is where the bar should end and preCP how far it has been run up. Both are shared
// by all effects, so two routines running at once work on the same gap, and measuring it afresh at
// each step keeps them from overshooting together.
platform::Routine DeactiveParticle::coinProgressFillAmountHandler() {
    platform::log::debug("PreCp  noooo  {}", TableItems::preCP);
    // Steps of kProgressStep, the last one short: the bar moves by the payment's share, never by a
    // whole step more, which at 50 customers would be half as much again.
    while (TableItems::coinsProgress - TableItems::preCP > kLeastRise) {
        // A gap of 0.056 takes five steps of 0.01 and a last one of about 0.006.
        const float rise = std::min(kProgressStep, TableItems::coinsProgress - TableItems::preCP);
        if (platform::ui::Widget* bar = CoinsProgressBar.get()) bar->setFillAmount(bar->fillAmount() + rise);
        TableItems::preCP += rise;
        co_await platform::waitPhysicsStep();
    }
    platform::log::debug("aja idar bi PreCp   {}", TableItems::preCP);
    // Drops the remainder under kLeastRise, so rounding does not pile up from one payment to the
    // next.
    TableItems::preCP = TableItems::coinsProgress;
    const platform::ui::Widget* bar = CoinsProgressBar.get();
    CoinStars{stars, greystars}.award(bar ? bar->fillAmount() : 0);
}

void DeactiveParticle::deactiveMe() {
    platform::log::debug("done");
    engine().destroy(object());
}

}  // namespace tamborly
