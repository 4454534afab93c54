// FirstLevelGuide.cpp - reading the lesson's step off the counter, and the hand that shows it.
#include "guide/FirstLevelGuide.hpp"

#include "audio/SoundManager.hpp"
#include "customers/Coins.hpp"
#include "customers/CustomerHandler.hpp"
#include "kitchen/CookingMeat.hpp"
#include "kitchen/KitchenItem.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/scene_object.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/tween.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly {

using platform::SceneObject;
using platform::Vec3;

namespace {

// What each lesson's customer orders.
constexpr std::array<const char*, FirstLevelGuide::kLessons> kLessonOrders{"MeatBurger", "Cup"};

constexpr float kTapSeconds = 0.45f;   // one press of the hand, there and back
constexpr float kDragSeconds = 1.4f;   // one stroke from the item to where it goes
constexpr Vec3 kTapLift{18, -24, 0};   // canvas px the hand draws back between presses

bool live(const SceneObject& object) { return object.activeInHierarchy() && !object.isBeingDestroyed(); }

// The live item roots under a container whose child 0 passes `wanted`.
template <typename Wanted>
const SceneObject* firstItem(const platform::Ref<SceneObject>& container, Wanted wanted) {
    const SceneObject* holder = container.get();
    if (!holder) return nullptr;
    for (const SceneObject* root : holder->children()) {
        const SceneObject* item = root->child(0);
        // The live test is made on both the root and its child 0, but the root is returned: its
        // position is the one the hand points at.
        if (live(*root) && item && kitchen::isLive(*item) && wanted(*item)) return root;
    }
    return nullptr;
}

// Suits patties that can be picked up, ready or burnt. firstItem skips those that kitchen::isLive
// rejects, so raw ones are looked for with cookingPatty.
const SceneObject* pattyIn(const platform::Ref<SceneObject>& pans, CookingState state) {
    return firstItem(pans, [&](const SceneObject& meat) {
        const auto* cooking = meat.getComponent<CookingMeat>();
        return cooking && cooking->cookingState() == state;
    });
}

// A patty still raw has its touch off; it is on the pan all the same.
const SceneObject* cookingPatty(const platform::Ref<SceneObject>& pans) {
    const SceneObject* holder = pans.get();
    if (!holder) return nullptr;
    for (const SceneObject* root : holder->children()) {
        const SceneObject* meat = root->child(0);
        const auto* cooking = meat ? meat->getComponent<CookingMeat>() : nullptr;
        // Leaves out the kitchen::isLive test that firstItem makes, as a raw patty would fail it.
        if (live(*root) && cooking && cooking->cookingState() == CookingState::notReady) return root;
    }
    return nullptr;
}

const SceneObject* itemTagged(const platform::Ref<SceneObject>& container, std::string_view tag) {
    return firstItem(container, [&](const SceneObject& item) { return item.tag == tag; });
}

Vec3 at(const SceneObject& object) { return object.worldPosition(); }

}  // namespace

std::string_view FirstLevelGuide::wordsFor(Step step) {
    switch (step) {
        case Step::TapBuns: return "Tap the buns to put one on a plate";
        case Step::TapPatties: return "Tap the patties to cook one";
        case Step::WaitCooking: return "It is cooking: wait until it is brown";
        case Step::DragPattyOntoBun: return "Drag the patty onto the bun";
        case Step::BinBurntPatty: return "Burnt! Drag it into the bin";
        case Step::ServeBurger: return "Drag the burger to the order";
        case Step::WaitCup: return "The drink is filling: wait a moment";
        case Step::ServeDrink: return "Drag the drink to the order";
        case Step::TapCoins: return "Tap the coins to collect them";
        case Step::None: break;
    }
    // Step::None gives empty words; show hides the caption's plate for that step.
    return "";
}

bool FirstLevelGuide::teachesNow(const platform::SettingsStore& store) {
    const bool won = store.getInt(keys::LevelLockStatus(1)) == 1;  // level 1 won opens level 2
    return !won && store.getInt(keys::FirstLevelGuideDone) == 0;
}

void FirstLevelGuide::onCreate() {
    const GameManager* manager = GameManager::Instance();
    CustomerHandler* level = driver.get();
    // All conditions must hold, the driver's presence included, as the settings below are made on
    // it. Otherwise the guide switches itself off and leaves the level untouched.
    teaching_ = manager && level && manager->currentLevel == 1 && teachesNow(engine().store());
    if (!teaching_) {
        object().setActive(false);
        return;
    }
    // These settings hold the level still for the lessons: one customer at a time, no running
    // time, no loss of patience. finish is the counterpart that lets the level go on, so a setting
    // added here needs its release there.
    level->customersAtOnce = 1;
    level->timerWaitsForGuide = true;
    level->patienceHolds = true;  // a learner reading the hints is never punished for it
    if (SceneObject* shown = hand.get()) shown->setActive(false);
    showCaption(false);
}

