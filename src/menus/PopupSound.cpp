// PopupSound.cpp - the clip, as the popup opens.
#include "menus/PopupSound.hpp"

#include "audio/SoundManager.hpp"

namespace tamborly {

void PopupSound::onEnable() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (clip == Clip::DailyBonus) {
        sound->PlayDailyBonusSound();
    } else {
        sound->PlayPopUpSound();
    }
}

}  // namespace tamborly
