// CustomerScene.cpp - the level driver, the customer template and the goal popup, as data.
// Customers stand in a container at the panel's origin, so slot positions are the layout's
// canvas pixels.
#include "scene/CustomerScene.hpp"
#include "scene/DrawDepths.hpp"
#include "scene/SceneParts.hpp"

#include "customers/Coins.hpp"
#include "customers/Customer.hpp"
#include "customers/CustomerHandler.hpp"
#include "customers/DeactiveParticle.hpp"
#include "customers/DishHint.hpp"
#include "customers/Goal.hpp"
#include "customers/LevelClock.hpp"
#include "customers/OrderListITem.hpp"
#include "visual/FloatAway.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/animator.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/table.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "scene/KitchenLayout.hpp"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace tamborly::scenes {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec3;
using platform::ui::Label;
using platform::ui::PositionTween;
using platform::ui::Widget;

// Per-level tables, index level - 1, tuned with scripts/balance at the bot's paces (see the
// README's difficulty curve): a player who thinks a second or so before each move wins every
// level at the first try and earns three stars ever more rarely from level 20; a casual hand,
// who thinks longer, looks away and slips, wins nearly every level at the first try and three
// stars now and then in every part of the game; and every level can end by its customer count.
// Spawn intervals: up to level 10 the quickest hand has time to reach its count (the last
// customer comes some 25 s before the clock ends), rising from 6 s to 12 s as orders grow and
// hot dogs come in the band where meat cooks slowest. From level 11 they shorten, to 6.5 s at
// level 15, 5 s at 30 and 4.3 s at 50, so that a full counter tests a hand later on (the driver
// also shortens the interval by 0.01 s a tick, to 1 s at the least).
// Patience: a full bar runs out after 332 waits, so a staying time is the patience in seconds
// / 332 (the customer counts its steps from the first, so frames do not round them). Long while
// the first dishes are new (200 s, 140 s at level 10, under 4% a level), then down to 52 s at
// level 20 as the toppings come, about 50 s to level 40 and 45 s at 50, never rising: a
// customer served within half of it tips, and the third star takes tips from most of them
// (DeactiveParticle::kFullBarCoinsPerCustomer), so from level 20 it asks for a quick hand,
// while a slower one still earns its goal.
constexpr std::array<float, 50> kSpawningTimes{
    6.00f, 7.00f, 9.00f, 10.00f, 11.00f, 11.20f, 11.40f, 11.60f, 11.80f, 12.00f,
    10.75f, 8.50f, 7.83f, 7.17f, 6.50f, 6.36f, 6.22f, 6.08f, 5.94f, 5.80f,
    5.72f, 5.64f, 5.56f, 5.48f, 5.40f, 5.32f, 5.24f, 5.16f, 5.08f, 5.00f,
    4.96f, 4.92f, 4.88f, 4.84f, 4.80f, 4.76f, 4.72f, 4.68f, 4.64f, 4.60f,
    4.57f, 4.54f, 4.51f, 4.48f, 4.45f, 4.42f, 4.39f, 4.36f, 4.33f, 4.30f,
};
constexpr std::array<float, 50> kStayingTimes{
    0.6024f, 0.5790f, 0.5565f, 0.5349f, 0.5141f, 0.4941f, 0.4749f, 0.4565f, 0.4387f, 0.4217f,
    0.3819f, 0.3459f, 0.3133f, 0.2838f, 0.2570f, 0.2328f, 0.2108f, 0.1909f, 0.1729f, 0.1566f,
    0.1565f, 0.1563f, 0.1562f, 0.1560f, 0.1559f, 0.1557f, 0.1556f, 0.1554f, 0.1553f, 0.1551f,
    0.1544f, 0.1536f, 0.1529f, 0.1521f, 0.1514f, 0.1506f, 0.1498f, 0.1491f, 0.1483f, 0.1476f,
    0.1464f, 0.1452f, 0.1440f, 0.1428f, 0.1416f, 0.1404f, 0.1392f, 0.1380f, 0.1367f, 0.1355f,
};

