// SoundManager.cpp - music, mute, one-shots and voice families on the manager's sources, and
// the player's sound settings in the store.
#include "audio/SoundManager.hpp"

#include "audio/SoundSettings.hpp"
#include "platform/catalogue.hpp"
#include "platform/engine.hpp"

#include <algorithm>

namespace tamborly {

using platform::audio::AudioSource;

// ---- lifecycle ----

void SoundManager::onCreate() {
    // Decided before anything else, so that a duplicate is not marked to survive scene loads.
    if (anotherManagerLives()) {
        // A second copy brought in by a scene: going at once keeps the music playing once.
        platform::log::info("[SoundManager] '{}' is a second sound manager; it destroys itself", object().name);
        engine().destroy(object());
        return;
    }
    object().surviveSceneLoads();
}

// The order matters: the settings are read into the fields first, then pushed to the sources, and
// only then is the music chosen and started. Playing earlier could let a muted player hear the
// start of a track.
void SoundManager::onStart() {
    prepareVoices();
    // This fills only the fields. The sources learn of the settings through the two calls that
    // follow.
    restoreSettings();
    applySoundSwitch();
    applyVolumes();
    if (isMultipleSounds) {
        PlayMenuBackgroundSound();
    } else {
        PlayBackgroundSound();
    }
    // Choosing the background track above only sets the clip, so the source has to be started
    // here. One that is already playing is left to go on.
    AudioSource* main = mainSource();
    if (main && !main->isPlaying()) main->play();
}

void SoundManager::onDestroy() {
    // A duplicate's going leaves the real one reachable.
    if (!anotherManagerLives()) lastOneGone();
}

// Walks every object of the engine, which is affordable because only creation and destruction ask.
// The same test serves both: a newcomer learns whether to go, and one that goes learns whether it
// was the last.
bool SoundManager::anotherManagerLives() const {
    for (const auto& other : engine().objects()) {
        // An object on its way out does not count. If it did, a manager created while the old one
        // is being destroyed would destroy itself too, and none would be left.
        if (other->isBeingDestroyed() || !other->activeInHierarchy()) continue;
        // Every manager on the object is looked at and compared by address, so a second one on
        // this same object is also found.
        for (SoundManager* manager : other->getComponents<SoundManager>()) {
            if (manager != this) return true;
        }
    }
    return false;
}

// The music source is the one on the manager's own object, unlike the other two, which are
// referenced by fields. It may be null, so callers test it; the message is logged once however
// often they ask.
AudioSource* SoundManager::mainSource() const {
    AudioSource* main = object().getComponent<AudioSource>();
    if (!main) platform::log::errorOnce("SoundManager.mainSource", "SoundManager '" + object().name + "' has no audio source; it plays nothing");
    return main;
}

// ---- music and muting ----

void SoundManager::setMusic(const AudioClip& clip) {
    // An unset clip leaves the current track in place, so a scene without music of its own does
    // not silence what is set.
    if (!clip) return;
    if (AudioSource* main = mainSource()) main->setClip(clip);
}

// Sets the track without calling play(). onStart and playMusic are the places that start a source
// that is not playing.
void SoundManager::PlayMenuBackgroundSound() { setMusic(menuBGSound); }

void SoundManager::playMusic(const AudioClip& clip) {
    setMusic(clip);
    AudioSource* main = mainSource();
    // The clip is tested again because setMusic returns silently on an unset one; without the
    // test, an unset clip would start whatever track was set before.
    if (clip && main && !main->isPlaying()) main->play();
}
void SoundManager::PlayBackgroundSound() { setMusic(gameBGSound); }
void SoundManager::PlayEndGameSound() { setMusic(endGameBGSound); }

void SoundManager::PlayCreamApplySound() {
    // Stopped before the checks, so that an earlier loop ends even when there is no cream clip to
    // follow it.
    StopInGameLoop();
    AudioSource* loop = inGameLoopAudioSource.get();
    if (!creamApplySound || !loop) return;
    loop->setClip(creamApplySound);
    loop->play();
}

void SoundManager::StopInGameLoop() {
    // Does nothing without a loop source, so callers need not know whether the scene has one.
    if (AudioSource* loop = inGameLoopAudioSource.get()) loop->stop();
}

// ---- the player's settings ----

void SoundManager::restoreSettings() {
    const SoundSettings stored = SoundSettings::stored(engine().store());
    musicVolume_ = stored.music;
    soundVolume_ = stored.sound;
    // The stored switch is optional: when the player has not chosen yet, isSound keeps the value
    // it already has. The store holds "muted", the opposite of isSound, hence the negation.
    if (stored.muted) isSound = !*stored.muted;
}

void SoundManager::applySoundSwitch() {
    // Muting covers music, one-shots and the loop alike, and skips a source that is missing. The
    // volumes are left untouched, so unmuting needs no restoring of them.
    for (AudioSource* source : {mainSource(), oneShotAudioSource.get(), inGameLoopAudioSource.get()}) {
        if (source) source->setMute(!isSound);
    }
}

void SoundManager::applyVolumes() {
    if (AudioSource* main = mainSource()) main->setVolume(musicVolume_);
    if (AudioSource* effects = oneShotAudioSource.get()) effects->setVolume(soundVolume_);
    // The loop follows the sound volume and not the music's, since what it plays is an effect that
    // happens to repeat.
    if (AudioSource* loop = inGameLoopAudioSource.get()) loop->setVolume(soundVolume_);
}

// Written as "muted": with isSound false, true is stored. restoreSettings turns it round again.
void SoundManager::storeMute() { SoundSettings::storeMuted(engine().store(), !isSound); }

void SoundManager::PlayMuteSound() {
    // The field must change first, since both calls below read it: one for the sources, one for
    // the store.
    isSound = false;
    applySoundSwitch();
    storeMute();
}

void SoundManager::PlayUnMuteSound() {
    isSound = true;
    applySoundSwitch();
    storeMute();
}

void SoundManager::setMusicVolume(float volume) {
    // The value is limited before it is used, so the field, the source and the store agree: 1.4
    // becomes 1 and -0.2 becomes 0.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
    SoundSettings::storeMusic(engine().store(), musicVolume_);
}

void SoundManager::setSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Sets the volumes of all the sources again, the music's included, which is harmless because
    // that one has not changed.
    applyVolumes();
    SoundSettings::storeSound(engine().store(), soundVolume_);
}

