// audio_source.cpp - the source's sounds and how they reach the device.
#include "platform/audio/audio_source.hpp"

#include "platform/engine.hpp"

#include <algorithm>
#include <limits>

namespace platform::audio {

// Keeps a timeline of what the source plays and passes each sound on to the current device. start
// measures a clip and records its end time together with the channel it got, and the playing
// queries compare that end time with the clock instead of asking the mixer. The id taken here
// accompanies each device call, so the source controls only sounds still registered to it.
AudioSource::AudioSource() : id_(AudioDevice::newOwner()) {}

double AudioSource::now() const { return engine().time().unscaledTime; }

std::optional<AudioSource::Sound> AudioSource::start(const AudioClip& clip, bool looping, bool asMusic) {
    AudioDevice& device = AudioDevice::current();
    const auto seconds = device.length(clip);
    if (!seconds) return std::nullopt;
    // A 2.5 second clip started at 10.0 ends at 12.5. Infinity keeps a looping clip playing until
    // it is halted.
    const double endsAt = looping ? std::numeric_limits<double>::infinity() : now() + *seconds;
    if (asMusic) {
        device.playMusic(clip, looping, gain(), id_);
        return Sound{clip, endsAt, -1};
    }
    return Sound{clip, endsAt, device.play(clip, looping, gain(), id_)};
}

void AudioSource::setClip(const AudioClip& clip) {
    if (clip == clip_) return;
    haltClip();
    clip_ = clip;
}

void AudioSource::play() {
    // Runs before the active check, so calling play on a disabled source still ends its old clip.
    haltClip();
    if (!isActiveAndEnabled()) return;
    // The public music flag may change during playback, so the route actually used is remembered
    // for halting and gain changes.
    playingAsMusic_ = music;
    playing_ = start(clip_, loop, music);
}

void AudioSource::playOneShot(const AudioClip& clip) {
    if (!isActiveAndEnabled()) return;
    // Finished one-shots are dropped only here and in stop, which is why oneShotsPlaying filters
    // by time again.
    std::erase_if(oneShots_, [t = now()](const Sound& sound) { return sound.endsAt <= t; });
    if (auto sound = start(clip, false, false)) oneShots_.push_back(std::move(*sound));
}

void AudioSource::haltClip() {
    if (!playing_) return;
    AudioDevice& device = AudioDevice::current();
    if (playingAsMusic_) {
        device.haltMusic(id_);
    } else {
        device.halt(playing_->channel, id_);
    }
    playing_.reset();
}

void AudioSource::stop() {
    haltClip();
    AudioDevice& device = AudioDevice::current();
    for (const Sound& sound : oneShots_) device.halt(sound.channel, id_);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return playing_ && now() < playing_->endsAt; }

std::vector<AudioClip> AudioSource::oneShotsPlaying() const {
    std::vector<AudioClip> playing;
    for (const Sound& sound : oneShots_) {
        if (now() < sound.endsAt) playing.push_back(sound.clip);
    }
    return playing;
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyGain();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyGain();
}

float AudioSource::audibleVolume() const { return gain() * AudioDevice::current().listenerVolume(); }

void AudioSource::applyGain() {
    AudioDevice& device = AudioDevice::current();
    if (playing_ && playingAsMusic_) device.setMusicGain(id_, gain());
    if (playing_ && !playingAsMusic_) device.setGain(playing_->channel, id_, gain());
    // Entries without a channel hold -1, which the device ignores.
    for (const Sound& sound : oneShots_) device.setGain(sound.channel, id_, gain());
}

void AudioSource::onDisable() { stop(); }

}  // namespace platform::audio
