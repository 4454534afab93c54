// LogoScript.cpp - the splash's timer and its two sounds.
#include "menus/LogoScript.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine.hpp"

namespace tamborly {

// The timer finds its target by text, so this string must match the name bound for SwitchScene in
// the header's method table.
void LogoScript::onStart() { invoke("SwitchScene", secondsShown); }

void LogoScript::SwitchScene() { engine().loadScene(mainScene); }

void LogoScript::playSlideIn() { playOnce(slidein); }

void LogoScript::playHaha() { playOnce(haha); }

void LogoScript::playOnce(const platform::audio::AudioClip& clip) {
    // Without an audio source on this object the sound is skipped.
    if (auto* source = object().getComponent<platform::audio::AudioSource>()) source->playOneShot(clip);
}

}  // namespace tamborly