// ---- one-shots ----

// Effects and voices play on their own source, so that the music's volume leaves them alone.
// An unset clip plays nothing (the source skips it), so the operations need no test of
// their own. A clip asked for twice in one frame (a pile's sparkle as it is tapped and as its
// coin sets off) plays once: two copies in step would only double its peak.
void SoundManager::playOneShot(const AudioClip& clip) {
    const std::uint64_t frame = engine().time().frameCount;
    // The list holds only the clips asked for in the current frame, and the first request of a new
    // frame empties it. In frame 120 the requests A, A, B play A and B once each; in frame 121 A
    // may play again.
    if (frame != startedFrame_) {
        startedThisFrame_.clear();
        startedFrame_ = frame;
    }
    if (std::find(startedThisFrame_.begin(), startedThisFrame_.end(), clip) != startedThisFrame_.end()) return;
    // Noted before the source is looked up, so a clip counts as asked for even when there is no
    // source to play it.
    startedThisFrame_.push_back(clip);
    AudioSource* effects = oneShotAudioSource.get();
    if (!effects) {
        platform::log::errorOnce("SoundManager.oneShotAudioSource", "SoundManager '" + object().name + "' has no source for one-shots; effects and voices are not heard");
        return;
    }
    effects->playOneShot(clip);
}

void SoundManager::playAt(const AudioClips& clips, int index) {
    // An index outside the list plays nothing and logs nothing. The sign is tested first, so the
    // casts are made only on numbers from 0 up.
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) return;
    playOneShot(clips[static_cast<std::size_t>(index)]);
}

void SoundManager::prepareVoices() const {
    // The returned names are dropped: the loop runs only for what the lookup itself does, at the
    // start and before playVoice first asks for one of these names.
    for (const AudioClip& line : everyVoice) platform::text::localisedAsset(line.name);
}

// A family holds a clip per voice number; a family with one clip plays it for every voice. The
// customers speak the player's language: the clip of its folder (voices/<language>/) where the
// build made one.
void SoundManager::playVoice(const AudioClips& family, int voiceNumber) {
    // A negative number means no voice, even in a family with a single clip.
    if (voiceNumber < 0) return;
    // With one clip, voice 3 gets index 0. With three clips, voice 2 gets index 2 and voice 3
    // plays nothing, as does any voice of an empty family.
    const std::size_t index = family.size() == 1 ? 0 : static_cast<std::size_t>(voiceNumber);
    if (index >= family.size()) return;
    // The clip is built from the localised name, so the once-a-frame rule compares the recordings
    // really played. Two customers calling for the same one in the same frame are heard once.
    playOneShot(AudioClip{platform::text::localisedAsset(family[index].name)});
}

