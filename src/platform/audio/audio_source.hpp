// audio_source.hpp - a component that plays sound: its own clip (played once or looped,
// stopped) and one-shots mixed over it, all following its mute and volume and the listener
// volume. What it plays is kept on the engine's unscaled clock and measured from each clip's
// length, so a source reports the same with a sound device or without one (headless, a
// server): the device only makes it heard.
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/component.hpp"

#include <optional>
#include <vector>

namespace platform::audio {

class AudioSource : public Component {
public:
    AudioSource();

    bool loop = false;   // the clip repeats until stopped; read when play() starts it
    // The clip goes to the program's one streamed music track (long clips); a source that
    // starts music later takes the track over. One-shots still go to channels.
    bool music = false;

    const AudioClip& clip() const { return clip_; }
    // A different clip stops the one playing (one-shots go on); it does not start the new one.
    void setClip(const AudioClip& clip);

    // Starts the clip from its beginning (restarting it if it plays). A source that is not
    // active and enabled, or a clip that is unset, missing or damaged, plays nothing.
    void play();
    // Plays `clip` once over whatever this source plays; there is no limit to overlaps.
    void playOneShot(const AudioClip& clip);
    // Stops the clip and every one-shot.
    void stop();

    // The source's own clip is playing: looping, or within its length since play().
    bool isPlaying() const;
    // The one-shots still within their length, oldest first.
    std::vector<AudioClip> oneShotsPlaying() const;

    bool mute() const { return mute_; }
    void setMute(bool mute);
    float volume() const { return volume_; }
    void setVolume(float volume);  // kept within 0..1
    // What reaches the ear: 0 when muted, else volume times the listener volume.
    float audibleVolume() const;

protected:
    void onDisable() override;  // a source disabled, deactivated or destroyed falls silent

private:
    struct Sound {
        AudioClip clip;
        double endsAt;  // unscaled seconds; infinity while looping
        int channel;    // the mixer's channel, -1 when unheard
    };

    double now() const;
    float gain() const { return mute_ ? 0.0f : volume_; }
    std::optional<Sound> start(const AudioClip& clip, bool looping, bool asMusic);
    void haltClip();
    void applyGain();

    AudioDevice::Owner id_;
    AudioClip clip_;
    bool mute_ = false;
    float volume_ = 1;
    std::optional<Sound> playing_;  // the source's own clip
    bool playingAsMusic_ = false;
    std::vector<Sound> oneShots_;
};

}  // namespace platform::audio
