// kitchenPanel.cpp - station displays, button checks and purchases.
#include "menus/kitchenPanel.hpp"

#include "audio/SoundManager.hpp"
#include "navigation/GameNavigationController.hpp"
#include "state/Experience.hpp"
#include "state/KitchenSpeed.hpp"
#include "state/StoredRange.hpp"
#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/jolt.hpp"
#include "platform/ui/widget.hpp"
#include "state/CoinBalance.hpp"
#include "state/StoredKeys.hpp"
#include "menus/Messages.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace tamborly {

// Coins grow with each place as the kitchen grows; experience levels stay few, since a player
// gains some 40 of them in a whole campaign (3 points a customer, 50 x the level to the next),
// so that a player at a person's pace has bought the last place by level 50 (scripts/balance).
const kitchenPanel::Station kitchenPanel::burgerTableTopStation{keys::unlockedBurgerPlate, 3, {{{500, 1}, {1000, 2}, {}}}};
// Each pair is coins, then experience levels. Three station levels mean two upgrades, so the third
// entry stays empty and priceAt never returns it.
const kitchenPanel::Station kitchenPanel::hotDogTableTopStation{keys::unlockedHotDogsPlate, 3, {{{600, 1}, {1200, 2}, {}}}};
// Four station levels use all three prices: the pan goes from level 1 to 2 for 600 coins and 2
// experience levels.
const kitchenPanel::Station kitchenPanel::burgerPanStation{keys::unlockedBurgerPan, 4, {{{600, 2}, {1200, 3}, {1800, 4}}}};
const kitchenPanel::Station kitchenPanel::hotDogPanStation{keys::unlockedHotDogPan, 4, {{{550, 2}, {1100, 3}, {1650, 4}}}};
const kitchenPanel::Station kitchenPanel::foodWarmerStation{keys::unlockedHeater, 4, {{{300, 1}, {600, 2}, {900, 3}}}};
const kitchenPanel::Station kitchenPanel::frenchFriesStation{keys::unlockedFries, 3, {{{200, 1}, {400, 2}, {}}}};
const kitchenPanel::Station kitchenPanel::coffeeCupStation{keys::unlockedColaCups, 3, {{{50, 1}, {100, 1}, {}}}};