// This and the next two operations share one clip, so if a press triggers more than one of them in
// a frame, a single click is heard.
void SoundManager::PlayButtonSound() { playOneShot(buttonClickSound); }
void SoundManager::PlayButtonClickSound() { playOneShot(buttonClickSound); }
void SoundManager::PlayClickSound() { playOneShot(buttonClickSound); }
void SoundManager::PlayInGameButtonSound() { playOneShot(inGameButtonSound); }
void SoundManager::PlayHoverInSound() { playOneShot(hoverInSound); }
void SoundManager::PlayForwardButtonSound() { playOneShot(forwardButtonSound); }
void SoundManager::PlayBackwardButtonSound() { playOneShot(backwardButtonSound); }
void SoundManager::PlayPopUpSound() { playOneShot(popUpSound); }
void SoundManager::PlayLevelCompleteSound() { playOneShot(levelSuccessSound); }
// This clip and the one of PlayLevelFailedSound below are separate fields, so both can sound in
// the same frame; the names are easily confused.
void SoundManager::PlayLevelFailSound() { playOneShot(levelFailSound); }
void SoundManager::PlayLevelFailedSound() { playOneShot(levelFailedSound); }
// The index counts from 0: the first clip of the list is index 0, and an index past the last one
// is silent.
void SoundManager::PlayStarsSound(int index) { playAt(starsSound, index); }
void SoundManager::PlayCoinsPuttingSound() { playOneShot(coinsPuttingSound); }
void SoundManager::PlayMegicalSound() { playOneShot(magicalSound); }
void SoundManager::PlayIAPSucessSound() { playOneShot(iapSuccessSound); }
void SoundManager::PlayDailyBonusSound() { playOneShot(dailyBonusSound); }
void SoundManager::PlayBurgerClickedSound() { playOneShot(burgerClickedSound); }
void SoundManager::PlayCoffeeClickedSound() { playOneShot(coffeeClickedSound); }
void SoundManager::PlayBurgerPattySound() { playOneShot(burgerPattySound); }
void SoundManager::PlayHotDogPattySound() { playOneShot(hotDogPattySound); }
void SoundManager::PlayBurgerReadySound() { playOneShot(burgerReadySound); }
void SoundManager::PlayPattyReadySound() { playOneShot(pattyReadySound); }
void SoundManager::PlayCabbageSound() { playOneShot(cabbageSound); }
void SoundManager::PlayTomatoSound() { playOneShot(tomatoSound); }
void SoundManager::PlayKetchupSound() { playOneShot(ketchupSound); }
void SoundManager::PlayDustbinSound() { playOneShot(dustbinSound); }
// The clip behind serving is the coffee one's field, coffeServerSound; there is no separate clip
// for other dishes here.
void SoundManager::PlayServeSound() { playOneShot(coffeServerSound); }
void SoundManager::PlayFriesSound() { playOneShot(friesSound); }
void SoundManager::PlayClockTickSound() { playOneShot(clockTickSound); }
void SoundManager::PlayLevelStartSound() {}

// ---- voices ----

