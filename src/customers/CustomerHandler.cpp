// CustomerHandler.cpp - the level start, the spawn routine, settling customers at their slots,
// the order menu and orders, and the slot and picture bookkeeping.
#include "customers/CustomerHandler.hpp"

#include "customers/Coins.hpp"
#include "customers/Customer.hpp"
#include "customers/DeactiveParticle.hpp"
#include "kitchen/TableItems.hpp"
#include "navigation/GameNavigationController.hpp"
#include "customers/PerLevel.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/tween.hpp"
#include "state/Experience.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"
#include "customers/Messages.hpp"

#include <algorithm>
#include <charconv>

namespace tamborly {

using platform::SceneObject;
using platform::ui::PositionTween;
using platform::ui::Widget;

namespace {

constexpr int kSettledDepth = 5;  // a customer at its slot is drawn over those walking past

void show(const platform::Ref<platform::ui::Label>& label, platform::text::Phrase text) {
    if (platform::ui::Label* shown = label.get()) shown->show(std::move(text));
}

void show(const platform::Ref<platform::ui::Label>& label, std::string text) {
    if (platform::ui::Label* shown = label.get()) shown->text = std::move(text);
}

// A slot number as messages and tags carry it: decimal text; -1 for anything else.
int parseNumber(std::string_view text) {
    int number = -1;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    return fault == std::errc{} && end == text.data() + text.size() ? number : -1;
}

SceneObject* orderBubbleOf(SceneObject& customer) {
    SceneObject* character = customer.child(0);
    return character ? character->child(0) : nullptr;
}

}  // namespace

// ---- the level start ----

void CustomerHandler::onCreate() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->gameOver = false;
    manager->levelWin = false;  // a level being played is not won yet
    manager->customerServed = 0;
    manager->customerLost = 0;
    manager->itemsBinned = 0;
    manager->customersLeftWaiting = 0;
    manager->secondsCounterFull = 0;
    manager->secondsLeft = 0;
    manager->coinsEarned = 0;
    manager->starsCount = 0;
    manager->tipsEarned = 0;
    // The coin bar starts empty, also after a level left half-way.
    TableItems::preCP = 0;
    TableItems::coinsProgress = 0;
    if (Widget* bar = CoinsProgressBar.get()) bar->setFillAmount(0);

    // The gameplay panel has loaded the equipment counts at its creation, before this.
    const int level = manager->currentLevel;
    unlockToppings(*manager, level);
    fillOrderList();
    showMenuBoard();
    engine().sendUpwards(object(), messages::customers::showToppingTools);  // the kitchen shows the tools the orders need
    cutomerSpawningTime = perLevel(customerSpwawningTimeList, level, "customerSpwawningTimeList");
    manager->goalCoins = 50 + level * 10 - 10;
    showLevelGoal(level, manager->goalCoins);

    manager->MaximumCustomerOnScreenThisLevel = level > 0 ? 9 + level : 9;
    // Set at every start, level 0 included: a count left from the last level would skew its bar.
    manager->TotalCustomerOnThisLevel = manager->MaximumCustomerOnScreenThisLevel;
    maxCutomer = manager->MaximumCustomerOnScreenThisLevel;

    showExperience(*manager);
    ShowRemainingCustomers();
    showcoins();
    invoke("StartCustomers", 5);
}

void CustomerHandler::showLevelGoal(int level, int goal) {
    if (platform::ui::Label* title = currentLevelOnGoalPanel.get()) title->show(platform::text::tr("LEVEL {}").with(level));
    show(goalCoins, std::to_string(goal));
}

void CustomerHandler::TakeUpgrades() {
    if (GameManager* manager = GameManager::Instance()) showExperience(*manager);
}

void CustomerHandler::showExperience(GameManager& manager) {
    platform::SettingsStore& store = engine().store();
    if (!store.hasKey(keys::PlayerXpLevel)) store.setInt(keys::PlayerXpLevel, 1);
    manager.PlayerXpLevel = Experience::storedLevel(store);
    showPlayerLevel(manager.PlayerXpLevel);

    // A stored level of 0 still needs points to reach level 1, never a division by zero.
    manager.currentTotalXcount = Experience::pointsToLevelUp(manager.PlayerXpLevel);
    show(currentXpCount, experienceText(manager.currentXpcount, manager.currentTotalXcount));
    if (Widget* bar = currentxpBar.get()) {
        bar->setFillAmount(static_cast<float>(manager.currentXpcount) / static_cast<float>(manager.currentTotalXcount));
    }
}