// New dishes as the game goes on, one at a time and a few levels apart, so each is met on its
// own: the first level a plain burger and a cup (the lessons teach them), then fries, hot dogs
// and the toppings, each adding a move to its orders (tomato two: the dispenser, the slice).
constexpr CustomerHandler::dishUnlockLevels kDishesFromLevel{.fries = 2, .hotDog = 5, .salad = 8, .tomato = 14, .ketchup = 11};
constexpr std::size_t kMenuBoardPlaces = 7;  // every dish that can be on the menu at once

constexpr int kCharacters = 13;  // pictures "0" .. "12"; 5 and 9 are ladies
constexpr int kEveryKitchensCharacters = 9;  // "0" .. "8"; the others come in their kitchens (KitchenCatalogue)
constexpr float kEntryX = 800;  // canvas px: just off either side of the screen

using namespace depths::customers;

// The order bubble on the customer's chest, under the face, and what it holds; the patience
// bar under it, on the counter.
constexpr Vec3 kBubbleAt{0, -75, 0};
constexpr float kBubbleScale = 0.8f;  // its three order pictures stay 56 px wide
constexpr std::array<Vec3, 3> kOrderItemsAt{{{-69, 9, 0}, {1, 9, 0}, {71, 9, 0}}};  // bubble px
constexpr Vec3 kPatienceBarAt{0, -85, 0};                                          // bubble px
constexpr Vec3 kPenaltyAt{0, 60, 0};
constexpr float kWalkSeconds = 2;     // from the screen's edge to the slot, and away again
constexpr float kStrideSeconds = 0.2f;
constexpr float kStrideHeight = 6;    // canvas px of bobbing while walking

using parts::child;
using parts::picture;

Label& label(SceneObject& object, float fontSize, int depth, Color color) {
    auto& text = object.addComponent<Label>();
    text.fontSize = fontSize;
    text.depth = depth;
    text.color = color;
    return text;
}

std::vector<std::string> characterPictures(const char* suffix) {
    std::vector<std::string> pictures;
    for (int number = 0; number < kCharacters; ++number) pictures.push_back(std::to_string(number) + suffix);
    return pictures;
}

// ---- the customer ----

// The walk from an entry point to a slot; the driver fills in both x.
void walkTween(SceneObject& root) {
    auto& walk = root.addComponent<PositionTween>();
    const float counterLine = layout::customerSlots.front().y;
    walk.from = {-kEntryX, counterLine, 0};
    walk.to = {0, counterLine, 0};
    walk.duration = kWalkSeconds;
    walk.onFinished = {root, "ArrivedAtSlot"};
}

void strideTween(SceneObject& character) {
    auto& stride = character.addComponent<PositionTween>();
    stride.to = {0, kStrideHeight, 0};
    stride.duration = kStrideSeconds;
    stride.style = platform::ui::TweenStyle::PingPong;
    stride.curve = platform::ui::TweenCurve::EaseInOut;
}

// One face per character number, each with its two parts. The art draws faces into the
// character pictures, so the parts show no picture of their own.
void faces(SceneObject& character) {
    SceneObject& all = child(character, "Faces");
    for (int number = 0; number < kCharacters; ++number) {
        SceneObject& face = child(all, std::to_string(number));
        for (const char* layer : {"Layer0", "Layer1"}) child(face, layer).addComponent<Widget>().depth = kFaceParts;
    }
}

// Sparkles thrown where an order item is served; on the character, so they outlive the bubble.
SceneObject& serveBurst(SceneObject& character) {
    SceneObject& burst = child(character, "ServeBurst");
    auto& sparkles = burst.addComponent<platform::ui::ParticleEmitter>();
    sparkles.pictureName = "sparkle";
    sparkles.playOnStart = false;
    sparkles.speedMin = 80;
    sparkles.speedMax = 200;
    sparkles.spreadDegrees = 360;
    sparkles.lifetimeMin = 0.4f;
    sparkles.lifetimeMax = 0.8f;
    sparkles.startSize = 30;
    sparkles.endSize = 6;
    sparkles.depth = kSparkle;
    burst.setActive(false);
    return burst;
}

