// audio_device.hpp - the sound output over SDL2_mixer, opened once by the program: mixing
// channels for clips, the one streamed music track, the listener volume, and the clips
// loaded by name, and a peak limiter after the mix. A device that is silent (headless runs)
// or could not open (a server, a machine without sound) plays nothing but still measures
// clips, so audio sources keep the same state with or without sound. The mixing and the
// limiter run on SDL's audio thread; every call here is made from the main thread.
#pragma once

#include "platform/audio/audio_clip.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::audio {

class AudioDevice {
public:
    enum class Output {
        Silent,    // no sound device is touched
        Speakers,  // SDL's audio driver (SDL_AUDIODRIVER chooses one); silent when none opens
    };
    using Owner = std::uint64_t;  // the audio source a channel plays for; 0: nobody
    static constexpr int kChannels = 32;  // sounds mixed at once; a sound beyond them is dropped
    // Everything is mixed this far under full scale (6 dB), so that sounds piling up do not
    // clip inside the mixer; a peak limiter after the mix makes the level up again and holds
    // every sample at kCeiling or under: a moment that would clip is turned down instead.
    static constexpr float kMixHeadroom = 0.5f;
    static constexpr float kCeiling = 0.85f;          // of full scale: -1.4 dBFS
    static constexpr float kReleaseSeconds = 0.15f;   // the time constant of the limiter's way back to full gain

    // Speakers that cannot open log one warning; the game goes on silent.
    explicit AudioDevice(Output output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The latest device made that still lives; a silent one when the program made none.
    static AudioDevice& current();
    static Owner newOwner();

    bool isOpen() const { return open_; }

    // Seconds the clip plays; nothing for a clip that is missing or damaged (logged the first
    // time it is asked for, by name). A file is read for it once per process and its length
    // kept for the whole run, whatever the devices made: the clips do not change while it runs.
    std::optional<double> length(const AudioClip& clip);

    // 0..1 over everything the device plays.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);

    // Starts the clip on a free channel at `gain` (0..1, before the listener volume). Returns
    // the channel, or -1 when nothing sounds (closed device, no clip, every channel busy).
    // A channel belongs to its owner until a later sound takes it; calls from anyone else
    // are ignored.
    int play(const AudioClip& clip, bool loop, float gain, Owner owner);
    void setGain(int channel, Owner owner, float gain);
    void halt(int channel, Owner owner);

    // The one music track, streamed: a new track replaces the one playing.
    void playMusic(const AudioClip& clip, bool loop, float gain, Owner owner);
    void setMusicGain(Owner owner, float gain);
    void haltMusic(Owner owner);

private:
    struct LoadedClip;
    struct FallbackTag {};
    AudioDevice(Output output, FallbackTag);

    struct Limiter;
    bool openSpeakers();
    void startLimiter();
    LoadedClip* load(const AudioClip& clip);
    int freeChannel() const;
    bool owns(int channel, Owner owner) const;
    void applyMusicVolume() const;

    bool open_ = false;
    std::unique_ptr<Limiter> limiter_;  // read by the audio thread while the device is open
    float headroom_ = 1;                // kMixHeadroom while the limiter makes it up
    float listenerVolume_ = 1;
    std::map<std::string, std::unique_ptr<LoadedClip>, std::less<>> clips_;  // null: missing or damaged
    std::vector<Owner> channelOwners_;
    Owner musicOwner_ = 0;
    float musicGain_ = 0;
    AudioDevice* previous_ = nullptr;
    bool registered_ = false;
};

}  // namespace platform::audio
