// audio_device.cpp - SDL2_mixer behind the device: stereo at the device's rate (44.1 kHz
// asked for), 32 channels, the peak limiter after the mix, and the clips cached by name (their
// length always, their decoded sound once the device is open). A file's length is learned once
// per process, whatever the number of devices made.
#include "platform/audio/audio_device.hpp"

#include "platform/assets.hpp"
#include "platform/audio/ogg_length.hpp"
#include "platform/log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::audio {

namespace {

AudioDevice* latestDevice = nullptr;  // outlives games: the newest device alive, kept by the devices

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;  // about 23 ms of latency

// The clamp matters because SDL_mixer reads a negative volume as a query and changes nothing. With
// a maximum of 128, a gain of 0.5 becomes 64, and a gain of 0.003 rounds down to silence.
int toMixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

constexpr float kFullScale = 32767;

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a clip's file holds: its seconds, or why it has none.
struct ClipFile {
    bool found = false;
    std::optional<double> seconds;
    std::string fault;  // when found but not sound
};

// A clip's file is read and its pages checked once per process, by path: the clips do not
// change while the game runs, and every new game (each test, each benchmark round) would
// otherwise read them all again.
const ClipFile& measuredOnce(const std::filesystem::path& file) {
    static std::map<std::string, ClipFile, std::less<>> measured;  // outlives games: a cache of files
    auto [entry, added] = measured.try_emplace(file.string());
    if (!added) return entry->second;
    ClipFile& facts = entry->second;
    const auto bytes = readFile(file);
    facts.found = bytes.has_value();
    if (facts.found) facts.seconds = oggVorbisSeconds(*bytes, facts.fault);
    return facts;
}

}  // namespace

// A clip known to be sound: its length, and what the mixer made of it once asked for.
struct AudioDevice::LoadedClip {
    std::string name;
    std::filesystem::path file;
    double seconds = 0;

    // Has to run while the mixer is still open. On a device that never opened both pointers are
    // null, since play and playMusic return before asking for a decode.
    ~LoadedClip() {
        if (chunk_) Mix_FreeChunk(chunk_);
        if (music_) Mix_FreeMusic(music_);
    }

    // Decoded whole, for channels.
    Mix_Chunk* sound() {
        // The flag is kept apart from the pointer so that a failed decode, which leaves null, is
        // neither retried nor logged again on the next play.
        if (!chunkTried_) {
            chunkTried_ = true;
            chunk_ = Mix_LoadWAV(file.string().c_str());
            if (!chunk_) log::error("sound clip '{}' could not be decoded ({}); it plays silently", name, Mix_GetError());
        }
        return chunk_;
    }

    // Streamed, for the music track.
    Mix_Music* stream() {
        if (!musicTried_) {
            musicTried_ = true;
            music_ = Mix_LoadMUS(file.string().c_str());
            if (!music_) log::error("music clip '{}' could not be decoded ({}); it plays silently", name, Mix_GetError());
        }
        return music_;
    }

private:
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    bool chunkTried_ = false;
    bool musicTried_ = false;
};

// The peak limiter over the mixed 16-bit frames: each frame is made up by the headroom and
// multiplied by a gain that drops at once to what keeps the frame's loudest channel at the
// ceiling, and eases back towards 1 with the release time as its time constant: slowly enough
// that it does not ripple with the wave's own peaks. State of the audio thread only.
struct AudioDevice::Limiter {
    Limiter(int channelCount, int frequency)
        : channels(std::max(channelCount, 1)),
          releaseStep(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(frequency, 1))))) {}

    static void run(void* self, Uint8* stream, int bytes) { static_cast<Limiter*>(self)->limit(reinterpret_cast<Sint16*>(stream), bytes); }

    void limit(Sint16* samples, int bytes) {
        const int frames = bytes / static_cast<int>(sizeof(Sint16)) / channels;
        for (int f = 0; f < frames; ++f) {
            Sint16* frame = samples + f * channels;
            float peak = 0;
            for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c] / (kFullScale * kMixHeadroom)));
            gain = std::min(peak > kCeiling ? kCeiling / peak : 1.0f, gain + (1.0f - gain) * releaseStep);
            for (int c = 0; c < channels; ++c) frame[c] = static_cast<Sint16>(std::lround(frame[c] / kMixHeadroom * gain));
        }
    }

    int channels;
    float releaseStep;  // the share of the way back to 1 made in one frame
    float gain = 1;
};

AudioDevice::AudioDevice(Output output) : AudioDevice(output, FallbackTag{}) {
    previous_ = latestDevice;
    latestDevice = this;
    registered_ = true;
}

// Leaves latestDevice alone, so a device built this way stays out of the chain. The owner table
// gets its full size even when silent.
AudioDevice::AudioDevice(Output output, FallbackTag) : channelOwners_(kChannels, 0) {
    if (output == Output::Speakers) open_ = openSpeakers();
}