// Order items show no picture until an order gives them one.
SceneObject& orderBubble(SceneObject& character, Customer& customer) {
    SceneObject& bubble = child(character, "OrderBubble", kBubbleAt);
    bubble.localScale = {kBubbleScale, kBubbleScale, 1};
    bubble.setActive(false);
    picture(child(bubble, "Bubble"), "order_bubble", kBubble);
    SceneObject& items = child(bubble, "OrderItems");
    for (std::size_t k = 0; k < kOrderItemsAt.size(); ++k) {
        SceneObject& item = child(items, "Item" + std::to_string(k), kOrderItemsAt[k]);
        item.setActive(false);
        auto& widget = item.addComponent<Widget>();
        widget.width = widget.height = 70;
        widget.depth = kOrderItems;
        item.addComponent<platform::BoxVolume>().size = {70, 70, 0};
        item.addComponent<OrderListITem>().cutomer = customer.object();
        customer.listITems.emplace_back(item);
    }
    SceneObject& bar = child(bubble, "PatienceBar", kPatienceBarAt);
    picture(bar, "patience_bar_frame", kPatienceFrame);
    customer.progressBar = picture(child(bar, "Fill"), "patience_bar_fill", kPatienceFill);
    return bubble;
}

void moods(Customer& customer) {
    customer.greenColor = {0.42f, 0.75f, 0.29f, 1};
    customer.greenMixwithlessRed = {1.0f, 0.82f, 0.25f, 1};
    customer.rednMixwithlessgreen = {1.0f, 0.60f, 0.18f, 1};
    customer.darkred = {0.72f, 0.20f, 0.15f, 1};
    customer.smileCharacters = characterPictures("_happy");
    customer.normalCharacters = characterPictures("");
    customer.sadCharacters = characterPictures("_sad");
    customer.angryCharacters = characterPictures("_angry");
}

// Root: the customer, an empty widget and the walk; child 0 the character with its bubble and
// faces; child 1 the penalty sign. Built inactive: the driver picks the character first.
void buildCustomer(SceneObject& root, const platform::Ref<SceneObject>& levelDriver) {
    root.setActive(false);
    root.addComponent<Widget>().depth = kCharacter;
    auto& customer = root.addComponent<Customer>();
    customer.cutomerHandler1 = levelDriver;
    customer.cutomerStayingTime.assign(kStayingTimes.begin(), kStayingTimes.end());
    moods(customer);
    walkTween(root);

    SceneObject& character = child(root, "Character");
    character.addComponent<Widget>().depth = kCharacter;
    strideTween(character);
    customer.orderList = orderBubble(character, customer);
    faces(character);
    // After the bubble (child 0) and the faces (child 1), which are found by their places.
    SceneObject& burst = serveBurst(character);
    for (const auto& item : customer.listITems) item->getComponent<OrderListITem>()->serveBurst = burst;

    SceneObject& penalty = child(root, "Penalty", kPenaltyAt);
    picture(penalty, "penalty_minus5", kPenalty);
    penalty.setActive(false);
}

// ---- the goal popup ----

// The dark layer fades out as the popup shrinks away; it stays, invisible, to hold touches until
// the customers start.
void goalAnimation(SceneObject& popup, SceneObject& layer) {
    auto& animator = popup.addComponent<platform::ui::Animator>();
    animator.clock = platform::ui::TweenClock::Scaled;  // the intro freezes with the game
    using platform::ui::AnimatedProperty;
    using platform::ui::TweenCurve;
    platform::ui::AnimationState state{"GoalAnimation", {}, false, {popup, "destroyObject"}};
    state.tracks.push_back({AnimatedProperty::Scale, {1, 1, 1}, {1.12f, 1.12f, 1}, 0, 0.2f, TweenCurve::EaseOut, {}});
    state.tracks.push_back({AnimatedProperty::Scale, {1.12f, 1.12f, 1}, {1, 1, 1}, 0.2f, 0.2f, TweenCurve::EaseIn, {}});
    state.tracks.push_back({AnimatedProperty::Scale, {1, 1, 1}, {0, 0, 1}, 2.2f, 0.4f, TweenCurve::EaseIn, {}});
    state.tracks.push_back({AnimatedProperty::Alpha, {1, 0, 0}, {0, 0, 0}, 2.2f, 0.4f, TweenCurve::EaseIn, layer});
    animator.states.push_back(std::move(state));
}

