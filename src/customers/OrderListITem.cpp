// OrderListITem.cpp - the serve on contact.
#include "customers/OrderListITem.hpp"

#include "audio/SoundManager.hpp"
#include "customers/Customer.hpp"
#include "customers/CustomerVoice.hpp"
#include "kitchen/Burger.hpp"
#include "kitchen/CoffeCup.hpp"
#include "kitchen/Fries.hpp"
#include "kitchen/HotDog.hpp"
#include "kitchen/KitchenItem.hpp"
#include "kitchen/TableItems.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"
#include "customers/Messages.hpp"

namespace tamborly {

using platform::SceneObject;

namespace {
constexpr int kServeSparkles = 18;
}  // namespace

void OrderListITem::onStart() {
    // item -> items -> bubble -> character, whose picture names the character.
    SceneObject* character = &object();
    // Climbs three parents. If the chain is shorter, character ends as null and the customer
    // counts as no lady.
    for (int up = 0; up < 3 && character; ++up) character = character->parent();
    const auto* picture = character ? character->getComponent<platform::ui::Widget>() : nullptr;
    isLadyCustomer = picture && Customer::isLadyPicture(picture->pictureName);
}

// Without a GameManager the level counts as still running, so orders stay open.
bool OrderListITem::levelEnded() {
    const GameManager* manager = GameManager::Instance();
    return manager && manager->gameOver;
}

// The serve answers at once where it happened: a burst of sparkles and the serve sound.
void OrderListITem::celebrate() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayServeSound();
    SceneObject* burst = serveBurst.get();
    if (!burst) return;
    // The burst is moved before it is switched on and fired, so the sparkles start at this place
    // and not where the last serve left them.
    burst->setWorldPosition(object().worldPosition());
    burst->setActive(true);
    if (auto* sparkles = burst->getComponent<platform::ui::ParticleEmitter>()) sparkles->burst(kServeSparkles);
}

int OrderListITem::voiceNumber() const {
    const SceneObject* customer = cutomer.get();
    const auto* component = customer ? customer->getComponent<Customer>() : nullptr;
    // Falls back to 1, the voice of anyone but the lady, when the customer is gone or has no
    // Customer component.
    return component ? component->voiceNumber() : 1;
}

// Contact goes through the same checks as a direct call of offer. Its result is not needed here.
void OrderListITem::onTriggerEnter(platform::BoxVolume& other) { offer(other.object()); }

bool OrderListITem::offer(SceneObject& item) {
    // An item spent elsewhere this frame (served, binned) still touches until the frame ends.
    if (item.tag.empty() || item.tag != object().tag || !kitchen::isLive(item) || !object().activeInHierarchy()) return false;
    if (levelEnded()) return false;  // the orders close with the level: a serve now would never be paid
    serve(item);
    return true;
}

// Expects an item that offer has accepted. The order matters: touch goes off first, the place
// number is read while the item is still there, and the customer hears of it after the item has
// been given up.
void OrderListITem::serve(SceneObject& item) {
    platform::Engine& engine = item.engine();
    SceneObject& root = kitchen::rootOf(item);
    // Destroying the root takes effect at the end of the frame. With the touch off on both root
    // and item, a second order place of the same kind touched in this frame finds the item no
    // longer live and refuses it.
    kitchen::setTouchable(root, false, true);
    kitchen::setTouchable(item, false, true);
    voice::say(voice::servedItem(item.tag), voiceNumber());
    // Each kind keeps its counter place number in its own component and has its own reset method,
    // so a new servable kind needs a branch here or its place stays taken.
    if (const auto* fries = item.getComponent<Fries>()) {
        kitchen::freePlace(engine, &TableItems::resetFriesValue, fries->friesPositionNumber);
    } else if (const auto* cup = item.getComponent<CoffeCup>()) {
        kitchen::freePlace(engine, &TableItems::resetCoffeeValue, cup->coffeeCupPositionNumber);
    } else if (const auto* burger = item.getComponent<Burger>()) {
        kitchen::freePlace(engine, &TableItems::resetBurgerValue, burger->burgerPositionNumber);
    } else if (const auto* hotDog = item.getComponent<HotDog>()) {
        kitchen::freePlace(engine, &TableItems::resetHotDogValue, hotDog->hotDogPositionNumber);
    } else {
        // Logged once for each tag. The serve still goes through: the item is destroyed and the
        // customer is told.
        platform::log::errorOnce("OrderListITem.kind:" + item.tag, "a served '" + item.tag + "' belongs to no counter place; none is freed");
    }
    celebrate();
    engine.destroy(root);  // with the item under it
    if (SceneObject* customer = cutomer.get()) engine.sendUpwards(*customer, messages::customers::OrderCompleted);
    // Hiding the place is what marks this part of the order as done: offer refuses a place that is
    // not active, so a second item of the kind is left for another one.
    object().setActive(false);
}

}  // namespace tamborly
