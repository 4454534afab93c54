// KitchenSpeedToggle.cpp - showing and switching the stored kitchen speed.
#include "menus/KitchenSpeedToggle.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/GamePlay.hpp"
#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

using kitchenSpeed::Speed;

const char* KitchenSpeedToggle::captionOf(Speed speed) { return speed == Speed::Relaxed ? "RELAXED" : "NORMAL"; }

void KitchenSpeedToggle::onEnable() {
    if (platform::ui::Label* shown = caption.get()) shown->show(platform::text::tr(captionOf(kitchenSpeed::stored(engine().store()))));
}

void KitchenSpeedToggle::onKitchenSpeedButton(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
    platform::SettingsStore& store = engine().store();
    const Speed chosen = kitchenSpeed::stored(store) == Speed::Relaxed ? Speed::Normal : Speed::Relaxed;
    kitchenSpeed::store(store, chosen);
    if (platform::ui::Label* shown = caption.get()) shown->show(platform::text::tr(captionOf(chosen)));
    // The level under the options (if any) resumes at the new speed: its time scale is set then.
    GameManager* manager = GameManager::Instance();
    if (manager && engine().findComponent<GamePlay>()) manager->levelSpeed = kitchenSpeed::scaleOf(chosen);
}

}  // namespace tamborly