void goalPopup(SceneObject& driver, CustomerHandler& handler) {
    SceneObject& layer = child(driver, "GoalPopUPBalckLayer");
    picture(layer, "overlay_dark", kGoalLayer);
    handler.goalPopUPBalckLayer = layer;

    SceneObject& popup = child(driver, "GoalPopUp");
    picture(popup, "panel_small", kGoalPanel);
    SceneObject& ribbon = child(popup, "Ribbon", {0, 150, 0});
    picture(ribbon, "ribbon", kGoalPanel + 1);
    Label& title = label(child(ribbon, "Title", {0, 8, 0}), 40, kGoalPanel + 2, {1, 1, 1, 1});
    title.boxWidth = 340;  // the ribbon's face
    title.boxHeight = 60;
    handler.currentLevelOnGoalPanel = title;
    // "Earn (coin) 50 coins": the goal in words, each word up to the coin and the number, as
    // long as a language's word is.
    constexpr Color ink{0.35f, 0.23f, 0.13f, 1};
    Label& earn = label(child(popup, "Earn", {-108, 0, 0}), 44, kGoalPanel + 1, ink);
    earn.show(platform::text::trIn("goal", "Earn"));
    earn.alignment = platform::ui::TextAlignment::Right;
    earn.boxWidth = 130;
    earn.boxHeight = 60;
    picture(child(popup, "Coin", {-70, 0, 0}), "coin", kGoalPanel + 1);
    Label& coins = label(child(popup, "CoinsWord", {90, 0, 0}), 44, kGoalPanel + 1, ink);
    coins.show(platform::text::trIn("goal", "coins"));
    coins.alignment = platform::ui::TextAlignment::Left;
    coins.boxWidth = 150;
    coins.boxHeight = 60;
    Label& goal = label(child(popup, "GoalCoins", {20, 0, 0}), 64, kGoalPanel + 1, ink);
    handler.goalCoins = goal;
    popup.addComponent<Goal>().goalLabel = goal;
    goalAnimation(popup, layer);
}

// ---- the panel's gauges ----

SceneObject* find(SceneObject& from, std::initializer_list<const char*> path) {
    SceneObject* at = &from;
    for (const char* name : path) {
        at = at ? at->findChild(name) : nullptr;
    }
    if (!at) platform::log::errorOnce("CustomerScene.gauges", "the gameplay panel lacks a gauge the level driver shows; it stays blank");
    return at;
}

int depthOf(const SceneObject& object) {
    const auto* drawable = object.getComponent<platform::ui::Drawable>();
    return drawable ? drawable->depth : 0;
}

// Labels over the experience gauges, one above their pictures.
void gauges(SceneObject& panel, CustomerHandler& handler) {
    const Color white{1, 1, 1, 1};
    if (SceneObject* bar = find(panel, {"Hud", "XpBar"})) {
        Label& count = label(child(*bar, "Count"), parts::kSmallestText, depthOf(*bar) + 3, white);
        count.boxWidth = 200;  // the bar's inside
        count.boxHeight = 36;
        handler.currentXpCount = count;
        if (SceneObject* fill = bar->findChild("Fill")) handler.currentxpBar = fill->getComponent<Widget>();
        if (SceneObject* badge = bar->findChild("Badge")) {
            // White on a dark plate of its own over the badge's star, as wide as the number.
            SceneObject& plate = child(*badge, "LevelPlate", {0, -2, 0});
            Widget& back = picture(plate, "hud_plate_serve", depthOf(*badge) + 1);  // opaque: the star does not show through
            back.width = CustomerHandler::kLevelPlatePadding + CustomerHandler::kLevelPlateDigit;
            back.height = 30;
            handler.playerTotalXpLevel = label(child(plate, "Level", {0, 1, 0}), 24, depthOf(*badge) + 2, white);
        }
    }
    if (SceneObject* remaining = find(panel, {"Hud", "RemainingCustomers", "Label"})) handler.GoalNumberOfCustomers = remaining->getComponent<Label>();
    if (SceneObject* timer = find(panel, {"Hud", "Timer"})) {
        auto& clock = timer->addComponent<LevelClock>();
        clock.driver = handler;
        if (SceneObject* shown = timer->findChild("Label")) clock.label = shown->getComponent<Label>();
        if (SceneObject* plate = timer->findChild("Plate")) clock.plate = plate->getComponent<Widget>();
        clock.calmPlate = "hud_plate_time";
        clock.warningPlate = "hud_plate_time_warning";
    }
}