void CustomerHandler::ShowRemainingCustomers() {
    const GameManager* manager = GameManager::Instance();
    // Never below 0: customers already at the counter when the count is reached are still served.
    if (!manager || manager->MaximumCustomerOnScreenThisLevel < 0) return;
    const int left = manager->MaximumCustomerOnScreenThisLevel;
    if (platform::ui::Label* shown = GoalNumberOfCustomers.get()) shown->show(platform::text::tr("{} more", "{} more", left));
}

// The badge's number on its dark plate, the plate as wide as the number (levels run to 9999).
void CustomerHandler::showPlayerLevel(int level) {
    platform::ui::Label* shown = playerTotalXpLevel.get();
    if (!shown) return;
    shown->text = std::to_string(level);
    SceneObject* plate = shown->object().parent();
    if (Widget* back = plate ? plate->getComponent<Widget>() : nullptr) back->width = kLevelPlatePadding + kLevelPlateDigit * static_cast<float>(shown->text.size());
}

// The player's experience, never to be read as the level's coins: "XP 12/50".
platform::text::Phrase CustomerHandler::experienceText(int points, int toLevelUp) { return platform::text::tr("XP {}/{}").with(points).with(toLevelUp); }

float CustomerHandler::timeLimit() const {
    const GameManager* manager = GameManager::Instance();
    return manager ? static_cast<float>(manager->goalCoins * 2) : 0;
}

float CustomerHandler::secondsLeft() const {
    if (levelEnded_) return secondsLeftAtEnd_;
    return secondsUntilInvoke("StopLevelTimer").value_or(timeLimit());  // all of it until the timer starts
}

// ---- customers walking in ----

void CustomerHandler::StartCustomers() {
    if (SceneObject* layer = goalPopUPBalckLayer.get()) layer->setActive(false);
    if (!timerWaitsForGuide) StartLevelTimer();
    startRoutine(GenerateCustomer());
}

void CustomerHandler::StartLevelTimer() {
    const GameManager* manager = GameManager::Instance();
    if (levelTimerStarted_ || levelEnded_ || !manager) return;
    levelTimerStarted_ = true;
    invoke("StopLevelTimer", timeLimit());
}

platform::Routine CustomerHandler::GenerateCustomer() {
    for (;;) {
        const GameManager* manager = GameManager::Instance();
        if (!manager || manager->gameOver) co_return;
        if (customerslot* slot = counterFull() ? nullptr : firstFreeSlot()) {
            if (customerCounter >= maxCutomer) {
                call("StopLevelTimer");  // the level's end, by name as its timer calls it
            } else {
                spawnCustomer(static_cast<std::size_t>(slot - cutomersSlots.data()));
            }
        }
        cutomerSpawningTime = std::max(cutomerSpawningTime - 0.01f, kMinimumSpawningTime);
        co_await platform::waitSeconds(cutomerSpawningTime);
    }
}

// Time the counter had no room while the clock ran: the customers came faster than the hand.
void CustomerHandler::update() {
    GameManager* manager = GameManager::Instance();
    if (!manager || !levelTimerStarted_ || levelEnded_ || firstFreeSlot()) return;
    manager->secondsCounterFull += engine().time().deltaTime;
}

bool CustomerHandler::counterFull() const {
    if (customersAtOnce <= 0) return false;
    const auto taken = std::count_if(cutomersSlots.begin(), cutomersSlots.end(), [](const customerslot& s) { return !s.isavailable; });
    return taken >= customersAtOnce;
}

CustomerHandler::customerslot* CustomerHandler::firstFreeSlot() {
    auto free = std::find_if(cutomersSlots.begin(), cutomersSlots.end(), [](const customerslot& s) { return s.isavailable; });
    return free == cutomersSlots.end() ? nullptr : &*free;
}

