// KitchenAnnouncement.cpp - telling a kitchen's opening once.
#include "menus/KitchenAnnouncement.hpp"

#include "audio/SoundManager.hpp"
#include "platform/engine.hpp"
#include "platform/scene_object.hpp"

namespace tamborly {

namespace {

// A new picture in the place and size the scene gave the old one.
void showAtItsSize(const platform::Ref<platform::ui::Widget>& widget, const std::string& pictureName) {
    auto* look = widget.get();
    if (!look) return;
    // Both measures are read before setPicture and written back after it, so the new picture's own
    // size cannot change the scene's layout.
    const float width = look->width, height = look->height;
    look->setPicture(pictureName);
    look->width = width;
    look->height = height;
}

}  // namespace

void KitchenAnnouncement::onStart() {
    const auto news = kitchens::takeAnnouncement(engine().store(), kitchens::offersOf(kitchens));
    // The cast also turns a negative index into a huge unsigned one, so the single comparison
    // refuses both ends: with 4 kitchens, 4 and -1 are both dropped and the popup stays inactive.
    if (!news || static_cast<std::size_t>(*news) >= kitchens.size()) return;
    const kitchens::Kitchen& kitchen = kitchens[static_cast<std::size_t>(*news)];
    showAtItsSize(picture, kitchen.background);
    showAtItsSize(counter, kitchen.counter);
    if (auto* label = name.get()) label->show(platform::text::tr(kitchen.name));
    // The popup is activated only after its pictures and name are filled in, so it never opens on
    // the scene's defaults.
    if (auto* shown = popup.get()) shown->setActive(true);
    if (auto* sound = SoundManager::Instance()) sound->PlayDailyBonusSound();
}

void KitchenAnnouncement::onClickOk(platform::SceneObject& obj) {
    obj.localScale = {1, 1, 1};
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonSound();
    if (auto* shown = popup.get()) shown->setActive(false);
}

}  // namespace tamborly
