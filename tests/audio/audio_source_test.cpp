// Audio sources and the device: clip lengths, playing state on the engine clock with and
// without a sound device, one-shots, mute and volume as the mixer hears them, and clips that
// are missing or damaged.
#include "support/error_lines.hpp"
#include "audio_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/ogg_length.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

using platform::audio::AudioClip;
using platform::audio::AudioSource;
using platform::audio::oggVorbisSeconds;
using tamborly::testing::AudioTest;
using tamborly::testing::EitherOutput;
using tamborly::testing::Output;

// Names are relative to the asset root, the form platform::assets::find takes.
const AudioClip kStar{"sounds/star.ogg"};
const AudioClip kTap{"sounds/tap.ogg"};
const AudioClip kMusic{"sounds/music.ogg"};
const AudioClip kVoice{"voices/ohmmmSound_0.ogg"};

// A file that can't be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the whole file is written before a device looks for it.
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each TEST_P below runs once per output, so what it expects of a source must hold with and
// without a mixer.
class SourceTest : public EitherOutput {
protected:
    // Every call makes a new object in the engine, so one test can hold several sources. The
    // engine settles once clip and loop are set, before the test plays anything.
    AudioSource& makeSource(const AudioClip& clip, bool loop = false) {
        AudioSource& source = engine.createObject("Speaker").addComponent<AudioSource>();
        source.setClip(clip);
        source.loop = loop;
        engine.settle();
        return source;
    }
    // A clip without a known length gives -1, which no real clip has, so comparisons fail plainly.
    double length(const AudioClip& clip) { return device->length(clip).value_or(-1); }
};

INSTANTIATE_TEST_SUITE_P(Outputs, SourceTest, ::testing::Values(Output::Silent, Output::Speakers), tamborly::testing::outputName);

TEST_P(SourceTest, AClipPlaysForItsLengthOnTheEngineClock) {
    for (const AudioClip& clip : {kTap, kStar, kVoice}) {
        AudioSource& source = makeSource(clip);
        const double seconds = length(clip);
        ASSERT_GT(seconds, 0) << clip.name;
        source.play();
        EXPECT_TRUE(source.isPlaying()) << clip.name;
        // Checked on both sides of the end: a clip of 1 s must still play at 1 s less two frames,
        // and be over three frames later, at 1 s plus one frame.
        runner.runFor(seconds - 2 * platform::headless::HeadlessRunner::kFrameSeconds);
        EXPECT_TRUE(source.isPlaying()) << clip.name << " ends early";
        runner.runFor(3 * platform::headless::HeadlessRunner::kFrameSeconds);
        EXPECT_FALSE(source.isPlaying()) << clip.name << " ends late";
    }
}

TEST_P(SourceTest, ALoopPlaysUntilStoppedAndPausingTheGameDoesNotStopSound) {
    AudioSource& source = makeSource(kStar, /*loop=*/true);
    source.play();
    // With the time scale at 0, game time stands still while the runner goes on. Three clip
    // lengths would have ended a sound that didn't loop.
    engine.setTimeScale(0);
    runner.runFor(3 * length(kStar));
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(SourceTest, OneShotsOverlapOverTheClipAndEachEndsOnItsOwn) {
    AudioSource& source = makeSource(kMusic, /*loop=*/true);
    source.music = true;
    source.play();
    source.playOneShot(kStar);
    // The second star starts a step after the first, so the two overlap without sharing a start.
    step();
    source.playOneShot(kStar);
    source.playOneShot(kTap);
    // The list keeps starting order and holds a clip once for each time it was started.
    EXPECT_EQ(source.oneShotsPlaying(), (std::vector<AudioClip>{kStar, kStar, kTap}));
    // This relies on the tap being the shorter clip: it has run out while both stars still sound.
    // A further star's length then outlasts both.
    runner.runFor(length(kTap) + 0.02);
    EXPECT_EQ(source.oneShotsPlaying(), (std::vector<AudioClip>{kStar, kStar}));
    runner.runFor(length(kStar));
    EXPECT_TRUE(source.oneShotsPlaying().empty());
    EXPECT_TRUE(source.isPlaying()) << "one-shots leave the clip alone";
}

TEST_P(SourceTest, ADifferentClipStopsTheOnePlayingAndStartsNothing) {
    AudioSource& source = makeSource(kVoice);
    source.play();
    source.playOneShot(kStar);
    source.setClip(kVoice);
    EXPECT_TRUE(source.isPlaying()) << "the same clip changes nothing";
    source.setClip(kStar);
    EXPECT_FALSE(source.isPlaying());
    // Changing the clip ends only the clip's own playback; the star here is the earlier one-shot.
    // stop() below ends one-shots as well.
    EXPECT_EQ(source.oneShotsPlaying().size(), 1u);
    source.stop();
    EXPECT_TRUE(source.oneShotsPlaying().empty());
}

TEST_P(SourceTest, ADisabledOrDestroyedSourceFallsSilentAndPlaysNothing) {
    AudioSource& source = makeSource(kStar, /*loop=*/true);
    source.play();
    source.playOneShot(kVoice);
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShotsPlaying().empty());
    // Starting a sound while disabled must do nothing, and not merely wait for the source to be
    // enabled.
    source.play();
    source.playOneShot(kVoice);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShotsPlaying().empty());

    // Not marked as music, so its sound would show among the mixer's channels, which are what the
    // check below reads.
    AudioSource& other = makeSource(kMusic, /*loop=*/true);
    other.play();
    engine.destroy(other.object());
    // The destruction gets a step to go through before the channels are read.
    step();
    // Only an open device has mixer channels to read.
    if (device->isOpen()) {
        EXPECT_TRUE(soundingChannelVolumes().empty()) << "a destroyed source leaves no channel sounding";
    }
}