void CustomerHandler::spawnCustomer(std::size_t slotNumber) {
    SceneObject* parent = cutomerParent.get();
    if (!parent || !CustomerPrefab.build) {
        platform::log::errorOnce("CustomerHandler.template", "the level driver has no customer template or container; no customers come");
        return;
    }
    if (customerTexture.empty()) {
        // More customers than characters: this one stays away; a character returns when its
        // customer has gone.
        platform::log::errorOnce("CustomerHandler.pool", "every character is in use; a customer due now does not come");
        return;
    }
    SceneObject& customer = platform::ui::addChild(*parent, CustomerPrefab);
    auto* walk = customer.getComponent<PositionTween>();
    if (walk) walk->playForward();

    const std::string picture = drawFromPool();
    SceneObject* character = customer.child(0);
    if (Widget* shown = character ? character->getComponent<Widget>() : nullptr) shown->setPicture(picture);
    if (SceneObject* faces = character ? character->child(1) : nullptr) {
        for (SceneObject* face : faces->children()) face->setActive(false);
        const int number = characterNumberOf(picture);
        if (SceneObject* face = number >= 0 ? faces->child(static_cast<std::size_t>(number)) : nullptr) face->setActive(true);
    }
    customer.setActive(true);

    cutomersSlots[slotNumber].isavailable = false;
    customer.tag = std::to_string(slotNumber);
    if (walk) {
        walk->to.x = cutomersSlots[slotNumber].position.x;
        walk->from.x = drawEntryX();
    }
}

std::string CustomerHandler::drawFromPool() {
    const auto index = static_cast<std::size_t>(engine().random().range(0, static_cast<int>(customerTexture.size())));
    std::string picture = customerTexture[index];
    customerTexture.erase(customerTexture.begin() + static_cast<std::ptrdiff_t>(index));
    return picture;
}

float CustomerHandler::drawEntryX() {
    if (cutomerInitialPos.empty()) return 0;
    return cutomerInitialPos[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(cutomerInitialPos.size())))].x;
}

void CustomerHandler::StopCharacterTween(SceneObject& obj) {
    SceneObject* character = obj.child(0);
    if (character) {
        if (auto* stride = character->getComponent<PositionTween>()) stride->setEnabled(false);
        character->localPosition = {};
    }
    addDepth(&obj, kSettledDepth);
    if (SceneObject* faces = character ? character->child(1) : nullptr) {
        for (SceneObject* face : faces->children()) {
            addDepth(face->child(0), kSettledDepth);
            addDepth(face->child(1), kSettledDepth);
        }
    }
    addDepth(character, kSettledDepth);
    SceneObject* bubble = orderBubbleOf(obj);
    addDepth(bubble, kSettledDepth);
    addDepth(bubble ? bubble->child(0) : nullptr, kSettledDepth);

    RecentlyGeneratedCustomer = obj;
    SetOrderList();
}

// ---- slots and pictures given back ----

void CustomerHandler::MakeSlotFree(std::string_view customerPos) {
    const int slot = parseNumber(customerPos);
    if (slot < 0 || static_cast<std::size_t>(slot) >= cutomersSlots.size()) {
        platform::log::errorOnce("CustomerHandler.slot:" + std::string(customerPos), "no counter slot '" + std::string(customerPos) + "' to free; nothing changes");
        return;
    }
    cutomersSlots[static_cast<std::size_t>(slot)].isavailable = true;
}

void CustomerHandler::RefillTexture(std::string_view textureName) {
    const int number = characterNumberOf(textureName);
    if (number < 0 || static_cast<std::size_t>(number) >= customeTextureBackUp.size()) {
        platform::log::errorOnce("CustomerHandler.picture:" + std::string(textureName),
                                 "no character picture for '" + std::string(textureName) + "'; the pool stays as it is");
        return;
    }
    customerTexture.push_back(customeTextureBackUp[static_cast<std::size_t>(number)]);
}

// ---- orders ----

