// The sound manager on its scene object, heard through the mixer on SDL's dummy driver:
// music at start, mute, the music and sound volumes and what the store restores of them,
// one-shots, voices by the customer's voice number, the cream loop, a second copy from a
// scene, missing clips, and a machine without a sound device.
#include "support/error_lines.hpp"
#include "app/GameWideState.hpp"
#include "audio/SoundManager.hpp"
#include "audio_fixture.hpp"
#include "platform/settings_store.hpp"
#include "scene/SoundManagerScene.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>

namespace {

using platform::audio::AudioClip;
using platform::audio::AudioDevice;
using platform::audio::AudioSource;
using tamborly::SoundManager;
using tamborly::testing::AudioTest;
using tamborly::testing::Output;

constexpr const char* kScene = "WithSoundManager";
// The game has no cream to spread and builds no clip for it; its loop is heard with another.
const AudioClip kLoop{"sounds/sizzle.ogg"};

// A test gets its manager in one of two ways: started() loads the registered scene and steps, or
// buildSoundManager is called directly so that fields can be set before the first step, when the
// manager starts and reads them.
class SoundManagerTest : public AudioTest {
protected:
    // Reset before a test builds its manager, because statics such as
    // SoundManager::applicationIsQuitting outlive one test's engine. Registering the scene builds
    // nothing yet; the lambda runs on loadScene, so a second load brings a second manager.
    SoundManagerTest() : AudioTest(Output::Speakers) {
        tamborly::app::resetGameWideState();
        engine.registerScene(kScene, [](platform::Engine& e) { tamborly::scenes::buildSoundManager(e); });
    }

    // The scene's manager after its creation and start.
    SoundManager& started() {
        engine.loadScene(kScene);
        step(2);
        SoundManager* manager = SoundManager::Instance();
        // GoogleTest's ASSERT macros return without a value, so a function that returns a
        // reference has to use EXPECT.
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // The music source sits on the manager's own object, while the one-shot and loop sources are
    // reached through the manager's fields.
    static AudioSource& mainSource(const SoundManager& manager) { return *manager.object().getComponent<AudioSource>(); }
    // Clips come in the order they were started, so back() is the newest one; several tests below
    // depend on that.
    static std::vector<AudioClip> oneShots(const SoundManager& manager) { return manager.oneShotAudioSource->oneShotsPlaying(); }
};

TEST_F(SoundManagerTest, StartPlaysTheChosenMusicLoopedAndItSurvivesSceneLoads) {
    const AudioClip menuMusic{"sounds/music.ogg"};
    const AudioClip gameMusic{"sounds/sizzle.ogg"};
    // isMultipleSounds picks the menu music when true and the game music when false. All three
    // fields are set between the build and the first step, because the choice is made at start.
    for (const bool menuFirst : {true, false}) {
        SoundManager& manager = tamborly::scenes::buildSoundManager(engine);
        manager.isMultipleSounds = menuFirst;
        manager.menuBGSound = menuMusic;
        manager.gameBGSound = gameMusic;
        step();
        AudioSource& main = mainSource(manager);
        EXPECT_EQ(main.clip(), menuFirst ? menuMusic : gameMusic);
        runner.runFor(30);
        EXPECT_TRUE(main.isPlaying()) << "the music loops";
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_TRUE(manager.object().survivesSceneLoads());
        engine.destroy(manager.object());
        step();
        // Destroying the manager raises this static, as the last test checks. It is lowered by
        // hand, after the step, so that the next manager starts as it would in a fresh run.
        SoundManager::applicationIsQuitting = false;
    }
    SoundManager& manager = started();
    // The second load builds another manager, yet Instance must still be the first one, at the
    // same address and with its music running.
    engine.loadScene(kScene);
    step();
    EXPECT_EQ(SoundManager::Instance(), &manager);
    EXPECT_TRUE(mainSource(manager).isPlaying()) << "a scene load leaves the music playing";
}

TEST_F(SoundManagerTest, MuteSilencesMusicOneShotsAndTheLoopAndIsSoundShowsIt) {
    SoundManager& manager = tamborly::scenes::buildSoundManager(engine);
    // Set on the field before the first step, so the manager starts muted without a call to
    // PlayMuteSound.
    manager.isSound = false;
    manager.creamApplySound = kLoop;
    step();
    manager.PlayMegicalSound();
    manager.PlayCreamApplySound();
    EXPECT_EQ(musicVolume(), 0);
    // A muted sound still holds its channel at volume 0. Two zeros therefore mean two silent
    // sounds, where an empty list would mean that nothing was played.
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{0, 0})) << "the one-shot and the cream loop";
    EXPECT_TRUE(mainSource(manager).isPlaying()) << "muted, not stopped";