TEST_P(SourceTest, AMissingClipIsLoggedOnceByNameAndPlaysNothing) {
    tamborly::testing::expectErrorLine("sound clip 'sounds/no_such_clip.ogg' is missing");
    const AudioClip missing{"sounds/no_such_clip.ogg"};
    AudioSource& source = makeSource(missing);
    for (int i = 0; i < 3; ++i) {
        source.play();
        source.playOneShot(missing);
        step();
    }
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShotsPlaying().empty());
    // Three rounds of play() and playOneShot() ask for the missing clip six times, yet one line is
    // logged.
    EXPECT_EQ(log.count("sound clip 'sounds/no_such_clip.ogg' is missing"), 1u);
    source.playOneShot(kStar);
    EXPECT_EQ(source.oneShotsPlaying().size(), 1u) << "the source goes on with the clips it has";
}

TEST_P(SourceTest, ADamagedClipIsLoggedAndSkipped) {
    tamborly::testing::expectErrorLine("sound clip 'sounds/broken.ogg' is damaged");
    const auto root = std::filesystem::temp_directory_path() / ("tamborly-damaged-clip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    auto bytes = readBytes(platform::assets::find(kStar.name));
    // The root is replaced for every clip, so an intact star goes beside the broken one for the
    // last part of the test.
    writeBytes(root / "sounds/star.ogg", bytes);
    // Changing one byte in the middle keeps the file's size but breaks the checksum of the page it
    // lies in.
    bytes[bytes.size() / 2] ^= 0x5A;
    writeBytes(root / "sounds/broken.ogg", bytes);
    platform::assets::setRoot(root);

    AudioSource& source = makeSource({"sounds/broken.ogg"});
    source.play();
    source.playOneShot({"sounds/broken.ogg"});
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.count("sound clip 'sounds/broken.ogg' is damaged (a page fails its checksum)"), 1u);
    source.setClip(kStar);
    source.play();
    EXPECT_TRUE(source.isPlaying());

    // The asset root outlives this test, so it goes back to the build's assets before the folder
    // is deleted.
    platform::assets::setRoot(TAMBORLY_BUILD_ASSETS);
    std::filesystem::remove_all(root);
}

