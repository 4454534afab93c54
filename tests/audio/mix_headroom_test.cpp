// The mixer's real output (SDL's disk driver) under the sound manager of the game's scene.
// At a level's busiest (the music, a customer's praise, the coin put down and the sparkle of
// the pile tapped twice: the tap and the coin's flight, all at once) it stays below -1 dBFS
// and is clearly heard; a pile-up far past it is turned down by the limiter, and a lone sound
// keeps its level. The MUSIC volume silences the music alone, the SOUND volume the effects
// and voices alone.
#include "app/GameWideState.hpp"
#include "audio/SoundManager.hpp"
#include "platform/assets.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/settings_store.hpp"
#include "scene/SoundManagerScene.hpp"
#include "state/StoredKeys.hpp"
#include "support/engine_fixture.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using tamborly::SoundManager;

// Samples (16-bit, as the device mixes) of the file the disk driver wrote.
std::vector<std::int16_t> samplesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

class MixHeadroomTest : public tamborly::testing::EngineTest {
protected:
    MixHeadroomTest() {
        tamborly::app::resetGameWideState();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    ~MixHeadroomTest() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove(output);
    }
    std::filesystem::path output = std::filesystem::temp_directory_path() / ("tamborly-mix-" + std::to_string(::getpid()) + ".raw");
};

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double decibels(int peak) { return 20 * std::log10(std::max(peak, 1) / 32768.0); }

TEST_F(MixHeadroomTest, MusicOffLeavesTheEffectsAndSoundOffLeavesTheMusic) {
    struct Case {
        const char* what;
        float music, sound;
        bool effects;  // a coin, a sparkle and a customer's praise are played
        bool heard;
    };
    const Case cases[] = {
        {"music off: the effects and the voice are heard", 0, 1, true, true},
        {"music off and nothing else: silence, so the music was what it took", 0, 1, false, false},
        {"sound off: the music is heard", 1, 0, true, true},
        {"sound and music off: silence, so the effects were what sound took", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // As stored by the options: the music starts at its volume.
            engine.store().setInt(tamborly::keys::MusicVolume, static_cast<int>(c.music * 100));
            engine.store().setInt(tamborly::keys::SoundVolume, static_cast<int>(c.sound * 100));
            platform::audio::AudioDevice device(platform::audio::AudioDevice::Output::Speakers);
            ASSERT_TRUE(device.isOpen()) << SDL_GetError();
            SoundManager& sounds = tamborly::scenes::buildSoundManager(engine);
            sounds.isMultipleSounds = false;
            step(2);
            if (c.effects) {
                sounds.PlayCoinsPuttingSound();
                sounds.PlayMegicalSound();
                sounds.PlayAwsomeSound(0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            engine.destroy(sounds.object());
            step();
            SoundManager::applicationIsQuitting = false;
        }
        const std::vector<std::int16_t> samples = samplesOf(output);
        ASSERT_GT(samples.size(), 22050u) << "the mixer wrote at least a quarter of a second";
        if (c.heard) {
            EXPECT_GT(decibels(peakOf(samples)), -30.0);
        } else {
            EXPECT_EQ(peakOf(samples), 0) << "not one sample off zero";
        }
    }
}

// A dozen loud effects at once over the music, far past what the gains are set for: the
// limiter turns the moment down instead of letting it clip. A lone effect comes out at its
// own level, neither lowered by the mixer's headroom nor touched by the limiter.
TEST_F(MixHeadroomTest, APileUpIsTurnedDownUnderTheCeilingAndALoneSoundKeepsItsLevel) {
    struct Case {
        const char* what;
        std::vector<void (SoundManager::*)()> play;
        int music;  // percent
    };
    const Case cases[] = {
        {"a lone tick", {&SoundManager::PlayClockTickSound}, 0},
        {"a pile-up",
         {&SoundManager::PlayBurgerClickedSound, &SoundManager::PlayDustbinSound, &SoundManager::PlayServeSound, &SoundManager::PlayFriesSound,
          &SoundManager::PlayMegicalSound, &SoundManager::PlayCoinsPuttingSound, &SoundManager::PlayTomatoSound, &SoundManager::PlayKetchupSound,
          &SoundManager::PlayBurgerReadySound, &SoundManager::PlayBurgerPattySound, &SoundManager::PlayCabbageSound, &SoundManager::PlayIAPSucessSound},
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int lonePeak = 0;  // the tick's own loudest sample, as the mixer decodes it
        {
            engine.store().setInt(tamborly::keys::MusicVolume, c.music);
            platform::audio::AudioDevice device(platform::audio::AudioDevice::Output::Speakers);
            ASSERT_TRUE(device.isOpen()) << SDL_GetError();
            Mix_Chunk* tick = Mix_LoadWAV(platform::assets::find("sounds/tick.ogg").string().c_str());
            ASSERT_NE(tick, nullptr);
            const auto* decoded = reinterpret_cast<const std::int16_t*>(tick->abuf);
            lonePeak = peakOf(std::vector<std::int16_t>(decoded, decoded + tick->alen / sizeof(std::int16_t)));
            Mix_FreeChunk(tick);
            SoundManager& sounds = tamborly::scenes::buildSoundManager(engine);
            sounds.isMultipleSounds = false;
            step(2);
            for (const auto play : c.play) (sounds.*play)();
            std::this_thread::sleep_for(std::chrono::milliseconds(900));
            engine.destroy(sounds.object());
            step();
            SoundManager::applicationIsQuitting = false;
        }
        const int peak = peakOf(samplesOf(output));
        if (c.play.size() == 1) {
            EXPECT_NEAR(decibels(peak), decibels(lonePeak), 0.2) << "a lone sound at its own level";
        } else {
            EXPECT_LT(decibels(peak), -1.0) << "the pile-up clips or comes within 1 dB of clipping";
            EXPECT_GT(decibels(peak), -3.0) << "turned down to the ceiling, not far under it";
        }
    }
}

TEST_F(MixHeadroomTest, TheBusiestMomentStaysBelowMinusOneDecibel) {
    {
        platform::audio::AudioDevice device(platform::audio::AudioDevice::Output::Speakers);
        ASSERT_TRUE(device.isOpen()) << SDL_GetError();
        SoundManager& sounds = tamborly::scenes::buildSoundManager(engine);
        sounds.isMultipleSounds = false;  // the game's music
        step(2);
        sounds.PlayAwsomeSound(1);
        sounds.PlayCoinsPuttingSound();
        sounds.PlayMegicalSound();
        sounds.PlayMegicalSound();
        sounds.PlayClockTickSound();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the disk driver mixes in real time
    }
    const std::vector<std::int16_t> samples = samplesOf(output);
    ASSERT_GT(samples.size(), 44100u) << "the mixer wrote at least half a second";
    const double peakDb = decibels(peakOf(samples));
    EXPECT_LT(peakDb, -1.0) << "the sum clips or comes within 1 dB of clipping";
    EXPECT_GT(peakDb, -12.0) << "and it is clearly heard";
}

}  // namespace
