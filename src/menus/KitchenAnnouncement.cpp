// KitchenAnnouncement.cpp - telling a kitchen's opening once.
#include "menus/KitchenAnnouncement.hpp"

#include "audio/SoundManager.hpp"
#include "platform/engine.hpp"
#include "platform/scene_object.hpp"

namespace tamborly {

void KitchenAnnouncement::onStart() {
    const auto news = kitchens::takeAnnouncement(engine().store(), kitchens::offersOf(kitchens));
    if (!news || static_cast<std::size_t>(*news) >= kitchens.size()) return;
    const kitchens::Kitchen& kitchen = kitchens[static_cast<std::size_t>(*news)];
    if (auto* look = picture.get()) {
        const float width = look->width, height = look->height;  // the frame's size, not the picture's
        look->setPicture(kitchen.background);
        look->width = width;
        look->height = height;
    }
    if (auto* label = name.get()) label->text = kitchen.name;
    if (auto* shown = popup.get()) shown->setActive(true);
    if (auto* sound = SoundManager::Instance()) sound->PlayDailyBonusSound();
}

void KitchenAnnouncement::onClickOk(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonSound();
    if (auto* shown = popup.get()) shown->setActive(false);
}

}  // namespace tamborly