// ---- coin piles and coin effects ----

constexpr float kCounterTopY = 98;  // canvas px: where piles rest on the counter
constexpr Vec3 kCoinCounterAt{-545, 278, 0};
constexpr Vec3 kCoinOnPlate{-58, 0, 0};  // canvas px from the counter's centre: the plate's coin
constexpr float kEffectSeconds = 1.5f;  // the coin's flight to the bar, as long as its booking waits

struct Payment {
    platform::Ref<SceneObject> driver, piles, sparkle, bar, counter;
    std::vector<platform::Template> effects;
    platform::Ref<Widget> fill;
    std::array<platform::Ref<SceneObject>, 3> stars, greystars;
};

constexpr platform::Color kCoinGold{1.0f, 0.8f, 0.2f, 1};  // the coins' #ffcc33

// What a collected pile was worth, rising from above it in the coins' gold on an ink shadow,
// so it reads over a face and the wall alike; the pile sets the words.
void buildCoinAmount(SceneObject& amount) {
    amount.setActive(false);
    parts::label(amount, {}, 48, kCoinAmount, kCoinGold);
    parts::label(parts::child(amount, "Shadow", {3, -3, 0}), {}, 48, kCoinAmount - 1);
    amount.addComponent<FloatAway>().lift = {0, 40, 0};
}

// A pile tagged with its slot, on the counter in front of it; its tap is the driver's.
void buildCoinPile(SceneObject& pile, std::size_t slot, const Payment& payment) {
    pile.setActive(false);
    pile.tag = std::to_string(slot);
    pile.localPosition = {layout::customerSlots[slot].x, kCounterTopY, 0};
    picture(pile, "coins", kCoinPile);
    pile.addComponent<platform::BoxVolume>().size = {100, 80, 0};
    auto& coins = pile.addComponent<Coins>();
    coins.coinshingPArticle = payment.sparkle;
    coins.coinsParent = payment.piles;
    coins.coinsParticles = payment.effects;
    coins.amountShown = {"CoinAmount", buildCoinAmount};
    pile.addComponent<platform::ui::TouchEvents>().clickHandler = {payment.driver, "CollectCoins"};
}

// A coin flying from the slot's pile to the coin counter, booking as it lands.
void buildCoinEffect(SceneObject& effect, std::size_t slot, const Payment& payment) {
    effect.setActive(false);
    picture(effect, "coin", kCoinEffect);
    auto& flight = effect.addComponent<PositionTween>();
    flight.from = {layout::customerSlots[slot].x, kCounterTopY, 0};
    flight.to = payment.counter ? payment.counter->localPosition + kCoinOnPlate : Vec3{};
    flight.duration = kEffectSeconds;
    flight.curve = platform::ui::TweenCurve::EaseIn;
    flight.playForward();
    effect.localPosition = flight.from;
    auto& booking = effect.addComponent<DeactiveParticle>();
    booking.barCoins = payment.bar;
    booking.CoinsProgressBar = payment.fill;
    booking.stars = payment.stars;
    booking.greystars = payment.greystars;
}

