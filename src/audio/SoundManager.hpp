// SoundManager.hpp - the single owner of the game's audio: the background music, every
// interface and kitchen sound, the level result sounds and the customers' voices. The music
// is the clip of the main audio source (the first one on the manager's object); every other
// sound is a one-shot on a second source, and one extra loop (the cream) plays on a third.
// The player's settings (music volume, sound volume, mute) are stored and restored at start.
// Clips are scene data (scene/SoundManagerScene.cpp).
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ref.hpp"
#include "state/Singleton.hpp"

#include <cstdint>
#include <vector>

namespace tamborly {

class SoundManager : public Singleton<SoundManager> {
public:
    using AudioClip = platform::audio::AudioClip;
    using AudioClips = std::vector<AudioClip>;

    platform::Ref<platform::audio::AudioSource> inGameLoopAudioSource;
    platform::Ref<platform::audio::AudioSource> oneShotAudioSource;  // effects and voices
    bool isMultipleSounds = false;  // the clip that starts at creation: true menu music, false game music
    bool isSound = true;            // false while the sound is muted (stored; the scene's value until then)

    // A new one-shot needs a field here, a method that passes it to playOneShot(), and a binding
    // in the list below if a scene button is to call it.
    AudioClip magicalSound;
    // Shared by PlayButtonSound(), PlayButtonClickSound() and PlayClickSound(), so a new clip
    // changes all three.
    AudioClip buttonClickSound;
    AudioClip coinsPuttingSound;
    AudioClip levelFailedSound;
    AudioClip levelSuccessSound;
    AudioClip popUpSound;
    AudioClip iapSuccessSound;
    AudioClip dailyBonusSound;
    AudioClip hoverInSound;
    AudioClip forwardButtonSound;
    AudioClip backwardButtonSound;
    AudioClip inGameButtonSound;
    AudioClip levelCompleteSound;
    AudioClip levelFailSound;
    // Played by PlayServeSound(), which takes no argument, so the same clip is heard whatever item
    // is handed over.
    AudioClip coffeServerSound;
    AudioClip burgerClickedSound;
    AudioClip coffeeClickedSound;
    AudioClip dustbinSound;
    AudioClip burgerPattySound;
    AudioClip hotDogPattySound;
    AudioClip ketchupSound;
    AudioClip tomatoSound;
    AudioClip cabbageSound;
    AudioClip burgerReadySound;
    AudioClip pattyReadySound;
    AudioClip friesSound;  // the fryer basket dropping in
    AudioClip clockTickSound;  // each of a level's last seconds

    AudioClips starsSound;  // by stars: index 0 one star .. 2 three stars
    AudioClips everyVoice;  // every customer line of the families below, in English (scene data)

    // Voice families: each holds the lady's clip (voice number 0) and everyone else's (1).
    AudioClips ohmmmSound;
    // The voice number is the position in the vector, so the order of the clips matters: swapping
    // two entries swaps the speakers. A list with a single entry is played for both voices.
    AudioClips ahmmSound;
    AudioClips hmmmSound;
    AudioClips ehaaaSound;
    AudioClips AummmSound;
    // If just one speaker of a pair lacks a clip, keep an unset entry in its place. Dropping it
    // would leave a family of one, and the remaining clip would then play for both voices.
    AudioClips EhummmSound;
    AudioClips awsomeSound;
    AudioClips waoooThatsQuickSound;
    AudioClips youcanDoBetterSound;
    AudioClips thatsAverageSound;
    AudioClips badServiceSound;
    AudioClips youAreSlowSound;
    AudioClips iAmNotComingBackSound;
    AudioClips BooSound;