// Slots: 0 plain burger, 1 with salad, 2 with tomato, 4 fries, 5 plain hot dog, 6 with ketchup,
// 7 cup. With salad and tomato both open a burger is drawn among 0, 2 and 1, in that order;
// one with all three fillings is never ordered.
std::vector<std::vector<std::size_t>> CustomerHandler::orderableKinds() const {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return {};
    std::vector<std::vector<std::size_t>> families;
    if (manager->unlockedBurgerPlate > 0) {
        const bool salad = manager->unlockedSalad > 0, tomato = manager->unlockedTomato > 0;
        if (salad && tomato) {
            families.push_back({0, 2, 1});
        } else if (salad || tomato) {
            families.push_back({0, salad ? 1u : 2u});
        } else {
            families.push_back({0});
        }
    }
    const auto opened = [level = manager->currentLevel](int first) { return first > 0 && level >= first; };
    if (manager->unlockedHotDogsPlate > 0 && opened(dishesFromLevel.hotDog)) {
        families.push_back(manager->unlockedKatchup > 0 ? std::vector<std::size_t>{5, 6} : std::vector<std::size_t>{5});
    }
    if (manager->unlockedColaCups > 0) families.push_back({7});
    if (manager->unlockedFries > 0 && opened(dishesFromLevel.fries)) families.push_back({4});
    return families;
}

void CustomerHandler::fillOrderList() {
    platform::Random& random = engine().random();
    for (const auto& family : orderableKinds()) {
        const std::size_t kind = family.size() > 1 ? family[static_cast<std::size_t>(random.range(0, static_cast<int>(family.size())))] : family.front();
        orderListITemTexts.push_back(OrderListBackAray[kind]);
    }
}

// Each topping's dish may be ordered from the level the scene's table gives; the store's counts
// (which no build writes) take part only through the level.
void CustomerHandler::unlockToppings(GameManager& manager, int level) const {
    const auto from = [level](int first) { return first > 0 && level >= first ? 1 : 0; };
    manager.unlockedSalad = from(dishesFromLevel.salad);
    manager.unlockedTomato = from(dishesFromLevel.tomato);
    manager.unlockedKatchup = from(dishesFromLevel.ketchup);
}

// The board on the wall shows every dish that can be ordered in this level, in a row centred on
// it; places left over are hidden.
void CustomerHandler::showMenuBoard() {
    platform::ui::Table* board = menuBoard.get();
    if (!board) return;
    std::vector<std::string> dishes;
    for (const auto& family : orderableKinds()) {
        for (std::size_t kind : family) dishes.push_back(OrderListBackAray[kind]);
    }
    const std::vector<SceneObject*> places = board->object().children();
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i]->setActive(i < dishes.size());
        if (auto* widget = places[i]->getComponent<Widget>(); widget && i < dishes.size()) widget->setPicture(dishes[i]);
    }
    if (dishes.size() > places.size()) platform::log::errorOnce("CustomerHandler.menuBoard", "the menu board has fewer places than dishes; the last go unshown");
    board->columns = static_cast<int>(std::clamp<std::size_t>(dishes.size(), 1, places.size()));
    board->reposition();
}

void CustomerHandler::SetOrderList() {
    const GameManager* manager = GameManager::Instance();
    SceneObject* customer = RecentlyGeneratedCustomer.get();
    SceneObject* bubble = customer ? orderBubbleOf(*customer) : nullptr;
    if (!manager || !bubble) return;
    bubble->setActive(true);

    if (!guidedOrder.empty()) {
        showGuidedOrder(*bubble);
        return;
    }
    platform::Random& random = engine().random();
    const int drawn = random.range(1, manager->currentLevel < 3 ? 3 : 4);
    // An order never asks for more kinds than the kitchen can make.
    const auto count = std::min(static_cast<std::size_t>(drawn), orderListITemTexts.size());
    if (count == 0) platform::log::errorOnce("CustomerHandler.menu", "the order menu is empty (no food station unlocked); customers order nothing");
    SceneObject* items = bubble->child(1);
    for (std::size_t k = 0; items && k < count; ++k) {
        SceneObject* item = items->child(k);
        if (!item) break;
        items->setActive(true);
        item->setActive(true);
        const auto index = static_cast<std::size_t>(random.range(0, static_cast<int>(orderListITemTexts.size())));
        const std::string picture = orderListITemTexts[index];
        if (auto* shown = item->getComponent<Widget>()) shown->setPicture(picture);
        item->tag = picture;
        orderListITemTexts.erase(orderListITemTexts.begin() + static_cast<std::ptrdiff_t>(index));
        engine().sendUpwards(object(), messages::customers::OnDishOrdered, {picture});  // a dish's first order shows its hint
    }
    orderListITemTexts.clear();
    fillOrderList();
}

