// LogoScript.cpp - the splash's timer and its two sounds.
#include "menus/LogoScript.hpp"

#include "audio/SoundSettings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine.hpp"

namespace tamborly {

// The splash plays before the sound manager exists: its sounds take the player's settings here.
void LogoScript::onStart() {
    if (auto* source = object().getComponent<platform::audio::AudioSource>()) {
        const SoundSettings stored = SoundSettings::stored(engine().store());
        source->setVolume(stored.sound);
        source->setMute(stored.muted.value_or(false));
    }
    invoke("SwitchScene", secondsShown);
}

void LogoScript::SwitchScene() { engine().loadScene(mainScene); }

void LogoScript::playSlideIn() { playOnce(slidein); }

void LogoScript::playHaha() { playOnce(haha); }

void LogoScript::playOnce(const platform::audio::AudioClip& clip) {
    // Without an audio source on this object the sound is skipped.
    if (auto* source = object().getComponent<platform::audio::AudioSource>()) source->playOneShot(clip);
}

}  // namespace tamborly