    // The order families follow the same numbering as the reactions above, and each is played by a
    // method of its own.
    AudioClips cofeeOrderSound;
    AudioClips humburgerBunsOrderSound;
    AudioClips humburgerwithSaladOrderSound;
    AudioClips humburgerwithTomatoOrderSound;
    AudioClips humburgerwithSaladTomatoOrderSound;
    AudioClips hotDogBunsOrderSound;
    AudioClips HotDogKatchupOrderSound;
    AudioClips frenchFriesOrderSound;
    AudioClips burgerAndFriesOrderSound;
    AudioClips burgerSaladAndFriesSound;
    AudioClips burgerTomatoAndFriesSound;
    AudioClips burgertomatoSaladAndFriesOrderSound;
    AudioClips burgerwithSaladTomatoAndFriesOrderSound;
    AudioClips burgerandHOtDogOrderSound;
    AudioClips burgerSaladandHOtDogOrderSound;
    AudioClips burgerTomatoandHOtDogOrderSound;
    AudioClips burgerTomatoSaladandHOtDogOrderSound;
    AudioClips burgerHOtDogKatchupOrderSound;
    AudioClips burgerSaladHOtDogKatchupOrderSound;
    AudioClips burgerTomatoHOtDogKatchupOrderSound;
    AudioClips burgerSaladTomatoHOtDogKatchupOrderSound;
    AudioClips burgerandCupOrderSound;
    AudioClips burgerSaladandCupOrderSound;
    AudioClips burgerTomatoandCupOrderSound;
    AudioClips burgerSaladTomatoandCupOrderSound;
    AudioClips friesAndHotDogOrderSound;
    AudioClips friesAndHotDogKatchepOrderSound;
    AudioClips friesAndCupOrderSound;
    AudioClips hotDogAndHotDOgKatchupOrderSound;
    AudioClips hotDogAndcupOrderSound;
    AudioClips hotDogKatchupAndcupOrderSound;
    AudioClips coffeeBurgerHOtDogOrderSound;
    AudioClips coffeefrenchFriesHOtDogOrderSound;
    AudioClips frenchFriesBurgerHOtDogOrderSound;
    AudioClips cofeeBurgerSaladHOtDogOrderSound;
    AudioClips cofeeBurgerTomatoFrenchFriesOrderSound;
    AudioClips cofeeBurgerHotDogWithKetchapOrderSound;
    AudioClips BurgersaladHotDogKetchapCofeeOrderSound;
    AudioClips BurgersaladTomatoHotDogCofeeOrderSound;
    AudioClips BurgersaladHotDogKetchapFriesOrderSound;
    AudioClips BurgerTomatoHotDogFriesOrderSound;
    AudioClips BurgerTomatoHotDogCofeeOrderSound;
    AudioClips BurgerTomatoHotDogketchupFriesOrderSound;
    AudioClips BurgerTomatoSaladHotDogCofeeOrderSound;
    AudioClips BurgerTomatoSaladHotDogFriesOrderSound;
    AudioClips BurgerTomatoSaladHotDogKetchupCofeeOrderSound;
    AudioClips BurgerTomatoSaladHotDogKetchupFriesOrderSound;

    // Goes to the loop source through PlayCreamApplySound(), not through setMusic(), so the clip
    // of the background music stays as it is.
    AudioClip creamApplySound;  // looped on inGameLoopAudioSource
    // The main source holds one clip at a time, so of these three music clips the one set last
    // replaces the one before it.
    AudioClip menuBGSound;
    AudioClip gameBGSound;
    // Not among the clips onStart() chooses from; it reaches the source through
    // PlayEndGameSound().
    AudioClip endGameBGSound;

    // ---- music and muting ----
    // The three music choices only exchange the main source's clip; they start nothing.
    void PlayMenuBackgroundSound();
    // Makes `clip` the music and keeps the music going (the three above only exchange the
    // clip, which stops what played): a screen whose music differs from the last one's.
    void playMusic(const AudioClip& clip);
    void PlayBackgroundSound();
    void PlayEndGameSound();
    void PlayCreamApplySound();
    void StopInGameLoop();
    // Mute silences everything (music, one-shots, the extra loop) and is stored.
    void PlayMuteSound();
    void PlayUnMuteSound();