    manager.PlayUnMuteSound();
    EXPECT_TRUE(manager.isSound);
    EXPECT_EQ(musicVolume(), MIX_MAX_VOLUME);
    // Unmuting has to raise the sounds already running, not just those started later: both
    // channels go from 0 to SDL_mixer's full 128.
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{MIX_MAX_VOLUME, MIX_MAX_VOLUME}));

    manager.PlayMuteSound();
    // Started after the mute, so it shows that a new one-shot begins silent too.
    manager.PlayInGameButtonSound();
    EXPECT_FALSE(manager.isSound);
    EXPECT_EQ(musicVolume(), 0);
    const auto volumes = soundingChannelVolumes();
    // The number of channels is left open here, and all_of also holds for an empty list, so the
    // count is printed with a failure.
    EXPECT_TRUE(std::all_of(volumes.begin(), volumes.end(), [](int v) { return v == 0; })) << volumes.size() << " channels";
}

TEST_F(SoundManagerTest, MusicSetsTheMusicAloneAndSoundEveryEffectVoiceAndTheLoop) {
    SoundManager& manager = started();
    manager.creamApplySound = kLoop;
    manager.PlayCreamApplySound();
    manager.setMusicVolume(0);
    // The effect and the voice start after the music went to 0 and the loop before it, so a music
    // volume leaking into either old or new sounds would show.
    manager.PlayCoinsPuttingSound();
    manager.PlayAwsomeSound(1);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{MIX_MAX_VOLUME, MIX_MAX_VOLUME, MIX_MAX_VOLUME})) << "the loop, the effect and the voice";

    manager.setMusicVolume(1);
    manager.setSoundVolume(0.25f);
    EXPECT_EQ(musicVolume(), MIX_MAX_VOLUME);
    // A quarter of the mixer's 128 is 32, applied at once to the three sounds already playing.
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{32, 32, 32}));
    manager.PlayBurgerClickedSound();
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{32, 32, 32, 32})) << "a new effect starts at the sound volume";

    manager.PlayMuteSound();
    // The new volume is kept while muted but not heard. Unmuting then gives 0.5 * 128 = 64 on each
    // channel, not the 32 from before the mute.
    manager.setSoundVolume(0.5f);
    EXPECT_EQ(musicVolume(), 0) << "a volume moved while muted stays silent";
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{0, 0, 0, 0}));
    manager.PlayUnMuteSound();
    EXPECT_EQ(soundingChannelVolumes(), (std::vector<int>{64, 64, 64, 64}));
    // Volumes are stored as whole percents, so 1 becomes 100 and 0.5 becomes 50; the mute is
    // stored as 0 or 1 under its own key.
    EXPECT_EQ(engine.store().getInt(tamborly::keys::MusicVolume), 100);
    EXPECT_EQ(engine.store().getInt(tamborly::keys::SoundVolume), 50);
    EXPECT_EQ(engine.store().getInt(tamborly::keys::Muted), 0);
}

