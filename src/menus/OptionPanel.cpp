// OptionPanel.cpp - sliders to volumes.
#include "menus/OptionPanel.hpp"

#include "platform/scene_object.hpp"
#include "platform/ui/slider.hpp"

namespace tamborly {

namespace {

// Copies the slider's present value to the source. With an empty reference or no slider on the
// handle, the volume stays as it was.
void follow(const platform::Ref<platform::SceneObject>& handle, const platform::Ref<platform::audio::AudioSource>& source) {
    platform::SceneObject* holder = handle.get();
    platform::audio::AudioSource* target = source.get();
    if (!holder || !target) return;
    if (auto* slider = holder->getComponent<platform::ui::Slider>()) target->setVolume(slider->value());
}

}  // namespace

void OptionPanel::musicVolume() { follow(musicHandle, musicSource); }

void OptionPanel::soundVolume() { follow(soundHandle, soundSource); }

// Touches only the popup, not the time scale, so a level frozen beneath stays frozen.
void OptionPanel::onOkButton() { object().setActive(false); }

}  // namespace tamborly