    // ---- the player's volumes, 0..1, stored ----
    // The music volume is the music's alone; the sound volume every effect, voice and loop.
    float musicVolume() const { return musicVolume_; }
    float soundVolume() const { return soundVolume_; }
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);

    // ---- one-shots over the music ----
    void PlayButtonSound();
    // The three click operations do the same work, but each has its own bound name. Removing one
    // would break a scene button that refers to that name.
    void PlayButtonClickSound();
    void PlayClickSound();
    void PlayInGameButtonSound();
    void PlayHoverInSound();
    void PlayForwardButtonSound();
    void PlayBackwardButtonSound();
    void PlayPopUpSound();
    void PlayLevelCompleteSound();
    void PlayLevelFailSound();
    void PlayLevelFailedSound();
    // Takes an argument and so is not in the list of bound names; it is called from code.
    void PlayStarsSound(int index);
    void PlayCoinsPuttingSound();
    // The spelling is part of the interface: the binding below repeats it as a string, and a scene
    // button that uses the name must match it exactly.
    void PlayMegicalSound();
    void PlayIAPSucessSound();
    void PlayDailyBonusSound();
    void PlayBurgerClickedSound();
    void PlayCoffeeClickedSound();
    void PlayBurgerPattySound();
    void PlayHotDogPattySound();
    void PlayBurgerReadySound();
    void PlayPattyReadySound();
    void PlayCabbageSound();
    void PlayTomatoSound();
    void PlayKetchupSound();
    void PlayDustbinSound();
    void PlayServeSound();  // an order item handed over
    void PlayFriesSound();
    void PlayClockTickSound();
    void PlayLevelStartSound();  // the level start has no sound

