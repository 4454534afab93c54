// SoundManagerScene.cpp - the clips of the sound manager, by field.
#include "scene/SoundManagerScene.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace tamborly::scenes {

namespace {

using platform::audio::AudioClip;
using platform::audio::AudioSource;

// Builds the sound manager's object with three audio sources, a clip or short list for its effect
// fields and a pair of clips for its voice fields. The clips are made through clip(), which also
// enters them in one static list, and clipsNamedSoFar shows that list. Voice fields are filled
// from a table of member pointers and gathered into everyVoice as well. The sources have to be on
// the object before the manager's fields are set.
std::vector<AudioClip>& named() {
    static std::vector<AudioClip> clips;  // outlives games: every clip the scene data names
    return clips;
}

AudioClip clip(std::string file) {
    AudioClip made{std::move(file)};
    // Keeps one entry per clip: "win" is asked for by two fields but listed at its first use only,
    // and building the manager a second time adds nothing. The list gets a copy, so the clip can
    // still be returned.
    if (std::find(named().begin(), named().end(), made) == named().end()) named().push_back(made);
    return made;
}

// Takes the bare name, without folder or ending: "star_2" becomes sounds/star_2.ogg.
AudioClip effect(const char* name) { return clip(std::string("sounds/") + name + ".ogg"); }

// Every voice line is spoken twice: voices/<line>_0.ogg the lady's, _1 everyone else's.
SoundManager::AudioClips voiceFamily(const char* line) {
    // The order counts: _0 is evaluated and listed first and stands at index 0. BooSound gives
    // voices/BooSound_0.ogg, then voices/BooSound_1.ogg.
    return {clip(std::string("voices/") + line + "_0.ogg"), clip(std::string("voices/") + line + "_1.ogg")};
}

// Ties a field of the manager to the stem of its file names. The member pointer belongs to no
// particular manager until buildSoundManager applies it to one.
struct VoiceField {
    SoundManager::AudioClips SoundManager::*field;
    const char* line;  // the line of assets/voices/lines.tsv, named after the field
};

// The field's name is also turned into the text, so the two cannot differ. Renaming a field
// therefore changes the files it asks for, and odd spellings and capitals have to match the file
// names letter by letter.
#define TAMBORLY_VOICE(field) VoiceField{&SoundManager::field, #field}
// The row order is the order in which clips enter everyVoice, two per row. A new voice field needs
// a row here, or buildSoundManager leaves it unfilled.
constexpr VoiceField kVoices[] = {
    TAMBORLY_VOICE(ohmmmSound),
    TAMBORLY_VOICE(ahmmSound),
    TAMBORLY_VOICE(hmmmSound),
    TAMBORLY_VOICE(ehaaaSound),
    TAMBORLY_VOICE(AummmSound),
    TAMBORLY_VOICE(EhummmSound),
    TAMBORLY_VOICE(awsomeSound),
    TAMBORLY_VOICE(waoooThatsQuickSound),
    TAMBORLY_VOICE(youcanDoBetterSound),
    TAMBORLY_VOICE(thatsAverageSound),
    TAMBORLY_VOICE(badServiceSound),
    TAMBORLY_VOICE(youAreSlowSound),
    TAMBORLY_VOICE(iAmNotComingBackSound),
    TAMBORLY_VOICE(BooSound),
    TAMBORLY_VOICE(cofeeOrderSound),
    TAMBORLY_VOICE(humburgerBunsOrderSound),
    TAMBORLY_VOICE(humburgerwithSaladOrderSound),
    TAMBORLY_VOICE(humburgerwithTomatoOrderSound),
    TAMBORLY_VOICE(humburgerwithSaladTomatoOrderSound),
    TAMBORLY_VOICE(hotDogBunsOrderSound),
    TAMBORLY_VOICE(HotDogKatchupOrderSound),
    TAMBORLY_VOICE(frenchFriesOrderSound),
    TAMBORLY_VOICE(burgerAndFriesOrderSound),
    TAMBORLY_VOICE(burgerSaladAndFriesSound),
    TAMBORLY_VOICE(burgerTomatoAndFriesSound),
    TAMBORLY_VOICE(burgertomatoSaladAndFriesOrderSound),
    TAMBORLY_VOICE(burgerwithSaladTomatoAndFriesOrderSound),
    TAMBORLY_VOICE(burgerandHOtDogOrderSound),
    TAMBORLY_VOICE(burgerSaladandHOtDogOrderSound),
    TAMBORLY_VOICE(burgerTomatoandHOtDogOrderSound),
    TAMBORLY_VOICE(burgerTomatoSaladandHOtDogOrderSound),
    TAMBORLY_VOICE(burgerHOtDogKatchupOrderSound),
    TAMBORLY_VOICE(burgerSaladHOtDogKatchupOrderSound),
    TAMBORLY_VOICE(burgerTomatoHOtDogKatchupOrderSound),
    TAMBORLY_VOICE(burgerSaladTomatoHOtDogKatchupOrderSound),
    TAMBORLY_VOICE(burgerandCupOrderSound),
    TAMBORLY_VOICE(burgerSaladandCupOrderSound),
    TAMBORLY_VOICE(burgerTomatoandCupOrderSound),
    TAMBORLY_VOICE(burgerSaladTomatoandCupOrderSound),
    TAMBORLY_VOICE(friesAndHotDogOrderSound),
    TAMBORLY_VOICE(friesAndHotDogKatchepOrderSound),
    TAMBORLY_VOICE(friesAndCupOrderSound),
    TAMBORLY_VOICE(hotDogAndHotDOgKatchupOrderSound),
    TAMBORLY_VOICE(hotDogAndcupOrderSound),
    TAMBORLY_VOICE(hotDogKatchupAndcupOrderSound),
    TAMBORLY_VOICE(coffeeBurgerHOtDogOrderSound),
    TAMBORLY_VOICE(coffeefrenchFriesHOtDogOrderSound),
    TAMBORLY_VOICE(frenchFriesBurgerHOtDogOrderSound),
    TAMBORLY_VOICE(cofeeBurgerSaladHOtDogOrderSound),
    TAMBORLY_VOICE(cofeeBurgerTomatoFrenchFriesOrderSound),
    TAMBORLY_VOICE(cofeeBurgerHotDogWithKetchapOrderSound),
    TAMBORLY_VOICE(BurgersaladHotDogKetchapCofeeOrderSound),
    TAMBORLY_VOICE(BurgersaladTomatoHotDogCofeeOrderSound),
    TAMBORLY_VOICE(BurgersaladHotDogKetchapFriesOrderSound),
    TAMBORLY_VOICE(BurgerTomatoHotDogFriesOrderSound),
    TAMBORLY_VOICE(BurgerTomatoHotDogCofeeOrderSound),
    TAMBORLY_VOICE(BurgerTomatoHotDogketchupFriesOrderSound),
    TAMBORLY_VOICE(BurgerTomatoSaladHotDogCofeeOrderSound),
    TAMBORLY_VOICE(BurgerTomatoSaladHotDogFriesOrderSound),
    TAMBORLY_VOICE(BurgerTomatoSaladHotDogKetchupCofeeOrderSound),
    TAMBORLY_VOICE(BurgerTomatoSaladHotDogKetchupFriesOrderSound),
};
#undef TAMBORLY_VOICE

// Several fields share a file: "win", "fail", "sizzle" and "ready" serve two each, "music" three.
// Sharing adds no second entry to the list of named clips, and one field can be given another
// sound without touching its twin.
void setEffects(SoundManager& m) {
    m.magicalSound = effect("magic");
    m.buttonClickSound = effect("tap");
    m.coinsPuttingSound = effect("coin");
    m.levelFailedSound = effect("fail");
    m.levelSuccessSound = effect("win");
    m.popUpSound = effect("popup");
    m.iapSuccessSound = effect("purchase");
    m.dailyBonusSound = effect("bonus");
    m.hoverInSound = effect("whoosh");
    m.forwardButtonSound = effect("forward");
    m.backwardButtonSound = effect("back");
    m.inGameButtonSound = effect("click");
    m.levelCompleteSound = effect("win");
    m.levelFailSound = effect("fail");
    m.coffeServerSound = effect("serve");
    m.burgerClickedSound = effect("plate");
    m.coffeeClickedSound = effect("pour");
    m.dustbinSound = effect("bin");
    m.clockTickSound = effect("tick");
    m.burgerPattySound = effect("sizzle");
    m.hotDogPattySound = effect("sizzle");
    m.ketchupSound = effect("squirt");
    m.tomatoSound = effect("chop");
    m.cabbageSound = effect("crunch");
    m.burgerReadySound = effect("ready");
    m.pattyReadySound = effect("ready");
    m.friesSound = effect("fries");
    // One field with three different clips; their order here is their index.
    m.starsSound = {effect("star"), effect("star_2"), effect("star_3")};
    m.menuBGSound = effect("music");
    m.gameBGSound = effect("music");
    m.endGameBGSound = effect("music");
}

}  // namespace