// A lesson's order: one item, and no draw from the game's generator.
void CustomerHandler::showGuidedOrder(SceneObject& bubble) {
    SceneObject* items = bubble.child(1);
    SceneObject* item = items ? items->child(0) : nullptr;
    if (!item) return;
    items->setActive(true);
    item->setActive(true);
    if (auto* shown = item->getComponent<Widget>()) shown->setPicture(guidedOrder);
    item->tag = guidedOrder;
    engine().sendUpwards(object(), messages::customers::OnDishOrdered, {guidedOrder});
}

// ---- payment ----

void CustomerHandler::PaySimpleCoins(std::string_view coinNumber) {
    if (SceneObject* pile = putCoinPile(coinNumber)) pile->setActive(true);
}

void CustomerHandler::PayTipCoins(std::string_view coinNumber) {
    SceneObject* pile = putCoinPile(coinNumber);
    if (!pile) return;
    if (Widget* shown = pile->getComponent<Widget>()) {
        shown->setPicture(tipCoinsTextures);
        shown->makePixelPerfect();
    }
    pile->setActive(true);
}

SceneObject* CustomerHandler::putCoinPile(std::string_view coinNumber) {
    const int slot = parseNumber(coinNumber);
    SceneObject* parent = coinsParent.get();
    if (!parent || slot < 0 || static_cast<std::size_t>(slot) >= coinsPrefabs.size()) {
        platform::log::errorOnce("CustomerHandler.pile:" + std::string(coinNumber), "no coin pile for slot '" + std::string(coinNumber) + "'; that payment is lost");
        return nullptr;
    }
    // Instantiated as built: the template sets the pile down in front of its slot.
    return &engine().instantiate(coinsPrefabs[static_cast<std::size_t>(slot)], parent);
}

void CustomerHandler::CollectCoins(SceneObject& obj) {
    auto* pile = obj.getComponent<Coins>();
    if (!pile || !pile->release()) return;  // a pile counts once
    ++customerCounter;
    MakeSlotFree(obj.tag);
    engine().destroy(obj);
}

void CustomerHandler::UpdateXpLEvel() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    if (manager->currentTotalXcount <= 0) manager->currentTotalXcount = Experience::pointsToLevelUp(manager->PlayerXpLevel);
    manager->currentXpcount = std::min(manager->currentXpcount, manager->currentTotalXcount) + kXpPerPile;
    show(currentXpCount, experienceText(manager->currentXpcount, manager->currentTotalXcount));
    Widget* bar = currentxpBar.get();
    if (bar) bar->setFillAmount(static_cast<float>(manager->currentXpcount) / static_cast<float>(manager->currentTotalXcount));
    if (manager->currentXpcount < manager->currentTotalXcount) return;

    // The stored level is the current one: an upgrade bought during the level has spent from it.
    platform::SettingsStore& store = engine().store();
    manager->PlayerXpLevel = Experience::levelAfter(Experience::storedLevel(store));
    store.setInt(keys::PlayerXpLevel, manager->PlayerXpLevel);
    manager->currentXpcount = 0;
    show(currentXpCount, experienceText(0, manager->currentTotalXcount));
    if (bar) bar->setFillAmount(0);
    showPlayerLevel(manager->PlayerXpLevel);
}

// The counter counts up (or down) to the coins earned, a few coins a step, so a booking is seen
// as it lands; shown at once when it is there already.
void CustomerHandler::showcoins() {
    if (!countingCoins_) startRoutine(countCoins());
}

int CustomerHandler::coinsToShow() const {
    const GameManager* manager = GameManager::Instance();
    return manager ? std::clamp(manager->coinsEarned, 0, kShownCoinsAtMost) : shownCoins_;
}

platform::Routine CustomerHandler::countCoins() {
    countingCoins_ = true;
    showCoinDigits(shownCoins_);
    for (int target = coinsToShow(); shownCoins_ != target; target = coinsToShow()) {
        const int gap = target - shownCoins_;
        const int stride = (std::abs(gap) + kCountStrideDivisor - 1) / kCountStrideDivisor;
        shownCoins_ += gap > 0 ? std::min(stride, gap) : std::max(-stride, gap);
        showCoinDigits(shownCoins_);
        co_await platform::waitSeconds(kCountStepSeconds);
    }
    countingCoins_ = false;
}