void SoundManager::PlayOhmmmSound(int voiceNumber) { playVoice(ohmmmSound, voiceNumber); }
// The reactions and orders below differ only in the family they pass on. Families may differ in
// size, so the same voice number can speak in one and be silent in another.
void SoundManager::PlayahmmSound(int voiceNumber) { playVoice(ahmmSound, voiceNumber); }
void SoundManager::PlayhmmmSound(int voiceNumber) { playVoice(hmmmSound, voiceNumber); }
void SoundManager::PlayEhaaSound(int voiceNumber) { playVoice(ehaaaSound, voiceNumber); }
void SoundManager::PlayAummSound(int voiceNumber) { playVoice(AummmSound, voiceNumber); }
void SoundManager::PlayEhummSound(int voiceNumber) { playVoice(EhummmSound, voiceNumber); }
void SoundManager::PlayAwsomeSound(int voiceNumber) { playVoice(awsomeSound, voiceNumber); }
void SoundManager::PlayWaooThatsQuickSound(int voiceNumber) { playVoice(waoooThatsQuickSound, voiceNumber); }
void SoundManager::PlayYouCanDoBetterSound(int voiceNumber) { playVoice(youcanDoBetterSound, voiceNumber); }
void SoundManager::PlaythatsAverageSound(int voiceNumber) { playVoice(thatsAverageSound, voiceNumber); }
void SoundManager::PlayBadServiceSound(int voiceNumber) { playVoice(badServiceSound, voiceNumber); }
void SoundManager::PlayYouAreSlowSound(int voiceNumber) { playVoice(youAreSlowSound, voiceNumber); }
void SoundManager::PlayiAmNotComingBackSound(int voiceNumber) { playVoice(iAmNotComingBackSound, voiceNumber); }
void SoundManager::PlayBooSound(int voiceNumber) { playVoice(BooSound, voiceNumber); }
// From here on the families are orders. They go through the same source as the reactions, so an
// order and a reaction asked for in one frame are both played.
void SoundManager::PlayCofeeSound(int voiceNumber) { playVoice(cofeeOrderSound, voiceNumber); }
void SoundManager::PlayburgerSound(int voiceNumber) { playVoice(humburgerBunsOrderSound, voiceNumber); }
void SoundManager::PlayburgerWithSaladSound(int voiceNumber) { playVoice(humburgerwithSaladOrderSound, voiceNumber); }
void SoundManager::PlayburgerWithTomatoSound(int voiceNumber) { playVoice(humburgerwithTomatoOrderSound, voiceNumber); }
void SoundManager::PlayburgerWithSaladandTomatoSound(int voiceNumber) { playVoice(humburgerwithSaladTomatoOrderSound, voiceNumber); }
void SoundManager::PlayHotDogburgerSound(int voiceNumber) { playVoice(hotDogBunsOrderSound, voiceNumber); }
void SoundManager::PlayHotDogKatchupOrderSound(int voiceNumber) { playVoice(HotDogKatchupOrderSound, voiceNumber); }
void SoundManager::PlayfrenchFriesOrderSound(int voiceNumber) { playVoice(frenchFriesOrderSound, voiceNumber); }
void SoundManager::PlayburgerAndFriesOrderSound(int voiceNumber) { playVoice(burgerAndFriesOrderSound, voiceNumber); }
void SoundManager::PlayburgerSaladAndFriesSound(int voiceNumber) { playVoice(burgerSaladAndFriesSound, voiceNumber); }
void SoundManager::PlayburgerTomatoAndFriesSound(int voiceNumber) { playVoice(burgerTomatoAndFriesSound, voiceNumber); }
void SoundManager::PlayburgertomatoSaladAndFriesOrderSound(int voiceNumber) { playVoice(burgertomatoSaladAndFriesOrderSound, voiceNumber); }
void SoundManager::PlayburgerandHOtDogOrderSound(int voiceNumber) { playVoice(burgerandHOtDogOrderSound, voiceNumber); }
void SoundManager::PlayburgerSaladandHOtDogOrderSound(int voiceNumber) { playVoice(burgerSaladandHOtDogOrderSound, voiceNumber); }
void SoundManager::PlayburgerTomatoandHOtDogOrderSound(int voiceNumber) { playVoice(burgerTomatoandHOtDogOrderSound, voiceNumber); }
void SoundManager::PlayburgerTomatoSaladandHOtDogOrderSound(int voiceNumber) { playVoice(burgerTomatoSaladandHOtDogOrderSound, voiceNumber); }
void SoundManager::PlayburgerHOtDogKatchupOrderSound(int voiceNumber) { playVoice(burgerHOtDogKatchupOrderSound, voiceNumber); }
void SoundManager::PlayburgerSaladHOtDogKatchupOrderSound(int voiceNumber) { playVoice(burgerSaladHOtDogKatchupOrderSound, voiceNumber); }
void SoundManager::PlayburgerTomatoHOtDogKatchupOrderSound(int voiceNumber) { playVoice(burgerTomatoHOtDogKatchupOrderSound, voiceNumber); }
// The parameter is named index, but it is a voice number like the others and follows the same
// single-clip rule in playVoice.
void SoundManager::PlayburgerSaladTomatoHOtDogKatchupOrderSound(int index) { playVoice(burgerSaladTomatoHOtDogKatchupOrderSound, index); }
void SoundManager::PlayburgerandCupOrderSound(int voiceNumber) { playVoice(burgerandCupOrderSound, voiceNumber); }
void SoundManager::PlayburgerSaladandCupOrderSound(int voiceNumber) { playVoice(burgerSaladandCupOrderSound, voiceNumber); }
void SoundManager::PlayburgerTomatoandCupOrderSound(int voiceNumber) { playVoice(burgerTomatoandCupOrderSound, voiceNumber); }
void SoundManager::PlayburgerSaladTomatoandCupOrderSound(int voiceNumber) { playVoice(burgerSaladTomatoandCupOrderSound, voiceNumber); }
void SoundManager::PlayfriesAndHotDogOrderSound(int voiceNumber) { playVoice(friesAndHotDogOrderSound, voiceNumber); }
void SoundManager::PlayfriesAndHotDogKatchepOrderSound(int voiceNumber) { playVoice(friesAndHotDogKatchepOrderSound, voiceNumber); }
void SoundManager::PlayfriesAndCupOrderSound(int voiceNumber) { playVoice(friesAndCupOrderSound, voiceNumber); }
void SoundManager::PlayhotDogAndHotDOgKatchupOrderSound(int voiceNumber) { playVoice(hotDogAndHotDOgKatchupOrderSound, voiceNumber); }
void SoundManager::PlayhotDogAndcupOrderSound(int voiceNumber) { playVoice(hotDogAndcupOrderSound, voiceNumber); }
void SoundManager::PlayhotDogKatchupAndcupOrderSound(int voiceNumber) { playVoice(hotDogKatchupAndcupOrderSound, voiceNumber); }
// An order of several dishes has a recording of its own and is not put together from the single
// ones, so a new combination needs its own family and operation.
void SoundManager::PlaycoffeeBurgerHOtDogOrderSound(int voiceNumber) { playVoice(coffeeBurgerHOtDogOrderSound, voiceNumber); }
void SoundManager::PlaycoffeefrenchFriesHOtDogOrderSound(int voiceNumber) { playVoice(coffeefrenchFriesHOtDogOrderSound, voiceNumber); }
void SoundManager::PlayfrenchFriesBurgerHOtDogOrderSound(int voiceNumber) { playVoice(frenchFriesBurgerHOtDogOrderSound, voiceNumber); }
void SoundManager::PlaycofeeBurgerSaladHOtDogOrderSound(int voiceNumber) { playVoice(cofeeBurgerSaladHOtDogOrderSound, voiceNumber); }
void SoundManager::PlaycofeeBurgerTomatoFrenchFriesOrderSound(int voiceNumber) { playVoice(cofeeBurgerTomatoFrenchFriesOrderSound, voiceNumber); }
void SoundManager::PlaycofeeBurgerHotDogWithKetchapOrderSound(int voiceNumber) { playVoice(cofeeBurgerHotDogWithKetchapOrderSound, voiceNumber); }
void SoundManager::PlayBurgersaladTomatoHotDogCofeeOrderSound(int voiceNumber) { playVoice(BurgersaladTomatoHotDogCofeeOrderSound, voiceNumber); }
void SoundManager::PlayBurgersaladHotDogKetchapCofeeOrderSound(int voiceNumber) { playVoice(BurgersaladHotDogKetchapCofeeOrderSound, voiceNumber); }
void SoundManager::PlayBurgersaladHotDogKetchapFriesOrderSound(int voiceNumber) { playVoice(BurgersaladHotDogKetchapFriesOrderSound, voiceNumber); }
void SoundManager::PlayBurgerTomatoHotDogFriesOrderSound(int voiceNumber) { playVoice(BurgerTomatoHotDogFriesOrderSound, voiceNumber); }
void SoundManager::PlayBurgerTomatoHotDogCofeeOrderSound(int voiceNumber) { playVoice(BurgerTomatoHotDogCofeeOrderSound, voiceNumber); }
void SoundManager::PlayBurgerTomatoHotDogketchupFriesOrderSound(int voiceNumber) { playVoice(BurgerTomatoHotDogketchupFriesOrderSound, voiceNumber); }
void SoundManager::PlayBurgerTomatoSaladHotDogCofeeOrderSound(int voiceNumber) { playVoice(BurgerTomatoSaladHotDogCofeeOrderSound, voiceNumber); }
void SoundManager::PlayBurgerTomatoSaladHotDogFriesOrderSound(int voiceNumber) { playVoice(BurgerTomatoSaladHotDogFriesOrderSound, voiceNumber); }
void SoundManager::PlayBurgerTomatoSaladHotDogKetchupCofeeOrderSound(int voiceNumber) { playVoice(BurgerTomatoSaladHotDogKetchupCofeeOrderSound, voiceNumber); }
// A family used here but absent from everyVoice still plays, because playVoice looks up the
// localised name itself; it merely misses the lookup made at the start.
void SoundManager::PlayBurgerTomatoSaladHotDogKetchupFriesOrderSound(int voiceNumber) { playVoice(BurgerTomatoSaladHotDogKetchupFriesOrderSound, voiceNumber); }

}  // namespace tamborly