// A clip's file is read for its length once per process: a later game's device knows it
// without reading it again (here, with the file gone meanwhile).
TEST_P(SourceTest, AClipsLengthIsReadOncePerProcess) {
    // The process id in the folder's name keeps test processes running side by side apart.
    const auto root = std::filesystem::temp_directory_path() / ("tamborly-clip-once-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    writeBytes(root / "sounds/once.ogg", readBytes(platform::assets::find(kStar.name)));
    platform::assets::setRoot(root);
    const AudioClip once{"sounds/once.ogg"};
    const double seconds = length(once);
    EXPECT_GT(seconds, 0);

    std::filesystem::remove_all(root);
    platform::audio::AudioDevice later(Output::Silent);
    // Exact equality is right here, as the remembered number itself comes back. A second read
    // would find no file, give -1 and log the clip as missing.
    EXPECT_EQ(later.length(once).value_or(-1), seconds);
    EXPECT_EQ(log.count("is missing"), 0u);
    platform::assets::setRoot(TAMBORLY_BUILD_ASSETS);
}

// The length read from the container against the length SDL_mixer decodes, for every clip
// the build makes.
class DeviceTest : public AudioTest {
protected:
    // Always the mixer, since these tests compare against what SDL_mixer itself reports.
    DeviceTest() : AudioTest(Output::Speakers) {}
};

TEST_F(DeviceTest, ClipLengthsMatchTheDecodedSound) {
    ASSERT_TRUE(device->isOpen()) << "the dummy driver opens the mixer";
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    // Mix_LoadWAV converts to the mixer's output format, so the rate comes from the opened device,
    // not from the file. At 44100 Hz, two channels and 16 bits that is 176400 bytes a second, and
    // a chunk of 88200 bytes lasts 0.5 s.
    const double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    int measured = 0;
    for (const char* folder : {"sounds", "voices"}) {
        const std::filesystem::path top = platform::assets::find(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {  // each language's voices too
            if (!entry.is_regular_file()) continue;
            // Rebuilds the clip's name as the device expects it, from the folder under the asset
            // root and with forward slashes on every platform.
            const std::string name = std::string(folder) + "/" + std::filesystem::relative(entry.path(), top).generic_string();
            Mix_Chunk* chunk = Mix_LoadWAV(entry.path().string().c_str());
            ASSERT_NE(chunk, nullptr) << name;
            const double decoded = chunk->alen / bytesPerSecond;
            Mix_FreeChunk(chunk);
            // SDL_mixer leaves off a stream's last partial block now and then (1024 samples at
            // 44.1 kHz, 23 ms), which the container and sox count: within that.
            EXPECT_NEAR(device->length({name}).value_or(-1), decoded, 0.024) << name;
            ++measured;
        }
    }
    // Without this, empty folders would let the loop pass with nothing compared.
    EXPECT_GT(measured, 100);
}

TEST_F(DeviceTest, MuteVolumeAndTheListenerReachTheMixer) {
    ASSERT_TRUE(device->isOpen());
    AudioSource& source = engine.createObject("Speaker").addComponent<AudioSource>();
    source.music = true;
    source.loop = true;
    source.setClip(kMusic);
    engine.settle();
    source.play();
    source.playOneShot(kVoice);
    EXPECT_EQ(musicVolume(), MIX_MAX_VOLUME);
    // The music clip has a track of its own, so the one sounding channel is the one-shot's.
    EXPECT_EQ(soundingChannelVolumes(), std::vector<int>{MIX_MAX_VOLUME});

    source.setMute(true);
    // Started while muted: the new voice must begin at 0, just as the one already sounding must
    // drop to 0.
    source.playOneShot(kVoice);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{0, 0})) << "a one-shot follows the mute, old or new";
    EXPECT_EQ(source.audibleVolume(), 0);

    source.setMute(false);
    source.setVolume(0.5f);
    // Half of MIX_MAX_VOLUME, 128.
    EXPECT_EQ(musicVolume(), 64);
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{64, 64}));

    device->setListenerVolume(0.5f);
    EXPECT_EQ(masterVolume(), 64);
    // Source and listener multiply: 0.5 x 0.5 x 128 = 32. The channels get the listener's share
    // through the master volume instead.
    EXPECT_EQ(musicVolume(), 32) << "the music track takes the listener volume too";
    EXPECT_FLOAT_EQ(source.audibleVolume(), 0.25f);
    device->setListenerVolume(0);
    EXPECT_EQ(musicVolume(), 0);

    // The old device must go first: assigning straight away would build the new one while the old
    // still had the mixer open.
    device.reset();
    device = std::make_unique<platform::audio::AudioDevice>(Output::Speakers);
    ASSERT_TRUE(device->isOpen());
    EXPECT_EQ(masterVolume(), MIX_MAX_VOLUME) << "a device opened again hears at its own listener volume, not the last one's";
}

// Each damaged copy is made from one intact clip, which must itself pass first, so a refusal can
// only come from the change made to it.
TEST(OggLengthTest, DamagedFilesAreToldApart) {
    const auto intact = readBytes(platform::assets::find(kStar.name));
    std::string fault;
    ASSERT_TRUE(oggVorbisSeconds(intact, fault).has_value()) << fault;

    auto flipped = intact;
    flipped[flipped.size() / 2] ^= 0x01;
    auto notOgg = intact;
    notOgg[0] = 'R';
    auto lastPageGone = intact;
    const std::string_view text(reinterpret_cast<const char*>(intact.data()), intact.size());
    // "OggS" opens every Ogg page, so cutting at its last occurrence drops exactly the last page
    // and leaves the earlier ones whole.
    lastPageGone.resize(text.rfind("OggS"));
    auto cutShort = intact;
    // Ten bytes short, the last page still begins but lacks its end, which must be told apart from
    // a page gone altogether.
    cutShort.resize(intact.size() - 10);
    auto headerOnly = intact;
    // The fixed part of an Ogg page header is 27 bytes, so 20 end inside it.
    headerOnly.resize(20);

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    } cases[] = {
        {"empty", {}, "empty file"},
        {"one bit flipped", flipped, "a page fails its checksum"},
        {"not an Ogg file", notOgg, "no Ogg page where one should begin"},
        {"last page gone", lastPageGone, "the stream stops before its last page"},
        {"cut inside the last page", cutShort, "cut off inside a page"},
        {"cut inside the first header", headerOnly, "cut off inside a page"},
    };
    for (const auto& c : cases) {
        // Fresh for every case, so a message left from the one before can't satisfy the check.
        std::string why;
        EXPECT_FALSE(oggVorbisSeconds(c.bytes, why).has_value()) << c.what;
        EXPECT_EQ(why, c.fault) << c.what;
    }
}

}  // namespace