SceneObject& sparkle(SceneObject& piles) {
    SceneObject& effect = child(piles, "CoinSparkle");
    auto& particles = effect.addComponent<platform::ui::ParticleEmitter>();
    particles.pictureName = "sparkle";
    particles.speedMin = 60;
    particles.speedMax = 160;
    particles.spreadDegrees = 360;
    particles.startSize = 24;
    particles.endSize = 8;
    particles.depth = kSparkle;
    effect.setActive(false);
    return effect;
}

// Grey stars along the coin bar at its marks, each with its gold star over it, hidden.
void coinStars(SceneObject& bar, CustomerHandler& handler) {
    constexpr float marksX[] = {0, 76, 152};  // canvas px from the bar's centre: 0.5, 0.75, 1
    const int depth = depthOf(bar) + 4;
    for (std::size_t k = 0; k < 3; ++k) {
        SceneObject& grey = child(bar, "GreyStar" + std::to_string(k), {marksX[k], 0, 0});
        grey.localScale = {0.5f, 0.5f, 1};
        picture(grey, "star_empty", depth);
        SceneObject& gold = child(bar, "Star" + std::to_string(k), {marksX[k], 0, 0});
        gold.localScale = {0.5f, 0.5f, 1};
        picture(gold, "star_filled", depth + 1);
        gold.setActive(false);
        handler.greystars[k] = grey;
        handler.stars[k] = gold;
    }
}

// The bar pops when coins land and settles back.
void barBounce(SceneObject& bar) {
    auto& pop = bar.addComponent<platform::ui::ScaleTween>();
    pop.from = {1.12f, 1.12f, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.3f;
    pop.curve = platform::ui::TweenCurve::EaseOut;
    pop.setEnabled(false);
}

// The level's coins in three digit places under the coin bar, on a dark plate of their own
// (the awning behind is white and cream) whose coin the flying coins land on, clear of the digits.

SceneObject& coinCounter(SceneObject& hud, CustomerHandler& handler) {
    constexpr int depth = kCoinCounter;
    SceneObject& counter = child(hud, "CoinCounter", kCoinCounterAt);
    picture(child(counter, "Plate"), "counter_plate", depth, 0.75f);
    std::array<platform::Ref<Widget>*, 3> places{&handler.earnedCoins, &handler.earnedCoins1, &handler.earnedCoins2};
    for (std::size_t k = 0; k < places.size(); ++k) {
        SceneObject& place = child(counter, "Digit" + std::to_string(k), {-12 + static_cast<float>(k) * 26, 0, 0});
        place.localScale = {0.6f, 0.6f, 1};
        *places[k] = picture(place, "digit_0", depth);
    }
    for (int digit = 0; digit < 10; ++digit) handler.numbers[static_cast<std::size_t>(digit)] = "digit_" + std::to_string(digit);
    return counter;
}

void payment(SceneObject& panel, SceneObject& driver, CustomerHandler& handler) {
    SceneObject& piles = child(driver, "CoinPiles");
    handler.coinsParent = piles;
    handler.tipCoinsTextures = "coins_tip";
    SceneObject& sparkles = sparkle(piles);
    handler.coinshingPArticle = sparkles;

    Payment shared;
    shared.driver = driver;
    shared.piles = piles;
    shared.sparkle = sparkles;
    if (SceneObject* bar = find(panel, {"Hud", "CoinBar"})) {
        shared.bar = *bar;
        if (SceneObject* fill = bar->findChild("Fill")) handler.CoinsProgressBar = fill->getComponent<Widget>();
        barBounce(*bar);
        coinStars(*bar, handler);
    }
    if (SceneObject* hud = panel.findChild("Hud")) shared.counter = coinCounter(*hud, handler);
    shared.fill = handler.CoinsProgressBar;
    shared.stars = handler.stars;
    shared.greystars = handler.greystars;
    for (std::size_t slot = 0; slot < layout::customerSlots.size(); ++slot) {
        shared.effects.push_back({"CoinEffect", [slot, shared](SceneObject& effect) { buildCoinEffect(effect, slot, shared); }});
    }
    for (std::size_t slot = 0; slot < layout::customerSlots.size(); ++slot) {
        handler.coinsParticles.push_back(shared.effects[slot]);
        handler.coinsPrefabs.push_back({"CoinPile", [slot, shared](SceneObject& pile) { buildCoinPile(pile, slot, shared); }});
    }
}

}  // namespace