// Hands out the live list, not a copy. It grows when new clips are named, which can invalidate
// iterators and element references a caller has kept.
const std::vector<AudioClip>& clipsNamedSoFar() { return named(); }

SoundManager& buildSoundManager(platform::Engine& engine) {
    platform::SceneObject& holder = engine.createObject("SoundManager");
    // The main source, the music's, comes first: the manager takes the first source it finds.
    AudioSource& music = holder.addComponent<AudioSource>();
    music.music = true;
    music.loop = true;
    AudioSource& oneShots = holder.addComponent<AudioSource>();
    AudioSource& inGameLoop = holder.addComponent<AudioSource>();
    inGameLoop.loop = true;

    SoundManager& manager = holder.addComponent<SoundManager>();
    // The manager finds just the first source by itself, so the other two are handed over here.
    // The one-shot source is left without the loop setting that the other two get.
    manager.oneShotAudioSource = oneShots;
    manager.inGameLoopAudioSource = inGameLoop;
    manager.isMultipleSounds = true;  // the program opens on its menus
    setEffects(manager);
    for (const VoiceField& voice : kVoices) {
        // The row's field is read first, then applied to this manager, so the line fills whichever
        // member the row points to.
        manager.*voice.field = voiceFamily(voice.line);
        // Appends copies of both clips after those of the earlier rows; the field keeps its own
        // pair.
        manager.everyVoice.insert(manager.everyVoice.end(), (manager.*voice.field).begin(), (manager.*voice.field).end());
    }
    return manager;
}

}  // namespace tamborly::scenes
