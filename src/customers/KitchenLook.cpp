// KitchenLook.cpp - the kitchen in use, on the level's screen.
#include "customers/KitchenLook.hpp"

#include "audio/SoundManager.hpp"
#include "customers/CustomerHandler.hpp"
#include "platform/assets.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

#include <algorithm>

namespace tamborly {

void KitchenLook::onCreate() {
    // Has to come first, as it sets shown_. With no kitchens shown_ stays -1 and the pool is left
    // as it is.
    ShowKitchen();
    if (shown_ >= 0) joinPool(kitchens[static_cast<std::size_t>(shown_)]);
}

// Chosen over a running level, the kitchen shows at once; its customers come from the next level.
void KitchenLook::ShowKitchen() {
    if (kitchens.empty()) return;
    int wanted = kitchens::shown(engine().store());
    if (wanted >= static_cast<int>(kitchens.size())) {
        platform::log::errorOnce("KitchenLook.kitchen", "kitchen " + std::to_string(wanted) + " has no look in the scene; the first one is shown");
        wanted = 0;
    }
    // Choosing the kitchen already on show leaves its pictures alone and does not start its music
    // again.
    if (wanted == shown_) return;
    shown_ = wanted;
    dress(kitchens[static_cast<std::size_t>(wanted)]);
}

void KitchenLook::dress(const kitchens::Kitchen& kitchen) {
    if (auto* wall = background.get()) wall->setPicture(kitchen.background);
    if (auto* front = counter.get()) front->setPicture(kitchen.counter);
    comingTune_ = kitchen.tune;
    // Called directly so that a tune already loaded starts now and not at the next update.
    update();
}

void KitchenLook::update() {
    // Until the tune is ready this returns at each update. A kitchen dressed in the meantime
    // replaces comingTune_, so the tune of the earlier one is dropped.
    if (!comingTune_ || !platform::assets::ready(comingTune_.name)) return;
    if (auto* sound = SoundManager::Instance()) sound->playMusic(comingTune_);
    // Cleared so that playMusic is called once per dressing and not at each update.
    comingTune_ = {};
}

void KitchenLook::joinPool(const kitchens::Kitchen& kitchen) {
    CustomerHandler* handler = customers.get();
    if (!handler) return;
    for (const std::string& picture : kitchen.customers) {
        auto& pool = handler->customerTexture;
        // A picture already in the pool is not added twice, which would change how often it stands
        // in the list.
        if (std::find(pool.begin(), pool.end(), picture) == pool.end()) pool.push_back(picture);
    }
}

}  // namespace tamborly
