// Coins.cpp - collecting a pile.
#include "customers/Coins.hpp"

#include "audio/SoundManager.hpp"
#include "kitchen/KitchenItem.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/widget.hpp"

#include <charconv>

namespace tamborly {

using platform::SceneObject;

namespace {

constexpr int kSparkles = 24;

// The whole tag has to be the number: "2" gives 2, while "2a", an empty tag or a value too large
// for an int gives -1. A tag such as "-3" does parse, so callers must turn away any negative
// result.
int slotOf(const SceneObject& pile) {
    int slot = -1;
    const std::string& tag = pile.tag;
    const auto [end, fault] = std::from_chars(tag.data(), tag.data() + tag.size(), slot);
    return fault == std::errc{} && end == tag.data() + tag.size() ? slot : -1;
}

}  // namespace

// A pile that is no longer live returns before the sound, the label and the effect. The object is
// not destroyed here; that is left to the caller, as in PickTheCoins.
bool Coins::release() {
    if (!kitchen::isLive(object())) return false;
    kitchen::setTouchable(object(), false);
    sparkle();
    const auto* picture = object().getComponent<platform::ui::Widget>();
    showAmount(worthOf(picture ? picture->pictureName : std::string_view()));
    releaseEffect();
    return true;
}

void Coins::PickTheCoins() {
    if (release()) engine().destroy(object());
}

// The sound does not depend on the effect object. That object is moved to the pile, not copied,
// and is switched on before its burst.
void Coins::sparkle() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMegicalSound();
    SceneObject* effect = coinshingPArticle.get();
    if (!effect) return;
    effect->setWorldPosition(object().worldPosition());
    effect->setActive(true);
    if (auto* particles = effect->getComponent<platform::ui::ParticleEmitter>()) particles->burst(kSparkles);
}

// Display only: the effect from releaseEffect books the money.
void Coins::showAmount(int coins) {
    SceneObject* parent = coinsParent.get();
    if (!parent || !amountShown.build) return;
    SceneObject& shown = platform::ui::addChild(*parent, amountShown);
    shown.setWorldPosition(object().worldPosition());
    std::string words(1, '+');
    words += std::to_string(coins);
    if (auto* label = shown.getComponent<platform::ui::Label>()) label->text = words;
    // The shadow is a label of its own and needs the same text.
    if (SceneObject* shadow = shown.findChild("Shadow")) {
        if (auto* label = shadow->getComponent<platform::ui::Label>()) label->text = words;
    }
    shown.setActive(true);
}

void Coins::releaseEffect() {
    const int slot = slotOf(object());
    SceneObject* parent = coinsParent.get();
    // The sign is tested before the cast, since a negative slot would turn into a huge index.
    if (!parent || slot < 0 || static_cast<std::size_t>(slot) >= coinsParticles.size()) {
        platform::log::errorOnce("Coins.effect:" + object().tag, "no coin effect for the pile of slot '" + object().tag + "'; its coins are not booked");
        return;
    }
    SceneObject& effect = platform::ui::addChild(*parent, coinsParticles[static_cast<std::size_t>(slot)]);
    effect.setActive(true);
    const auto* picture = object().getComponent<platform::ui::Widget>();
    // The effect carries the picture's name because the pile may be gone by the time the money is
    // booked.
    effect.tag = picture ? picture->pictureName : std::string();
}

}  // namespace tamborly