// Nothing is remembered about what the player did: the step is read from the counter anew at each
// update. A patty that burns or a bun that goes missing therefore brings the fitting step back
// without special handling.
void FirstLevelGuide::update() {
    if (!teaching_) return;
    const CustomerHandler* level = driver.get();
    // With the counter at 0 the burger lesson runs and at 1 the drink lesson. Reaching kLessons
    // ends the guide, and so does a missing driver, which is read as all lessons done.
    const int lesson = level ? level->customerCounter : kLessons;  // one lesson per pile collected
    if (lesson >= kLessons) {
        finish(false);
        return;
    }
    if (lesson != lesson_) beginLesson(lesson);
    show(read());
}

// Runs once as the counter moves on. It names the order the lesson's customer is to place, and the
// flag lets show present the first step without the usual wait.
void FirstLevelGuide::beginLesson(int lesson) {
    lesson_ = lesson;
    firstOfLesson_ = true;
    if (CustomerHandler* level = driver.get()) level->guidedOrder = kLessonOrders[static_cast<std::size_t>(lesson)];
}

// ---- reading the counter ----

FirstLevelGuide::Reading FirstLevelGuide::read() const {
    // A pile comes before any order, because the lesson moves on when it is collected.
    if (const SceneObject* pile = unpaidPile()) return {Step::TapCoins, {at(*pile), {}}};
    const SceneObject* order = lessonOrder();
    if (!order) return {};  // the customer is still walking in
    return lesson_ == 0 ? readBurgerLesson(*order) : readDrinkLesson(*order);
}

// Tests from the end of the recipe backwards, so the first match is the furthest step reached.
// With no finished burger, a bun out, one patty ready and another burnt, the answer is to drag the
// ready one. The burnt one is pointed out when no other patty is ready or cooking.
FirstLevelGuide::Reading FirstLevelGuide::readBurgerLesson(const SceneObject& order) const {
    const TableItems* table = counter.get();
    if (!table) return {};
    if (const SceneObject* burger = itemTagged(table->burgerParent, kLessonOrders[0])) return {Step::ServeBurger, {at(*burger), at(order)}};
    // The tag "Burger" is the bun still without its patty, unlike the "MeatBurger" that the
    // customer ordered.
    const SceneObject* bun = itemTagged(table->burgerParent, "Burger");
    if (!bun) return {Step::TapBuns, {bunBasket ? at(*bunBasket) : Vec3{}, {}}};
    if (const SceneObject* ready = pattyIn(table->undoneMeatParent, CookingState::ready)) return {Step::DragPattyOntoBun, {at(*ready), at(*bun)}};
    if (const SceneObject* raw = cookingPatty(table->undoneMeatParent)) return {Step::WaitCooking, {at(*raw), {}}};
    if (const SceneObject* burnt = pattyIn(table->undoneMeatParent, CookingState::burn)) {
        // Without a bin the gesture has no end point, and pointHand then taps on the patty instead
        // of dragging it.
        return {Step::BinBurntPatty, {at(*burnt), dustbin ? std::optional<Vec3>(at(*dustbin)) : std::nullopt}};
    }
    return {Step::TapPatties, {pattyTray ? at(*pattyTray) : Vec3{}, {}}};
}

FirstLevelGuide::Reading FirstLevelGuide::readDrinkLesson(const SceneObject& order) const {
    const TableItems* table = counter.get();
    if (!table) return {};
    // A cup that can be served is looked for first. Any other live child of the coffee parent is
    // then taken for one still filling.
    if (const SceneObject* cup = itemTagged(table->coffeeParent, kLessonOrders[1])) return {Step::ServeDrink, {at(*cup), at(order)}};
    const SceneObject* holder = table->coffeeParent.get();
    for (const SceneObject* filling : holder ? holder->children() : std::vector<SceneObject*>{}) {
        if (live(*filling)) return {Step::WaitCup, {at(*filling), {}}};
    }
    return {};
}

// The open order item of the lesson's kind at the counter.
const SceneObject* FirstLevelGuide::lessonOrder() const {
    // Goes down the same tree that OrderListITem climbs: customer, character (child 0), bubble
    // (child 0), items (child 1), order places. A change in the order of these children in the
    // scene breaks the lookup.
    const CustomerHandler* level = driver.get();
    const SceneObject* customers = level ? level->cutomerParent.get() : nullptr;
    if (!customers || lesson_ < 0) return nullptr;
    for (const SceneObject* customer : customers->children()) {
        const SceneObject* character = customer->child(0);
        const SceneObject* bubble = character ? character->child(0) : nullptr;
        const SceneObject* items = bubble ? bubble->child(1) : nullptr;
        for (const SceneObject* item : items ? items->children() : std::vector<SceneObject*>{}) {
            // A served place is switched off by OrderListITem, so it fails the live test and the
            // lesson no longer points at it.
            if (live(*item) && item->tag == kLessonOrders[static_cast<std::size_t>(lesson_)]) return item;
        }
    }
    return nullptr;
}

