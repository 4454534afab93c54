// Customer.cpp - arrival, patience and mood, timing out, walking away and removal.
#include "customers/Customer.hpp"

#include "customers/CustomerHandler.hpp"

#include "customers/CustomerVoice.hpp"
#include "customers/OrderListITem.hpp"
#include "customers/PerLevel.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/touch_area.hpp"
#include "platform/ui/tween.hpp"
#include "state/GameManager.hpp"
#include "customers/Messages.hpp"
#include "kitchen/Messages.hpp"

#include <algorithm>
#include <charconv>

namespace tamborly {

using platform::SceneObject;
using platform::ui::PositionTween;
using platform::ui::Widget;

// Parsing stops at the first character that is no digit, which must be '_' or the end: "12" gives
// 12, "5angry" gives -1, and "-3_sad" fails the sign test. The end is compared before it is read,
// so nothing past the view is touched.
int characterNumberOf(std::string_view pictureName) {
    int number = -1;
    const auto [end, fault] = std::from_chars(pictureName.data(), pictureName.data() + pictureName.size(), number);
    const bool wholeName = end == pictureName.data() + pictureName.size() || *end == '_';
    return fault == std::errc{} && wholeName && number >= 0 ? number : -1;
}

void addDepth(SceneObject* object, int delta) {
    if (!object) return;
    if (auto* drawable = object->getComponent<platform::ui::Drawable>()) drawable->depth += delta;
}

namespace {

// Depth changes as a customer leaves: it passes behind everyone still at the counter.
constexpr int kLeavingCharacterDepth = -19;
// One step less than the character's, so a face gains one step on its body and is not left behind
// it.
constexpr int kLeavingFaceDepth = -18;

}  // namespace

// Relies on the template's order: child 0 of the root is the character, child 1 the penalty sign.
// Null when the character or its widget is absent, so callers check.
Widget* Customer::characterWidget() const {
    SceneObject* character = object().child(0);
    return character ? character->getComponent<Widget>() : nullptr;
}

void Customer::sendToDriver(std::string_view method, std::string_view text) {
    if (SceneObject* driver = cutomerHandler1.get()) engine().sendUpwards(*driver, method, {text});
}

bool Customer::isLadyPicture(const std::string& pictureName) {
    const int number = characterNumberOf(pictureName);
    return number == kLadyCharacter || number == kSurferCharacter;
}

// Number and voice are settled here from the first picture. showMood later swaps that picture but
// goes on using the stored number as its index.
void Customer::onCreate() {
    iscustomerLady = false;
    isPlayedAngerySOund = false;
    orderCompleted = false;
    StartProgressBar = false;
    timeOut = false;
    OrderNumber = 0;
    const Widget* character = characterWidget();
    const std::string picture = character ? character->pictureName : std::string();
    characterNumber = characterNumberOf(picture);
    iscustomerLady = isLadyPicture(picture);
    invoke("waitingSound", 0.5f);
}

void Customer::ArrivedAtSlot() {
    if (SceneObject* driver = cutomerHandler1.get()) engine().sendUpwards(*driver, messages::customers::StopCharacterTween, platform::MethodArg::of(object()));
    StartTime();
    OrderSound();
}

void Customer::waitingSound() { voice::say(voice::arrivalMurmur(engine().random()), voiceNumber()); }

// Meant to run once per customer: the count adds to OrderNumber, which only onCreate sets back to
// 0, and each call starts another patience routine. The flag goes up first because the routine's
// loop tests it on entry.
void Customer::StartTime() {
    StartProgressBar = true;
    for (const auto& item : listITems) {
        if (item && item->activeInHierarchy()) ++OrderNumber;
    }
    if (SceneObject* shown = orderList.get()) shown->setActive(true);
    startRoutine(StartOrderTime());
}

bool Customer::dropLandsOn(platform::Vec3 world) const {
    const SceneObject* bubble = orderList.get();
    if (!bubble || !bubble->activeInHierarchy()) return false;  // not waiting for an order
    const Widget* character = characterWidget();
    if (character && character->covers(world)) return true;
    for (const SceneObject* part : bubble->children()) {
        const auto* picture = part->getComponent<Widget>();
        if (picture && part->activeInHierarchy() && picture->covers(world)) return true;
    }
    // An order picture is smaller than a thumb: it takes a dish over a thumb's square.
    const platform::Vec3 at = platform::ui::worldToCanvas(world);
    // Compared in canvas units, since the padded box is measured in them, while the tests above
    // take the world point.
    for (const auto& place : listITems) {
        const auto* picture = place ? place->getComponent<Widget>() : nullptr;
        if (picture && place->activeInHierarchy() && platform::ui::padToThumb(platform::ui::drawnBox(*picture)).contains(at.x, at.y)) return true;
    }
    return false;
}

// The whole customer is one target: a dish let go over the face, or over another item's picture,
// is still offered to the places in turn. The first to accept it ends the search, so one dish
// serves one place at most.
bool Customer::takeDropped(SceneObject& item, platform::Vec3 world) {
    if (!dropLandsOn(world)) return false;
    for (const auto& place : listITems) {
        auto* order = place ? place->getComponent<OrderListITem>() : nullptr;
        if (order && order->offer(item)) return true;
    }
    return false;
}

// Each step falls due one staying time after the one before, counted from the first step, and
// each wait lasts until the next step's due time. Waits end on frame boundaries, so a wait of
// the staying time itself would round every step up to whole frames; counted this way a full
// bar lasts 332 staying times to within one frame, at any frame rate.
platform::Routine Customer::StartOrderTime() {
    // With a staying time of 0.1 s, a step that was due at 0.1 but runs at 0.117 waits only 0.083
    // s, so the next is again due at 0.2. The first step is taken at once.
    double due = engine().time().time;
    while (StartProgressBar) {
        Widget* bar = progressBar.get();
        if (!bar) co_return;
        // While patience is held the loop keeps its rhythm and only the loss is left out, so the
        // bar carries on from the same fill afterwards.
        if (!driverHoldsPatience()) bar->setFillAmount(bar->fillAmount() - kPatienceStep);
        // Clearing the flag does not leave the loop at once: the mood is still updated and one
        // more wait passes before the flag is tested.
        if (bar->fillAmount() < kTimedOutBelow) {
            StartProgressBar = false;
            if (!orderCompleted && !timeOut) timeOutNow();
        }
        showMood(bar->fillAmount());
        const GameManager* manager = GameManager::Instance();
        due += perLevel(cutomerStayingTime, manager ? manager->currentLevel : 1, "cutomerStayingTime");
        co_await platform::waitSeconds(static_cast<float>(due - engine().time().time));
    }
}

// Without a driver object or its CustomerHandler nothing holds the patience, and the bar runs
// down.
bool Customer::driverHoldsPatience() const {
    const platform::SceneObject* driverObject = cutomerHandler1.get();
    const auto* level = driverObject ? driverObject->getComponent<CustomerHandler>() : nullptr;
    return level && (level->patienceHolds || level->levelEnded());  // once the level is over, nobody walks out
}

// The slot is freed at once, while the customer is still on its way out. The penalty is only
// announced here: its sign shows now, and Deactiveminus5 takes the coins 0.6 s later, well before
// the removal 4 s after the walk begins.
void Customer::timeOutNow() {
    timeOut = true;
    if (SceneObject* penalty = object().child(1)) penalty->setActive(true);
    invoke("Deactiveminus5", 0.6f);
    if (GameManager* manager = GameManager::Instance()) ++manager->customerLost;
    voice::say(voice::leavingUnserved(engine().random()), voiceNumber());
    sendToDriver(messages::customers::MakeSlotFree, object().tag);
    DeactiveOrderList();
}

// Each limit belongs to the band below it: 0.5 shows the normal face, 0.35 the sad one, 0.25 the
// angry one. At 0 or less nothing matches and the last face and colour stay.
void Customer::showMood(float fill) {
    if (fill > 0.5f) {  // a full bar too: a customer whose patience is held waits smiling
        showMood(greenColor, smileCharacters);
    } else if (fill > 0.35f && fill <= 0.5f) {
        showMood(greenMixwithlessRed, normalCharacters);
    } else if (fill <= 0.35f && fill > 0.25f) {
        showMood(rednMixwithlessgreen, sadCharacters);
    } else if (fill <= 0.25f && fill > 0) {
        // Said once per customer: if a partial serve lifts the bar from 0.24 to 0.34, the sad face
        // returns, but the next fall below the limit is silent.
        if (!isPlayedAngerySOund) {
            isPlayedAngerySOund = true;
            voice::say(&SoundManager::PlayEhaaSound, voiceNumber());
        }
        showMood(darkred, angryCharacters);
    }
}

void Customer::showMood(const platform::Color& color, const std::vector<std::string>& pictures) {
    if (Widget* bar = progressBar.get()) bar->color = color;
    Widget* character = characterWidget();
    if (!character) return;
    // The mood lists run parallel, indexed by character number, so a new character needs an entry
    // in all four. The bar has its colour by now, even when no face is found.
    if (characterNumber < 0 || static_cast<std::size_t>(characterNumber) >= pictures.size()) {
        platform::log::errorOnce("Customer.mood:" + character->pictureName,
                                 "no mood picture for character '" + character->pictureName + "'; the face stays as it is");
        return;
    }
    character->setPicture(pictures[static_cast<std::size_t>(characterNumber)]);
}

void Customer::Deactiveminus5() {
    engine().broadcast(messages::kitchen::DeductMinus5);
    if (SceneObject* penalty = object().child(1)) penalty->setActive(false);
}

void Customer::SetSlotsFree() { sendToDriver(messages::customers::MakeSlotFree, object().tag); }

// Hiding the order also ends serving: dropLandsOn refuses a customer whose bubble is inactive, so
// no dish lands on one walking away.
void Customer::DeactiveOrderList() {
    if (SceneObject* shown = orderList.get()) shown->setActive(false);
    SendCustomerBack();
}

// Turns the walk-in into a walk-out on the far side: a customer that came from x -900 to 200 now
// goes from 200 to 900.
void Customer::SendCustomerBack() {
    SceneObject* character = object().child(0);
    addDepth(character, kLeavingCharacterDepth);
    if (SceneObject* faces = character ? character->child(1) : nullptr) {
        for (SceneObject* face : faces->children()) {
            addDepth(face->child(0), kLeavingFaceDepth);
            addDepth(face->child(1), kLeavingFaceDepth);
        }
    }
    if (auto* walk = object().getComponent<PositionTween>()) {
        // Copied first, because the new end is worked out from the old start, which the next line
        // overwrites.
        const platform::Vec3 start = walk->from, end = walk->to;
        walk->from = {end.x, end.y, start.z};
        walk->to = {-start.x, start.y, end.z};
        walk->onFinished = {};  // the way out ends in DestroyCustomer, not in an arrival
        walk->resetToBeginning();
        walk->playForward();
    }
    if (auto* stride = character ? character->getComponent<PositionTween>() : nullptr) stride->playForward();
    // Removal hangs on this timer and not on the tween, so a customer without a walk is removed
    // too.
    invoke("DestroyCustomer", 4);
}

// The picture's name has to be read and sent before the object goes. It is the picture shown at
// that moment, which may be a mood picture.
void Customer::DestroyCustomer() {
    const Widget* character = characterWidget();
    sendToDriver(messages::customers::RefillTexture, character ? character->pictureName : std::string());
    engine().destroy(object());
}

// Called once per served item. With three items the first two calls each give back some patience
// and the third completes the order; a call beyond that changes only the counter. The fill is read
// before any refill, so the last item earns no refill towards the tip.
void Customer::OrderCompleted() {
    Widget* bar = progressBar.get();
    const float fill = bar ? bar->fillAmount() : 0;
    ++orderListCounter;
    if (orderListCounter != OrderNumber) {
        // Capped at a full bar: 0.95 becomes 1, not 1.05.
        if (orderListCounter < OrderNumber && bar) bar->setFillAmount(std::min(fill + kServedRefill, 1.0f));
        return;
    }
    if (GameManager* manager = GameManager::Instance()) ++manager->customerServed;
    orderCompleted = true;
    // Stops the patience loop at its next test; orderCompleted, set just before, keeps a step from
    // timing out a served customer.
    StartProgressBar = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayCoinsPuttingSound();
    pay(fill);
    // The order stays in view for a second before the walk out. Unlike timeOutNow, this path does
    // not send MakeSlotFree itself.
    invoke("DeactiveOrderList", 1);
}

// More than half the patience left, a full bar included, earns a tip and the praise.
void Customer::pay(float fill) {
    // Exactly half the bar earns no tip, and a missing bar counts as 0. The tag tells the driver
    // which slot is paying.
    voice::say(voice::serviceReaction(fill, engine().random()), voiceNumber());
    sendToDriver(fill > kTipAbove ? messages::customers::PayTipCoins : messages::customers::PaySimpleCoins, object().tag);
}

void Customer::OrderSound() { checkOrderSOund(); }

// Reads the order from the pictures under character, bubble (child 0) and items (child 1), so
// these must be set before the call. Items are not checked for being active, and a missing level
// in that chain leaves the list empty.
void Customer::checkOrderSOund() {
    std::vector<std::string> kinds;
    SceneObject* character = object().child(0);
    SceneObject* bubble = character ? character->child(0) : nullptr;
    if (SceneObject* items = bubble ? bubble->child(1) : nullptr) {
        for (const SceneObject* item : items->children()) {
            const Widget* shown = item->getComponent<Widget>();
            if (shown && !shown->pictureName.empty()) kinds.push_back(shown->pictureName);
        }
    }
    voice::say(voice::orderAnnouncement(kinds), voiceNumber());
}

}  // namespace tamborly
