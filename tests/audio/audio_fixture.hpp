// audio_fixture.hpp - the headless engine with an audio device: silent as headless runs
// have it, or the mixer opened on SDL's dummy driver, whose channels can be read back.
#pragma once

#include "platform/audio/audio_device.hpp"
#include "support/engine_fixture.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform::audio {
// Test names and messages say which output ran.
inline void PrintTo(AudioDevice::Output output, std::ostream* out) { *out << (output == AudioDevice::Output::Silent ? "Silent" : "Speakers"); }
}  // namespace platform::audio

namespace tamborly::testing {

using Output = platform::audio::AudioDevice::Output;

inline std::string outputName(const ::testing::TestParamInfo<Output>& info) {
    return info.param == Output::Silent ? "Silent" : "Speakers";
}

class AudioTest : public EngineTest {
protected:
    explicit AudioTest(Output output) {
        // The environment's choice wins (ctest sets "dummy" too); a bare run is never loud.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        device = std::make_unique<platform::audio::AudioDevice>(output);
    }

    // Volumes (0..MIX_MAX_VOLUME) of the mixer's channels that are sounding.
    static std::vector<int> soundingChannelVolumes() {
        std::vector<int> volumes;
        for (int channel = 0; channel < platform::audio::AudioDevice::kChannels; ++channel) {
            if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
        }
        return volumes;
    }
    // The music track's and the channels' master volume as the sources and the listener set
    // them, before the device's headroom.
    static int musicVolume() { return static_cast<int>(std::lround(Mix_VolumeMusic(-1) / platform::audio::AudioDevice::kMixHeadroom)); }
    static int masterVolume() { return static_cast<int>(std::lround(Mix_MasterVolume(-1) / platform::audio::AudioDevice::kMixHeadroom)); }

    std::unique_ptr<platform::audio::AudioDevice> device;
};

// One test body for both outputs: the sources' state must not depend on the device.
class EitherOutput : public AudioTest, public ::testing::WithParamInterface<Output> {
protected:
    EitherOutput() : AudioTest(GetParam()) {}
};

}  // namespace tamborly::testing
