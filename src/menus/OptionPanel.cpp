// OptionPanel.cpp - the sliders and the sound manager's volumes.
#include "menus/OptionPanel.hpp"

#include "audio/SoundManager.hpp"
#include "platform/catalogue.hpp"
#include "platform/scene_object.hpp"
#include "platform/ui/slider.hpp"
#include "state/Language.hpp"

namespace tamborly {

namespace {

// Null both for an empty handle and for an object without a Slider, so callers need a single
// check.
platform::ui::Slider* sliderOf(const platform::Ref<platform::SceneObject>& handle) {
    platform::SceneObject* holder = handle.get();
    return holder ? holder->getComponent<platform::ui::Slider>() : nullptr;
}

}  // namespace

// Refreshes the popup each time it is enabled, so the sliders start at the volumes in force. The
// language comes first because it must show even without a sound manager.
void OptionPanel::onEnable() {
    showLanguage();
    const SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (auto* slider = sliderOf(musicHandle)) slider->setValue(sound->musicVolume());
    if (auto* slider = sliderOf(soundHandle)) slider->setValue(sound->soundVolume());
}

// Slider to sound manager, the reverse of onEnable; skipped unless both exist.
void OptionPanel::musicVolume() {
    SoundManager* sound = SoundManager::Instance();
    if (auto* slider = sliderOf(musicHandle); slider && sound) sound->setMusicVolume(slider->value());
}

void OptionPanel::soundVolume() {
    SoundManager* sound = SoundManager::Instance();
    if (auto* slider = sliderOf(soundHandle); slider && sound) sound->setSoundVolume(slider->value());
}

// Only hides the popup: the volumes were already passed on by the slider handlers, so nothing is
// left to apply.
void OptionPanel::onOkButton() { object().setActive(false); }

void OptionPanel::onLanguageButton(platform::SceneObject& button) {
    button.localScale = {1, 1, 1};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameButtonSound();
    // Steps to the next language and wraps round: with three languages, index 2 leads to 3 % 3 =
    // 0. The choice is made before the voices are prepared and the name is shown, since
    // showLanguage reads the current index again.
    chooseLanguage(engine(), kLanguages[(languageIndex() + 1) % kLanguages.size()].code);
    if (const SoundManager* sound = SoundManager::Instance()) sound->prepareVoices();
    showLanguage();
}

// A language's name is its own in every catalogue.
void OptionPanel::showLanguage() {
    if (platform::ui::Label* label = languageLabel.get()) label->show(platform::text::trIn("language name", kLanguages[languageIndex()].ownName));
}

}  // namespace tamborly