kitchenPanel::Price kitchenPanel::Station::priceAt(int level) const {
    // The upgrade away from level n is at index n - 1, and the last one sold is at highestLevel -
    // 2. For a station with three levels, level 1 gives index 0, level 2 gives 1, and level 3 is
    // held at 1. The lower limit of 0 keeps the range valid for clamp.
    const int last = std::max(highestLevel - 2, 0);
    return prices[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

namespace {

// A number the panel wrote into a label; a label that is missing or holds no number prices
// the upgrade out of reach.
int shownNumber(const kitchenPanel::LabelRef& label) {
    const platform::ui::Label* l = label.get();
    if (!l) return std::numeric_limits<int>::max();
    // The labels carry the price from display to check and purchase, so a text put there by other
    // code would change what is charged.
    return CoinBalance::parse(l->text).value_or(std::numeric_limits<int>::max());
}

void show(const kitchenPanel::LabelRef& label, int number) {
    // Written as plain digits, the form shownNumber reads back.
    if (auto* l = label.get()) l->text = std::to_string(number);
}

}  // namespace

void kitchenPanel::onCreate() {
    platform::SettingsStore& store = engine().store();
    show(totalEarnedLabel, CoinBalance::read(store, keys::TotalPlayerCoins));
    for (const char* key : {keys::unlockedBurgerPlate, keys::unlockedHotDogsPlate, keys::unlockedBurgerPan, keys::unlockedHotDogPan,
                            keys::unlockedHeater, keys::unlockedColaCups, keys::unlockedFries}) {
        // Level 1 is the state before any upgrade; levels already bought are kept.
        if (!store.hasKey(key)) store.setInt(key, 1);
    }
    setBurgerTableTop();
    setHotDogTableTop();
    setBurgerPan();
    setHotDogPan();
    setFoodWarmer();
    setFrenchFries();
    setCoffeeCup();
    // Must follow the seven displays, because check takes the prices from the labels they fill.
    upgradeCheck();
    // A fresh panel starts with no purchase pending and with question and refusal line hidden.
    asked_ = nullptr;
    if (auto* question = confirmPopup.get()) question->setActive(false);
    showRefusal(false);
}

void kitchenPanel::update() {
    // Unscaled time lets the line go away even while the level's clock stands still under this
    // popup.
    if (engine().time().unscaledTime >= refusalUntil_) showRefusal(false);
}

// The line and the plate it is on.
void kitchenPanel::showRefusal(bool shown) {
    platform::ui::Label* line = refusalLine.get();
    platform::SceneObject* plate = line ? line->object().parent() : nullptr;
    // update calls this again and again, so the object is touched only when its state has to
    // change.
    if (plate && plate->activeSelf() != shown) plate->setActive(shown);
}

// Stored levels are kept between 1 and the station's highest, the range that priceAt and the marks
// work with.
int kitchenPanel::storedLevel(const Station& station) const { return storedInRange(engine().store(), station.key, 1, station.highestLevel); }

void kitchenPanel::readWallet() {
    const platform::SettingsStore& store = engine().store();
    totalCollectedCoins = CoinBalance::read(store, keys::TotalPlayerCoins);
    // totalXP holds the experience level, not points, and upgrades are paid for with whole levels.
    totalXP = Experience::storedLevel(store);
}

void kitchenPanel::readPrice(const Parts& parts) {
    // coin and XP are shared by all stations and hold the price read last. Call this for the right
    // station just before using them.
    coin = shownNumber(parts.coinLabel);
    XP = shownNumber(parts.xpLabel);
}

// At the highest level the labels go on showing the last upgrade's price, never sold.
void kitchenPanel::display(const Parts& parts) {
    // A burger pan at level 2 shows 1200 coins and 3 levels and has its first two marks filled.
    // Marks are only ever filled here, never emptied, which suits levels that only rise.
    const int level = storedLevel(parts.station);
    const Price price = parts.station.priceAt(level);
    show(parts.coinLabel, price.coins);
    show(parts.xpLabel, price.xp);
    for (int i = 0; i < level && i < static_cast<int>(parts.marks.size()); ++i) {
        platform::SceneObject* mark = parts.marks[static_cast<std::size_t>(i)].get();
        auto* widget = mark ? mark->getComponent<platform::ui::Widget>() : nullptr;
        if (widget) widget->setPicture(filledTexture);
    }
}

// The highest level is not considered: such a button stays usable and its press does nothing.
// A grey button keeps its touch: its tap is answered with the reason.
void kitchenPanel::check(const Parts& parts) {
    readWallet();
    // This overwrites coin and XP, so after upgradeCheck they hold the price of the station
    // checked last. That is why purchase and onConfirmBuy read theirs again.
    readPrice(parts);
    platform::SceneObject* button = parts.button.get();
    if (!button) return;
    // Having exactly the price is enough, in line with refusalReason, which refuses only below it.
    const bool affordable = totalCollectedCoins >= coin && totalXP >= XP;
    if (auto* widget = button->getComponent<platform::ui::Widget>()) widget->setPicture(affordable ? enabledTexture : disabledTexture);
}

// An empty phrase means that the upgrade can be paid. Against a price of 1200 coins and level 3,
// 900 coins at level 2 name both needs, 900 coins at level 5 only the coins, and 1200 coins at
// level 3 give the empty phrase.
platform::text::Phrase kitchenPanel::refusalReason(int coins, int xpLevel, int price, int xpPrice) {
    using platform::text::tr;
    const bool poor = coins < price, junior = xpLevel < xpPrice;
    if (poor && junior) return tr("Needs {} coins and level {}").with(price).with(xpPrice);
    if (poor) return tr("Needs {} coins").with(price);
    if (junior) return tr("Needs level {}").with(xpPrice);
    return {};
}

// Common path of the seven upgrade buttons. `which` is the method that builds the station's parts;
// it is kept in asked_ so that the confirmation can build them afresh. Nothing is paid here unless
// the scene has no question popup.
void kitchenPanel::purchase(Parts (kitchenPanel::*which)() const, platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    const Parts parts = (this->*which)();
    readPrice(parts);
    readWallet();
    const int level = storedLevel(parts.station);
    // The wallet is tested before the station's level, so a fully upgraded station still answers
    // with a refusal when the last price shown is out of reach; otherwise its press ends silently
    // below.
    if (platform::text::Phrase reason = refusalReason(totalCollectedCoins, totalXP, coin, XP); !reason.empty()) {
        refuse(std::move(reason), obj);
        return;
    }
    if (level >= parts.station.highestLevel) return;
    asked_ = which;
    askToConfirm(parts);
}

void kitchenPanel::refuse(platform::text::Phrase reason, platform::SceneObject& button) {
    // Shake and click come first and do not depend on the line, so a panel without one still
    // answers the tap.
    if (auto* shake = button.getComponent<platform::ui::Jolt>()) shake->play();
    if (auto* sound = SoundManager::Instance()) sound->PlayClickSound();
    platform::ui::Label* line = refusalLine.get();
    if (!line) return;
    line->show(std::move(reason));
    showRefusal(true);
    // A second refusal replaces the text and starts the time again.
    refusalUntil_ = engine().time().unscaledTime + kRefusalSeconds;
}

// The question names both prices and the level the player drops to.
void kitchenPanel::askToConfirm(const Parts& parts) {
    platform::SceneObject* question = confirmPopup.get();
    // Without a popup in the scene there is nobody to ask, so the upgrade is bought at once; coin,
    // XP and the wallet were just read by purchase.
    if (!question) {
        buy(parts);
        return;
    }
    using platform::text::tr;
    // A missing label is skipped, and the question still opens with the others. For a pan at level
    // 1 and a player at level 5, the texts name 600 coins and 2 levels, and a drop from 5 to 3. XP
    // also goes in as the count that picks "level" or "levels".
    const auto set = [](const LabelRef& label, platform::text::Phrase text) {
        if (auto* l = label.get()) l->show(std::move(text));
    };
    set(confirmTitle, tr("BUY {}?").with(tr(parts.name)));
    set(confirmPrice, tr("{1} coins and {0} level", "{1} coins and {0} levels", XP).with(coin));
    set(confirmDrop, tr("Your level drops from {} to {}").with(totalXP).with(totalXP - XP));
    // Shown only after its texts are set, so the question for an earlier station is not seen.
    question->setActive(true);
    if (auto* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
}

void kitchenPanel::onConfirmBuy(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* question = confirmPopup.get()) question->setActive(false);
    // Copied and then cleared, so a second tap on the button finds nothing pending and cannot buy
    // twice.
    const auto which = asked_;
    asked_ = nullptr;
    if (!which) return;
    const Parts parts = (this->*which)();
    // coin and XP may have been changed by another station since the question was asked, so this
    // station's price is read again before the test and the payment.
    readPrice(parts);
    readWallet();
    // The wallet is read again: what was asked is bought only if it can still be paid.
    if (!refusalReason(totalCollectedCoins, totalXP, coin, XP).empty() || storedLevel(parts.station) >= parts.station.highestLevel) return;
    buy(parts);
}

void kitchenPanel::onConfirmCancel(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    // Nothing was taken when the question opened, so forgetting the station is all there is to
    // undo.
    asked_ = nullptr;
    if (auto* question = confirmPopup.get()) question->setActive(false);
    if (auto* sound = SoundManager::Instance()) sound->PlayBackwardButtonSound();
}

// Needs coin, XP, totalCollectedCoins and totalXP freshly read for this station, and the price
// already found payable; it does no check of its own.
void kitchenPanel::buy(const Parts& parts) {
    const int level = storedLevel(parts.station);
    platform::SettingsStore& store = engine().store();
    store.setInt(parts.station.key, level + 1);
    // The labels now show the next price, but coin and XP keep the one being paid. Buying pan
    // level 2 puts 1200 and 3 on show while 600 and 2 are taken off below. Reading the price again
    // at this point would charge the wrong amount.
    display(parts);
    totalCollectedCoins -= coin;
    coinsSpentOnUpgrades += coin;
    show(totalEarnedLabel, totalCollectedCoins);
    totalXP -= XP;
    // Both balances must be stored before upgradeCheck, which reads the wallet back from the store
    // and would otherwise judge the buttons by the old one.
    CoinBalance::write(store, keys::TotalPlayerCoins, totalCollectedCoins);
    store.setInt(keys::PlayerXpLevel, totalXP);
    if (auto* sound = SoundManager::Instance()) sound->PlayIAPSucessSound();
    // Every station is checked, not just this one: the wallet has shrunk, so others may have to
    // turn grey. It also replaces coin and XP, so it comes last.
    upgradeCheck();
}

// These fill one station's price labels and marks; they leave the button's picture to the checks
// below.
void kitchenPanel::setBurgerTableTop() { display(burgerTableTopParts()); }
void kitchenPanel::setHotDogTableTop() { display(hotDogTableTopParts()); }
void kitchenPanel::setBurgerPan() { display(burgerPanParts()); }
void kitchenPanel::setHotDogPan() { display(hotDogPanParts()); }
void kitchenPanel::setFoodWarmer() { display(foodWarmerParts()); }
void kitchenPanel::setFrenchFries() { display(frenchFriesParts()); }
void kitchenPanel::setCoffeeCup() { display(coffeeCupParts()); }

// Needs all prices on their labels already, so it runs after the display methods.
void kitchenPanel::upgradeCheck() {
    burgerBunCheck();
    hotDogBunCheck();
    burgerCheck();
    hotDogCheck();
    friesCheck();
    coffeeCupCheck();
    heaterCheck();
}

// The bun checks belong to the table tops, while burgerCheck and hotDogCheck below belong to the
// pans.
void kitchenPanel::burgerBunCheck() { check(burgerTableTopParts()); }
void kitchenPanel::hotDogBunCheck() { check(hotDogTableTopParts()); }
void kitchenPanel::burgerCheck() { check(burgerPanParts()); }
void kitchenPanel::hotDogCheck() { check(hotDogPanParts()); }
void kitchenPanel::friesCheck() { check(frenchFriesParts()); }
void kitchenPanel::coffeeCupCheck() { check(coffeeCupParts()); }
void kitchenPanel::heaterCheck() { check(foodWarmerParts()); }

// Each button hands over its parts method, not the parts themselves. A new station needs such a
// method, a display, a check listed in upgradeCheck, and its key among those set in onCreate.
void kitchenPanel::onClickBurgerTableTop(platform::SceneObject& obj) { purchase(&kitchenPanel::burgerTableTopParts, obj); }
void kitchenPanel::onClickHotDogTableTop(platform::SceneObject& obj) { purchase(&kitchenPanel::hotDogTableTopParts, obj); }
void kitchenPanel::onClickFrenchFries(platform::SceneObject& obj) { purchase(&kitchenPanel::frenchFriesParts, obj); }
void kitchenPanel::onClickFoodWarmer(platform::SceneObject& obj) { purchase(&kitchenPanel::foodWarmerParts, obj); }
void kitchenPanel::onClickBurgerPan(platform::SceneObject& obj) { purchase(&kitchenPanel::burgerPanParts, obj); }
void kitchenPanel::onClickHotDogPan(platform::SceneObject& obj) { purchase(&kitchenPanel::hotDogPanParts, obj); }
void kitchenPanel::onClickCoffeeCup(platform::SceneObject& obj) { purchase(&kitchenPanel::coffeeCupParts, obj); }

void kitchenPanel::onClickCloseButton(platform::SceneObject& obj) {
    // The clock is started before the navigation is looked up, so the level does not stay frozen
    // if there is none.
    kitchenSpeed::runLevelClock(engine());  // the level runs again, at its speed
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayBackwardButtonSound();
    if (auto* navigation = GameNavigationController::Instance()) navigation->PopMenu();
    // Sent at every close, whether or not something was bought, and only after the popup has been
    // popped.
    engine().broadcast(messages::menus::TakeUpgrades);  // the level under the popup opens what was bought
}

}  // namespace tamborly