    // ---- voices: the clip for the customer's voice number (0 the lady, 1 anyone else) ----
    void PlayOhmmmSound(int voiceNumber);
    // A negative voice number is silent for every family, even one with a single clip. A number
    // past the end is silent once the family has two clips or more.
    void PlayahmmSound(int voiceNumber);
    void PlayhmmmSound(int voiceNumber);
    void PlayEhaaSound(int voiceNumber);
    void PlayAummSound(int voiceNumber);
    void PlayEhummSound(int voiceNumber);
    void PlayAwsomeSound(int voiceNumber);
    void PlayWaooThatsQuickSound(int voiceNumber);
    void PlayYouCanDoBetterSound(int voiceNumber);
    void PlaythatsAverageSound(int voiceNumber);
    void PlayBadServiceSound(int voiceNumber);
    void PlayYouAreSlowSound(int voiceNumber);
    void PlayiAmNotComingBackSound(int voiceNumber);
    void PlayBooSound(int voiceNumber);
    // These methods do not check what the customer ordered. The caller must choose the one that
    // fits the whole order, because nothing here combines several clips into a sentence.
    void PlayCofeeSound(int voiceNumber);
    void PlayburgerSound(int voiceNumber);
    void PlayburgerWithSaladSound(int voiceNumber);
    void PlayburgerWithTomatoSound(int voiceNumber);
    void PlayburgerWithSaladandTomatoSound(int voiceNumber);
    void PlayHotDogburgerSound(int voiceNumber);
    void PlayHotDogKatchupOrderSound(int voiceNumber);
    void PlayfrenchFriesOrderSound(int voiceNumber);
    void PlayburgerAndFriesOrderSound(int voiceNumber);
    void PlayburgerSaladAndFriesSound(int voiceNumber);
    void PlayburgerTomatoAndFriesSound(int voiceNumber);
    void PlayburgertomatoSaladAndFriesOrderSound(int voiceNumber);
    void PlayburgerandHOtDogOrderSound(int voiceNumber);
    void PlayburgerSaladandHOtDogOrderSound(int voiceNumber);
    void PlayburgerTomatoandHOtDogOrderSound(int voiceNumber);
    void PlayburgerTomatoSaladandHOtDogOrderSound(int voiceNumber);
    void PlayburgerHOtDogKatchupOrderSound(int voiceNumber);
    void PlayburgerSaladHOtDogKatchupOrderSound(int voiceNumber);
    void PlayburgerTomatoHOtDogKatchupOrderSound(int voiceNumber);
    // The argument is a voice number here too, with the same range and the same single-clip
    // fallback.
    void PlayburgerSaladTomatoHOtDogKatchupOrderSound(int index);
    void PlayburgerandCupOrderSound(int voiceNumber);
    void PlayburgerSaladandCupOrderSound(int voiceNumber);
    void PlayburgerTomatoandCupOrderSound(int voiceNumber);
    void PlayburgerSaladTomatoandCupOrderSound(int voiceNumber);
    void PlayfriesAndHotDogOrderSound(int voiceNumber);
    void PlayfriesAndHotDogKatchepOrderSound(int voiceNumber);
    void PlayfriesAndCupOrderSound(int voiceNumber);
    void PlayhotDogAndHotDOgKatchupOrderSound(int voiceNumber);
    void PlayhotDogAndcupOrderSound(int voiceNumber);
    void PlayhotDogKatchupAndcupOrderSound(int voiceNumber);
    void PlaycoffeeBurgerHOtDogOrderSound(int voiceNumber);
    void PlaycoffeefrenchFriesHOtDogOrderSound(int voiceNumber);
    void PlayfrenchFriesBurgerHOtDogOrderSound(int voiceNumber);
    void PlaycofeeBurgerSaladHOtDogOrderSound(int voiceNumber);
    void PlaycofeeBurgerTomatoFrenchFriesOrderSound(int voiceNumber);
    void PlaycofeeBurgerHotDogWithKetchapOrderSound(int voiceNumber);
    void PlayBurgersaladTomatoHotDogCofeeOrderSound(int voiceNumber);
    void PlayBurgersaladHotDogKetchapCofeeOrderSound(int voiceNumber);
    void PlayBurgersaladHotDogKetchapFriesOrderSound(int voiceNumber);
    void PlayBurgerTomatoHotDogFriesOrderSound(int voiceNumber);
    void PlayBurgerTomatoHotDogCofeeOrderSound(int voiceNumber);
    void PlayBurgerTomatoHotDogketchupFriesOrderSound(int voiceNumber);
    void PlayBurgerTomatoSaladHotDogCofeeOrderSound(int voiceNumber);
    void PlayBurgerTomatoSaladHotDogFriesOrderSound(int voiceNumber);
    void PlayBurgerTomatoSaladHotDogKetchupCofeeOrderSound(int voiceNumber);
    // A new order needs its own family, its declaration here and a one-line definition that calls
    // playVoice(); no other table in this class has to be extended.
    void PlayBurgerTomatoSaladHotDogKetchupFriesOrderSound(int voiceNumber);