void CustomerHandler::showCoinDigits(int coins) {
    auto setShown = [](const platform::Ref<Widget>& place, bool on) {
        if (Widget* widget = place.get()) widget->object().setActive(on);
    };
    if (coins >= 100) {
        setShown(earnedCoins1, true);
        setShown(earnedCoins2, true);
        showDigit(earnedCoins, coins / 100);
        showDigit(earnedCoins1, coins % 100 / 10);
        showDigit(earnedCoins2, coins % 10);
        return;
    }
    setShown(earnedCoins2, false);
    setShown(earnedCoins1, coins >= 10);
    if (coins < 10) {
        showDigit(earnedCoins, coins);
        return;
    }
    showDigit(earnedCoins, coins / 10);
    showDigit(earnedCoins1, coins % 10);
}

void CustomerHandler::showDigit(const platform::Ref<Widget>& place, int digit) {
    if (Widget* widget = place.get()) widget->setPicture(numbers[static_cast<std::size_t>(digit)]);
}

// A penalty takes its coins off the bar on the payments' own scale (barShare): 5 coins are half
// a plain payment's rise. It never raises the bar, gives no star, and takes nothing from the bar
// when it takes no coins (fewer than 5 earned).
void CustomerHandler::DeductMinus5() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const int before = manager->coinsEarned;
    if (manager->coinsEarned - kPenaltyCoins >= 0) manager->coinsEarned -= kPenaltyCoins;
    showcoins();
    const int taken = before - manager->coinsEarned;
    Widget* bar = CoinsProgressBar.get();
    if (!bar || taken <= 0) return;
    bar->setFillAmount(std::max(0.0f, bar->fillAmount() - DeactiveParticle::barShare(taken, manager->TotalCustomerOnThisLevel)));
}

// ---- the level's end ----

void CustomerHandler::StopLevelTimer() {
    GameManager* manager = GameManager::Instance();
    if (levelEnded_ || !manager) return;
    secondsLeftAtEnd_ = secondsUntilInvoke("StopLevelTimer").value_or(0);  // none when the timer itself ends it
    manager->secondsLeft = secondsLeftAtEnd_;
    levelEnded_ = true;
    cancelInvoke("StopLevelTimer");  // ended by the customer count: the time limit must not end it again
    manager->gameOver = true;
    manager->customersLeftWaiting = customersWaiting();
    engine().broadcast(messages::customers::PickTheCoins);
    storeExperience();
    invoke("PushToCongratulationsPanel", kResultsAfter);
}

// Customers at the counter with an order not yet served: neither paid nor lost.
int CustomerHandler::customersWaiting() const {
    const SceneObject* customers = cutomerParent.get();
    int waiting = 0;
    for (const SceneObject* customer : customers ? customers->children() : std::vector<SceneObject*>{}) {
        const auto* c = customer->getComponent<Customer>();
        waiting += c && !customer->isBeingDestroyed() && c->StartProgressBar && !c->orderCompleted && !c->timeOut ? 1 : 0;
    }
    return waiting;
}

void CustomerHandler::storeExperience() {
    GameManager* manager = GameManager::Instance();
    platform::SettingsStore& store = engine().store();
    manager->PlayerXpLevel = Experience::storedLevel(store);  // the current one, upgrades included
    store.setInt(keys::CurrentXpCount, manager->currentXpcount);
}

void CustomerHandler::PushToCongratulationsPanel() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    if (SceneObject* customers = cutomerParent.get()) {
        for (SceneObject* customer : customers->children()) engine().destroy(*customer);
    }
    storeExperience();  // with the points the last piles booked
    manager->levelWin = manager->coinsEarned >= manager->goalCoins;
    manager->countLevelEnd(manager->currentLevel, manager->levelWin);
    storeBestStars(std::max(manager->currentLevel - 1, 0), manager->starsCount);
    if (GameNavigationController* navigation = GameNavigationController::Instance()) navigation->PushPanel(GameState::LevelComplete);
}

// A replay for fun never takes back the stars the grid has shown; the results show this play's.
void CustomerHandler::storeBestStars(int levelIndex, int earned) {
    platform::SettingsStore& store = engine().store();
    const std::string key = keys::LevelNumberofStars(levelIndex);
    store.setInt(key, std::max(store.getInt(key), earned));
}

}  // namespace tamborly
