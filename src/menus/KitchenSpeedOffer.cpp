// KitchenSpeedOffer.cpp - losses in a row, the offer and its answer.
#include "menus/KitchenSpeedOffer.hpp"

#include "audio/SoundManager.hpp"
#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"
#include "state/KitchenSpeed.hpp"
#include "state/StoredKeys.hpp"

namespace tamborly {

// Offers the slower kitchen speed after repeated losses and records the answer. At start due()
// decides whether to ask, and the flag is stored before the popup opens, so leaving without an
// answer still counts as asked. Both buttons end in answer(), which closes the popup; YES stores
// Relaxed first, while NO writes no speed.
void KitchenSpeedOffer::onStart() {
    if (!due()) return;
    engine().store().setInt(keys::KitchenSpeedOffered, 1);  // asked once, whatever the answer
    if (platform::SceneObject* shown = popup.get()) shown->setActive(true);
}

bool KitchenSpeedOffer::due() const {
    const GameManager* manager = GameManager::Instance();
    const platform::SettingsStore& store = engine().store();
    // With a threshold of 2, a count of 1 stays silent while 2 or more asks, provided the flag is
    // not 1 and the stored speed is Normal.
    return manager && manager->lossesInARow >= kLossesBeforeOffer && store.getInt(keys::KitchenSpeedOffered) != 1 &&
           kitchenSpeed::stored(store) == kitchenSpeed::Speed::Normal;
}

void KitchenSpeedOffer::onYesButton(platform::SceneObject& obj) {
    kitchenSpeed::store(engine().store(), kitchenSpeed::Speed::Relaxed);
    answer(obj);
}

void KitchenSpeedOffer::onNoButton(platform::SceneObject& obj) { answer(obj); }

void KitchenSpeedOffer::answer(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
    if (platform::SceneObject* shown = popup.get()) shown->setActive(false);
}

}  // namespace tamborly