TEST_F(SoundManagerTest, TheStoredSettingsAreTakenAtStartAndAStoreWithoutThemReadsFullSound) {
    // Announced before the cases run, since the hand-edited one makes the store log an error line.
    tamborly::testing::expectErrorLine("outside 0..");
    struct Case {
        const char* store;
        std::vector<std::pair<const char*, int>> stored;
        float music, sound;
        bool heard;
    };
    // Stored percents become fractions, 30 giving 0.3. Past the ends they are clamped, 250 to 1
    // and -5 to 0, and a nonzero Muted such as 7 counts as muted. A missing key reads as full
    // volume or unmuted.
    const Case cases[] = {
        {"a first run, or a store from before the settings", {}, 1, 1, true},
        {"settings stored", {{tamborly::keys::MusicVolume, 30}, {tamborly::keys::SoundVolume, 70}, {tamborly::keys::Muted, 1}}, 0.3f, 0.7f, false},
        {"silent music, sound unmuted", {{tamborly::keys::MusicVolume, 0}, {tamborly::keys::Muted, 0}}, 0, 1, true},
        {"hand-edited past the ends", {{tamborly::keys::MusicVolume, 250}, {tamborly::keys::SoundVolume, -5}, {tamborly::keys::Muted, 7}}, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // A new store for each case keeps one case's keys out of the next. It is filled before the
        // manager is built, because the settings are taken at start.
        engine.setStore(std::make_unique<platform::SettingsStore>(":memory:"));
        for (const auto& [key, value] : c.stored) engine.store().setInt(key, value);
        SoundManager& manager = tamborly::scenes::buildSoundManager(engine);
        step();
        // The chosen volumes survive a mute, and only the audible ones drop to zero: with 30 and
        // 70 stored and Muted at 1, musicVolume() is 0.3 while the main source's audible volume is
        // 0.
        EXPECT_FLOAT_EQ(manager.musicVolume(), c.music);
        EXPECT_FLOAT_EQ(manager.soundVolume(), c.sound);
        EXPECT_EQ(manager.isSound, c.heard);
        EXPECT_FLOAT_EQ(mainSource(manager).audibleVolume(), c.heard ? c.music : 0);
        EXPECT_FLOAT_EQ(manager.oneShotAudioSource->audibleVolume(), c.heard ? c.sound : 0);
        EXPECT_FLOAT_EQ(manager.inGameLoopAudioSource->audibleVolume(), c.heard ? c.sound : 0);
        engine.destroy(manager.object());
        step();
        SoundManager::applicationIsQuitting = false;
    }
    EXPECT_EQ(log.count("settings key 'MusicVolume'"), 1u) << "a value past the ends is logged";
}

TEST_F(SoundManagerTest, ChoosingTheMusicOnlyExchangesTheClip) {
    SoundManager& manager = started();
    AudioSource& main = mainSource(manager);
    manager.PlayBackgroundSound();
    manager.PlayEndGameSound();
    EXPECT_TRUE(main.isPlaying()) << "the scene gives every choice the same music, which goes on";

    manager.menuBGSound = {};
    manager.PlayMenuBackgroundSound();
    EXPECT_TRUE(main.isPlaying()) << "an unset choice changes nothing";

    // This clip differs from the one playing, so the exchange stops the music; the earlier choices
    // named the same clip and left it running.
    manager.gameBGSound = {"sounds/sizzle.ogg"};
    manager.PlayBackgroundSound();
    EXPECT_EQ(main.clip(), manager.gameBGSound);
    EXPECT_FALSE(main.isPlaying()) << "a new clip does not start itself";
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundManagerTest, ASecondSoundManagerFromASceneDestroysItself) {
    SoundManager& first = started();
    // Serves as a mark: a newly built manager has sound on, so a false here later proves that the
    // first one survived.
    first.isSound = false;
    engine.loadScene(kScene);  // brings another sound manager
    step(3);
    EXPECT_EQ(engine.countComponents<SoundManager>(), 1u);
    EXPECT_EQ(SoundManager::Instance(), &first);
    // The duplicate's destruction must not raise the flag, or the surviving manager would be
    // treated as gone.
    EXPECT_FALSE(SoundManager::applicationIsQuitting);
    EXPECT_FALSE(first.isSound) << "the survivor keeps its state";
    std::size_t playingMusic = 0;
    for (const auto& object : engine.objects()) {
        // Each source adds 1 only if it is a music source and is playing, so a duplicate's music
        // left running would make the total 2.
        for (AudioSource* source : object->getComponents<AudioSource>()) playingMusic += source->music && source->isPlaying();
    }
    EXPECT_EQ(playingMusic, 1u) << "the music plays once";
}

// The number indexes the clip list: two voices accept 0 and 1, three star sounds accept 0 to 2,
// and a number outside the list plays nothing. A list of one clip is the exception and serves
// either customer.
TEST_F(SoundManagerTest, EachVoicePlaysTheCustomersClipAndOneClipServesBoth) {
    SoundManager& manager = started();
    const struct {
        void (SoundManager::*play)(int);
        int number;
        const char* clip;  // nullptr: nothing plays
    } cases[] = {
        {&SoundManager::PlayburgerSound, 0, "voices/humburgerBunsOrderSound_0.ogg"},
        {&SoundManager::PlayburgerSound, 1, "voices/humburgerBunsOrderSound_1.ogg"},
        {&SoundManager::PlayEhaaSound, 0, "voices/ehaaaSound_0.ogg"},
        {&SoundManager::PlayBooSound, 1, "voices/BooSound_1.ogg"},
        {&SoundManager::PlayburgerSaladTomatoHOtDogKatchupOrderSound, 0, "voices/burgerSaladTomatoHOtDogKatchupOrderSound_0.ogg"},
        {&SoundManager::PlayburgerSaladTomatoHOtDogKatchupOrderSound, 1, "voices/burgerSaladTomatoHOtDogKatchupOrderSound_1.ogg"},
        {&SoundManager::PlayBurgerTomatoSaladHotDogKetchupFriesOrderSound, 1, "voices/BurgerTomatoSaladHotDogKetchupFriesOrderSound_1.ogg"},
        {&SoundManager::PlayburgerSound, 2, nullptr},
        {&SoundManager::PlayburgerSound, -1, nullptr},
        {&SoundManager::PlayStarsSound, 0, "sounds/star.ogg"},
        {&SoundManager::PlayStarsSound, 2, "sounds/star_3.ogg"},
        {&SoundManager::PlayStarsSound, 3, nullptr},
    };
    for (const auto& c : cases) {
        step();  // a frame apart: a clip asked for twice in one frame plays once
        // Counted after the step, in which older voices may end, so that the difference comes from
        // this call alone.
        const auto before = oneShots(manager).size();
        (manager.*c.play)(c.number);
        const auto after = oneShots(manager);
        if (!c.clip) {
            EXPECT_EQ(after.size(), before) << "number " << c.number;
            continue;
        }
        ASSERT_EQ(after.size(), before + 1) << c.clip;
        EXPECT_EQ(after.back().name, c.clip);
    }

    const AudioClip only{"voices/ohmmmSound_1.ogg"};
    // With a single entry, number 1 lies past the end of the list but still plays it. The step
    // between the two calls keeps the second from being dropped as a repeat within one frame.
    manager.ohmmmSound = {only};
    manager.PlayOhmmmSound(0);
    step();
    manager.PlayOhmmmSound(1);
    const auto played = oneShots(manager);
    // Only the last two are compared, because voices from the table above may still be playing.
    EXPECT_EQ(std::vector<AudioClip>(played.end() - 2, played.end()), (std::vector<AudioClip>{only, only}));
}

TEST_F(SoundManagerTest, TwoQuickTapsPlayTwoOverlappingClicksAndButtonsCallByName) {
    SoundManager& manager = started();
    manager.PlayBurgerClickedSound();
    step();
    manager.PlayBurgerClickedSound();
    EXPECT_EQ(oneShots(manager), (std::vector<AudioClip>{manager.burgerClickedSound, manager.burgerClickedSound}));
    EXPECT_EQ(soundingChannelVolumes().size(), 2u);
    manager.PlayBurgerClickedSound();
    EXPECT_EQ(oneShots(manager).size(), 2u) << "asked for twice in one frame, a clip plays once: in step it would only double its peak";

    // Calls the method by its name, as a scene's buttons do. The dustbin clip plays in the same
    // frame as a click because the once-a-frame rule applies to each clip separately.
    manager.object().sendMessage("PlayDustbinSound");
    manager.object().sendMessage("PlayLevelStartSound");
    EXPECT_EQ(oneShots(manager).back(), manager.dustbinSound);
    EXPECT_EQ(oneShots(manager).size(), 3u) << "the level start has no sound";
}

TEST_F(SoundManagerTest, TheCreamLoopRepeatsOnItsOwnSourceUntilStopped) {
    SoundManager& manager = started();
    AudioSource& loop = *manager.inGameLoopAudioSource;
    manager.creamApplySound = kLoop;
    manager.PlayCreamApplySound();
    manager.PlayCreamApplySound();
    EXPECT_EQ(soundingChannelVolumes().size(), 1u) << "a new cream loop replaces the old one";
    runner.runFor(5);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_EQ(loop.clip(), manager.creamApplySound);
    manager.StopInGameLoop();
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_TRUE(soundingChannelVolumes().empty());
    EXPECT_TRUE(mainSource(manager).isPlaying()) << "the music is another source";
}

TEST_F(SoundManagerTest, AMissingClipIsLoggedOnceByNameAndTheRestPlays) {
    tamborly::testing::expectErrorLine("sound clip 'sounds/gone.ogg' is missing");
    SoundManager& manager = started();
    manager.popUpSound = {"sounds/gone.ogg"};
    // Three failed requests must leave a single log line and no entry among the playing one-shots.
    for (int i = 0; i < 3; ++i) manager.PlayPopUpSound();
    EXPECT_TRUE(oneShots(manager).empty());
    EXPECT_EQ(log.count("sound clip 'sounds/gone.ogg' is missing"), 1u);
    manager.PlayButtonSound();
    EXPECT_EQ(oneShots(manager), std::vector<AudioClip>{manager.buttonClickSound});
}

TEST_F(SoundManagerTest, WithoutASoundDeviceOneWarningAndTheGameGoesOnAsWithOne) {
    // The fixture's working device is closed first, so that the next one has to open the audio
    // driver anew.
    device.reset();
    // Override priority is needed because SDL lets an SDL_AUDIODRIVER environment variable win
    // over a hint of lower priority. The hint is reset once the device has been built, so later
    // tests get their usual driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "tamborly-no-such-driver", SDL_HINT_OVERRIDE);
    device = std::make_unique<AudioDevice>(Output::Speakers);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_FALSE(device->isOpen());

    SoundManager& manager = started();
    manager.creamApplySound = kLoop;
    manager.PlayWaooThatsQuickSound(0);
    manager.PlayCreamApplySound();
    EXPECT_EQ(oneShots(manager), std::vector<AudioClip>{{"voices/waoooThatsQuickSound_0.ogg"}});
    // With no mixer to report the end of a clip, playing is tracked on engine time: the voice runs
    // out, while the looped music and cream sound go on.
    runner.runFor(10);
    EXPECT_TRUE(oneShots(manager).empty()) << "the voice ended on the engine clock";
    EXPECT_TRUE(mainSource(manager).isPlaying());
    EXPECT_TRUE(manager.inGameLoopAudioSource->isPlaying());
    manager.PlayMuteSound();
    EXPECT_EQ(mainSource(manager).audibleVolume(), 0);
    EXPECT_EQ(log.count("no sound device"), 1u);
}

TEST_F(SoundManagerTest, AfterTheManagerIsGoneInstanceReturnsNothing) {
    SoundManager& manager = started();
    engine.destroy(manager.object());
    // The manager reference is dead after this step, so the checks below use only statics.
    step();
    EXPECT_TRUE(SoundManager::applicationIsQuitting);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

}  // namespace