AudioDevice::~AudioDevice() {
    if (registered_ && latestDevice == this) latestDevice = previous_;
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    clips_.clear();  // chunks and music are freed before the mixer closes
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice& AudioDevice::current() {
    if (latestDevice) return *latestDevice;
    static AudioDevice silent(Output::Silent, FallbackTag{});  // outlives games: holds no state
    return silent;
}

AudioDevice::Owner AudioDevice::newOwner() {
    static Owner last = 0;  // outlives games: owners stay distinct for the whole process
    return ++last;
}

bool AudioDevice::openSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning("no sound device ({}); the game goes on without sound", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);  // a decoder that is missing shows when its first clip loads
    // The mixer takes the device's own rate where it has another (a browser's is often 48 kHz):
    // clips are converted once as they load, not the whole mix resampled on every callback.
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        log::warning("no sound device ({}); the game goes on without sound", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    startLimiter();
    Mix_MasterVolume(toMixVolume(headroom_ * listenerVolume_));  // the mixer keeps the last device's across a reopen
    int rate = 0;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    log::info("sound device open (driver '{}', {} Hz)", SDL_GetCurrentAudioDriver(), rate);
    return true;
}

// The mixer keeps the 16-bit samples it was asked for; its rate and channel count may differ.
void AudioDevice::startLimiter() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS) {
        log::warning("the mixer runs in sample format {:#x}, not 16-bit; its peaks are not limited", format);
        return;
    }
    headroom_ = kMixHeadroom;
    limiter_ = std::make_unique<Limiter>(channels, frequency);
    Mix_SetPostMix(&Limiter::run, limiter_.get());
}

AudioDevice::LoadedClip* AudioDevice::load(const AudioClip& clip) {
    if (!clip) return nullptr;
    if (auto found = clips_.find(clip.name); found != clips_.end()) return found->second.get();
    std::unique_ptr<LoadedClip>& slot = clips_[clip.name];  // a failure is remembered: logged once

    const std::filesystem::path file = assets::find(clip.name);
    const ClipFile& facts = measuredOnce(file);
    if (!facts.found) {
        log::error("sound clip '{}' is missing ({}); it plays as nothing", clip.name, file.string());
        return nullptr;
    }
    if (!facts.seconds) {
        log::error("sound clip '{}' is damaged ({}); it plays as nothing", clip.name, facts.fault);
        return nullptr;
    }
    slot = std::make_unique<LoadedClip>();
    slot->name = clip.name;
    slot->file = file;
    slot->seconds = *facts.seconds;
    return slot.get();
}

std::optional<double> AudioDevice::length(const AudioClip& clip) {
    if (LoadedClip* loaded = load(clip)) return loaded->seconds;
    return std::nullopt;
}

void AudioDevice::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    Mix_MasterVolume(toMixVolume(headroom_ * listenerVolume_));  // channels; the music track has its own
    applyMusicVolume();
}

int AudioDevice::freeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel counts as free once its sound ends, although its old owner number stays in the
        // table. That is why owns also asks whether the channel is playing.
        if (!Mix_Playing(channel)) return channel;
    }
    return -1;
}

bool AudioDevice::owns(int channel, Owner owner) const {
    // The range test comes before the table lookup because callers may pass the -1 that play
    // returned for an unheard sound.
    return open_ && owner != 0 && channel >= 0 && channel < kChannels && channelOwners_[static_cast<std::size_t>(channel)] == owner &&
           Mix_Playing(channel);
}

int AudioDevice::play(const AudioClip& clip, bool loop, float gain, Owner owner) {
    if (!open_) return -1;
    LoadedClip* loaded = load(clip);
    Mix_Chunk* chunk = loaded ? loaded->sound() : nullptr;
    // No clip, a failed decode and a full mixer all end as -1 here, and no playing sound is cut
    // off to make room.
    const int channel = chunk ? freeChannel() : -1;
    if (channel < 0) return -1;
    Mix_Volume(channel, toMixVolume(gain));  // before it starts: no blip at the old volume
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    // Recorded only after the start succeeded, so a failed start hands the channel to nobody.
    channelOwners_[static_cast<std::size_t>(channel)] = owner;
    return channel;
}

void AudioDevice::setGain(int channel, Owner owner, float gain) {
    if (owns(channel, owner)) Mix_Volume(channel, toMixVolume(gain));
}

void AudioDevice::halt(int channel, Owner owner) {
    if (!owns(channel, owner)) return;
    Mix_HaltChannel(channel);
    channelOwners_[static_cast<std::size_t>(channel)] = 0;
}

void AudioDevice::applyMusicVolume() const { Mix_VolumeMusic(toMixVolume(headroom_ * musicGain_ * listenerVolume_)); }

void AudioDevice::playMusic(const AudioClip& clip, bool loop, float gain, Owner owner) {
    if (!open_) return;
    LoadedClip* loaded = load(clip);
    Mix_Music* music = loaded ? loaded->stream() : nullptr;
    // A clip that cannot be loaded leaves the current track, its owner and its gain as they were.
    if (!music) return;
    musicOwner_ = owner;
    musicGain_ = gain;
    applyMusicVolume();
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) musicOwner_ = 0;
}

void AudioDevice::setMusicGain(Owner owner, float gain) {
    // Owner 0 is refused explicitly, as it would otherwise match a track that belongs to nobody.
    if (!open_ || owner == 0 || owner != musicOwner_) return;
    musicGain_ = gain;
    applyMusicVolume();
}

void AudioDevice::haltMusic(Owner owner) {
    if (!open_ || owner == 0 || owner != musicOwner_) return;
    Mix_HaltMusic();
    musicOwner_ = 0;
}

}  // namespace platform::audio