    // The operations without an argument, by name, for buttons of the scene.
    TAMBORLY_METHODS(platform::bindMethod<&SoundManager::PlayMenuBackgroundSound>("PlayMenuBackgroundSound"),
                     platform::bindMethod<&SoundManager::PlayBackgroundSound>("PlayBackgroundSound"),
                     platform::bindMethod<&SoundManager::PlayEndGameSound>("PlayEndGameSound"),
                     platform::bindMethod<&SoundManager::PlayCreamApplySound>("PlayCreamApplySound"),
                     platform::bindMethod<&SoundManager::StopInGameLoop>("StopInGameLoop"),
                     platform::bindMethod<&SoundManager::PlayMuteSound>("PlayMuteSound"),
                     platform::bindMethod<&SoundManager::PlayUnMuteSound>("PlayUnMuteSound"),
                     platform::bindMethod<&SoundManager::PlayButtonSound>("PlayButtonSound"),
                     platform::bindMethod<&SoundManager::PlayButtonClickSound>("PlayButtonClickSound"),
                     platform::bindMethod<&SoundManager::PlayClickSound>("PlayClickSound"),
                     platform::bindMethod<&SoundManager::PlayInGameButtonSound>("PlayInGameButtonSound"),
                     platform::bindMethod<&SoundManager::PlayHoverInSound>("PlayHoverInSound"),
                     platform::bindMethod<&SoundManager::PlayForwardButtonSound>("PlayForwardButtonSound"),
                     platform::bindMethod<&SoundManager::PlayBackwardButtonSound>("PlayBackwardButtonSound"),
                     platform::bindMethod<&SoundManager::PlayPopUpSound>("PlayPopUpSound"),
                     platform::bindMethod<&SoundManager::PlayLevelCompleteSound>("PlayLevelCompleteSound"),
                     platform::bindMethod<&SoundManager::PlayLevelFailSound>("PlayLevelFailSound"),
                     platform::bindMethod<&SoundManager::PlayLevelFailedSound>("PlayLevelFailedSound"),
                     platform::bindMethod<&SoundManager::PlayCoinsPuttingSound>("PlayCoinsPuttingSound"),
                     platform::bindMethod<&SoundManager::PlayMegicalSound>("PlayMegicalSound"),
                     platform::bindMethod<&SoundManager::PlayIAPSucessSound>("PlayIAPSucessSound"),
                     platform::bindMethod<&SoundManager::PlayDailyBonusSound>("PlayDailyBonusSound"),
                     platform::bindMethod<&SoundManager::PlayBurgerClickedSound>("PlayBurgerClickedSound"),
                     platform::bindMethod<&SoundManager::PlayCoffeeClickedSound>("PlayCoffeeClickedSound"),
                     platform::bindMethod<&SoundManager::PlayBurgerPattySound>("PlayBurgerPattySound"),
                     platform::bindMethod<&SoundManager::PlayHotDogPattySound>("PlayHotDogPattySound"),
                     platform::bindMethod<&SoundManager::PlayBurgerReadySound>("PlayBurgerReadySound"),
                     platform::bindMethod<&SoundManager::PlayPattyReadySound>("PlayPattyReadySound"),
                     platform::bindMethod<&SoundManager::PlayCabbageSound>("PlayCabbageSound"),
                     platform::bindMethod<&SoundManager::PlayTomatoSound>("PlayTomatoSound"),
                     platform::bindMethod<&SoundManager::PlayKetchupSound>("PlayKetchupSound"),
                     platform::bindMethod<&SoundManager::PlayDustbinSound>("PlayDustbinSound"),
                     platform::bindMethod<&SoundManager::PlayServeSound>("PlayServeSound"),
                     platform::bindMethod<&SoundManager::PlayFriesSound>("PlayFriesSound"),
                     platform::bindMethod<&SoundManager::PlayLevelStartSound>("PlayLevelStartSound"))

    // Asks for every customer line in the language in use, so that in the browser a language
    // chosen now has its voices fetched before they are wanted (English meanwhile).
    void prepareVoices() const;

protected:
    // May end with this object handed over for destruction, so work added here for the lasting
    // manager belongs after the duplicate test.
    void onCreate() override;
    // Reads isSound, isMultipleSounds and the music clips, so these must hold their values before
    // it runs.
    void onStart() override;
    // Whether another manager still lives decides if applicationIsQuitting is set.
    void onDestroy() override;

private:
    platform::audio::AudioSource* mainSource() const;
    bool anotherManagerLives() const;
    void restoreSettings();
    void applySoundSwitch();
    void applyVolumes();
    void storeMute();
    void setMusic(const AudioClip& clip);
    void playOneShot(const AudioClip& clip);
    void playAt(const AudioClips& clips, int index);
    void playVoice(const AudioClips& family, int voiceNumber);

    float musicVolume_ = 1;
    float soundVolume_ = 1;
    // Entries stay after their frame has passed and are cleared by the next request in another
    // frame, so read the list only together with startedFrame_.
    AudioClips startedThisFrame_;  // one-shots started in frame startedFrame_
    // Starting at 0 with an empty list is consistent even in frame 0: the frames match, nothing is
    // cleared, and the search finds no earlier clip.
    std::uint64_t startedFrame_ = 0;
};

}  // namespace tamborly