const SceneObject* FirstLevelGuide::unpaidPile() const {
    const SceneObject* piles = coinPiles.get();
    for (const SceneObject* pile : piles ? piles->children() : std::vector<SceneObject*>{}) {
        // A pile that kitchen::isLive rejects is passed over even while it is still in the scene.
        if (live(*pile) && pile->getComponent<Coins>() && kitchen::isLive(*pile)) return pile;
    }
    return nullptr;
}

// ---- showing it ----

FirstLevelGuide::Step FirstLevelGuide::handShows() const {
    // step_ changes as soon as the counter does, while the hand waits out the hesitation. Until it
    // is visible the answer is Step::None.
    const SceneObject* shown = hand.get();
    return shown && shown->activeInHierarchy() ? step_ : Step::None;
}

// Called at each update. Words change when the step does; the hand's visibility and end points are
// refreshed each time.
void FirstLevelGuide::show(const Reading& reading) {
    const double now = engine().time().time;
    const bool changed = reading.step != step_;
    if (changed) {
        step_ = reading.step;
        // Setting the start back by the whole hesitation makes the test below pass at once: at
        // time 20 the step counts as begun at 20 - kHesitationSeconds. Later steps begin at 20 and
        // wait, so a player who knows what to do sees no hand.
        stepSince_ = now - (firstOfLesson_ ? kHesitationSeconds : 0);  // a lesson's first step shows at once
        // Step::None does not use up the flag. Otherwise the wait for the customer to walk in
        // would count as the first step, and the real one would come late.
        if (step_ != Step::None) firstOfLesson_ = false;
        if (platform::ui::Label* words = caption.get()) words->show(platform::text::tr(wordsFor(step_)));
        showCaption(step_ != Step::None);
    }
    SceneObject* shown = hand.get();
    if (!shown) return;
    const bool visible = step_ != Step::None && now - stepSince_ >= kHesitationSeconds;
    // Has to be worked out before setActive, which would make the hand active and hide the change.
    const bool appears = visible && !shown->activeSelf();
    shown->setActive(visible);
    if (!visible) return;
    pointHand(reading.gesture);
    // The motion starts over when the hand appears or the step changes. At other times it runs on,
    // so a moving target does not throw it back to its beginning.
    if (auto* motion = shown->getComponent<platform::ui::PositionTween>(); motion && (appears || changed)) motion->setFactor(0);
}

// The words and the plate they are on.
void FirstLevelGuide::showCaption(bool shown) {
    platform::ui::Label* words = caption.get();
    // The plate is the label's parent, so hiding it takes the words along.
    SceneObject* plate = words ? words->object().parent() : nullptr;
    if (plate) plate->setActive(shown);
}

// The fingertip goes to the gesture's points; each frame, so the hand follows items that move.
void FirstLevelGuide::pointHand(const Gesture& gesture) {
    SceneObject* shown = hand.get();
    auto* motion = shown ? shown->getComponent<platform::ui::PositionTween>() : nullptr;
    const SceneObject* parent = shown ? shown->parent() : nullptr;
    if (!motion || !parent) return;
    // The points are in world space and the tween works in the space of the hand's parent. Taking
    // off fingertip puts the tip, not the hand's origin, on the target. With a local target of
    // (100, 50, 0) and a fingertip of (10, 20, 0) the hand goes to (90, 30, 0), and a tap draws
    // back to (108, 6, 0).
    const Vec3 from = parent->toLocal(gesture.from) - fingertip;
    // A gesture with an end point is a drag: Loop starts each stroke at the item again. Without
    // one it is a tap: PingPong moves between the lifted and the touching position.
    if (gesture.to) {
        motion->from = from;
        motion->to = parent->toLocal(*gesture.to) - fingertip;
        motion->duration = kDragSeconds;
        motion->style = platform::ui::TweenStyle::Loop;
    } else {
        motion->from = from + kTapLift;
        motion->to = from;
        motion->duration = kTapSeconds;
        motion->style = platform::ui::TweenStyle::PingPong;
    }
    // Started only when it is not running, since this is called at each update while the hand
    // shows.
    if (!motion->enabled()) motion->playForward();
}

void FirstLevelGuide::Skip(SceneObject* button) {
    // The button may be null. Its scale is put back before finish switches the guide's object off.
    if (button) button->localScale = {1, 1, 1};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
    finish(true);
}

// Finished or skipped, the level goes on as any other and its time starts now. A skip is
// stored at once; finished lessons come back only while level 1 is still to be won.
void FirstLevelGuide::finish(bool skipped) {
    // Makes a second call harmless: Skip after the lessons have ended does not store the flag or
    // start the level's timer again.
    if (!teaching_) return;
    teaching_ = false;
    step_ = Step::None;
    if (skipped) engine().store().setInt(keys::FirstLevelGuideDone, 1);
    if (CustomerHandler* level = driver.get()) {
        // The fields go back to fixed values, not to ones saved in onCreate. StartLevelTimer comes
        // last, so the time starts with the lesson's limits already lifted.
        level->customersAtOnce = 0;
        level->guidedOrder.clear();
        level->patienceHolds = false;
        level->StartLevelTimer();
    }
    object().setActive(false);
}

}  // namespace tamborly