std::span<const float> customerSpawningTimes() { return kSpawningTimes; }
std::span<const float> customerStayingTimes() { return kStayingTimes; }
CustomerHandler::dishUnlockLevels dishesFromLevel() { return kDishesFromLevel; }

platform::Template customerTemplate(SceneObject& levelDriver) {
    return {"Customer", [driver = platform::Ref<SceneObject>(levelDriver)](SceneObject& root) { buildCustomer(root, driver); }};
}

// The menu board: places the driver gives the pictures of what can be ordered.
void menuBoard(SceneObject& driver, CustomerHandler& handler) {
    SceneObject& board = child(driver, "MenuBoard", layout::menuBoard);
    auto& row = board.addComponent<platform::ui::Table>();
    row.cellWidth = layout::menuBoardCell;
    for (std::size_t i = 0; i < kMenuBoardPlaces; ++i) {
        SceneObject& place = child(board, "Dish" + std::to_string(i));
        place.localScale = {layout::menuBoardScale, layout::menuBoardScale, 1};
        place.addComponent<Widget>().depth = depths::kitchen::kMenuBoard;
    }
    handler.menuBoard = row;
}

// A new dish's first order: one line on a plate over the menu board, over the customers and any
// item held, under the HUD. Brown ink on the cream plate, as the lessons' words.
void dishHint(SceneObject& driver) {
    auto& hint = driver.addComponent<DishHint>();
    hint.lines = {{"Fries", "New: fries! Tap the fryer, drag a portion over."},
                  {"MeatHotDog", "New: hot dogs! A cooked sausage onto a bun."},
                  {"MeatBurgerSalad", "New: salad! Drag the salad onto the burger."},
                  {"MeatHotDogKetchup", "New: ketchup! Drag the bottle onto the hot dog."},
                  {"MeatBurgerTomato", "New: tomato! Press the box, drag a slice over."},
                  {"MeatBurgerTomatoSalad", "New: tomato and salad, both on one burger!"}};
    SceneObject& plate = child(driver, "DishHint", layout::dishHint);
    SceneObject& back = child(plate, "Plate");
    back.localScale = {1.3f, 1, 1};
    picture(back, "hint_plate", depths::guide::kPlate);
    hint.words = parts::boxed(parts::label(child(plate, "Words", {0, 4, 0}), {}, 28, depths::guide::kWords), 740, 60);  // the plate's face
    hint.plate = plate;
}

void addCustomers(SceneObject& panel) {
    SceneObject& driver = child(panel, "CustomerHandler");
    auto& handler = driver.addComponent<CustomerHandler>();
    handler.CustomerPrefab = customerTemplate(driver);
    handler.cutomerParent = child(driver, "Customers");
    handler.cutomerInitialPos = {{-kEntryX, 0, 0}, {kEntryX, 0, 0}};
    for (const Vec3& at : layout::customerSlots) handler.cutomersSlots.push_back({true, at});
    handler.OrderListBackAray = {"MeatBurger", "MeatBurgerSalad", "MeatBurgerTomato", "MeatBurgerTomatoSalad",
                                 "Fries", "MeatHotDog", "MeatHotDogKetchup", "Cup"};
    handler.customerSpwawningTimeList.assign(kSpawningTimes.begin(), kSpawningTimes.end());
    handler.dishesFromLevel = kDishesFromLevel;
    menuBoard(driver, handler);
    handler.customeTextureBackUp = characterPictures("");
    handler.customerTexture.assign(handler.customeTextureBackUp.begin(), handler.customeTextureBackUp.begin() + kEveryKitchensCharacters);
    goalPopup(driver, handler);
    dishHint(driver);
    gauges(panel, handler);
    payment(panel, driver, handler);
}

}  // namespace tamborly::scenes
