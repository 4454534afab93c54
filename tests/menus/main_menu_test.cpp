// The splash, the main menu's start-up and buttons, and the in-game button strip.
#include "kitchen/GamePlay.hpp"
#include "menus/BaseButtonsMenu.hpp"
#include "menus/MainMenuPanel.hpp"
#include "menus/SelectionScreen.hpp"
#include "held_store.hpp"
#include "menus_fixture.hpp"
#include "platform/links.hpp"
#include "scene/AdsScene.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/settings_store.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/tween.hpp"
#include "state/StoredKeys.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using tamborly::GameState;
using tamborly::MainMenuPanel;

// Runs the real main menu, and the splash before it, on a headless engine by taps and simulated
// time. Most tests call open() to load the menu scene, tap objects by name at the place they are
// drawn, then read the outcome from the navigation stack, the settings store, the audio sources or
// the widgets. The splash and ad tests register and load scenes of their own instead. Stored
// settings are mostly written before the scene loads, because start-up behaviour is what is being
// checked.
class MainMenuTest : public tamborly::testing::MenusTest {
protected:
    // Looked up again on each call, so no test keeps a pointer to a panel that navigation has
    // since replaced. The result is dereferenced unchecked: open the scene first.
    MainMenuPanel& mainMenu() { return *panel<MainMenuPanel>(GameState::MainMenu); }
};

TEST_F(MainMenuTest, TheSplashLoadsTheMainSceneTwoSecondsAfterItStarts) {
    tamborly::scenes::registerSplash(engine);
    // The splash asks for its successor by this name, so the test's menu scene is registered under
    // it.
    engine.registerScene("UIScene", tamborly::testing::buildMenuScene);
    engine.loadScene(tamborly::scenes::SplashScene);
    step();
    ASSERT_EQ(engine.sceneName(), "Splash");
    // The two waits bracket the two seconds: at 1.95 s the splash must still be there, and 0.1 s
    // later, at 2.05 s, it must have handed over.
    runner.runFor(1.95);
    EXPECT_EQ(engine.sceneName(), "Splash");
    EXPECT_NE(find("Logo"), nullptr);
    runner.runFor(0.1);
    step();
    EXPECT_EQ(engine.sceneName(), "UIScene");
    EXPECT_EQ(find("Splash"), nullptr);
    EXPECT_NE(panel<MainMenuPanel>(GameState::MainMenu), nullptr);
}

// The splash sounds before the sound manager is made: it still hears the stored settings.
TEST_F(MainMenuTest, TheSplashsSoundsTakeTheStoredVolumeAndMute) {
    struct Case {
        const char* store;
        std::vector<std::pair<const char*, int>> stored;
        // Linear volume from 0 to 1, against stored percentages: 40 gives 0.4. The second row's
        // music volume of 0 shows that the splash follows the sound setting alone, and the third
        // that mute wins over a stored 40.
        float heardAt;
    };
    const Case cases[] = {
        {"a first run", {}, 1},
        {"sound at 40 %", {{tamborly::keys::SoundVolume, 40}, {tamborly::keys::MusicVolume, 0}}, 0.4f},
        {"muted from the main menu", {{tamborly::keys::SoundVolume, 40}, {tamborly::keys::Muted, 1}}, 0},
    };
    tamborly::scenes::registerSplash(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // A new in-memory store for each row, put in before the splash loads; otherwise the 40 %
        // of one row would still be there in the next.
        engine.setStore(std::make_unique<platform::SettingsStore>(":memory:"));
        for (const auto& [key, value] : c.stored) store().setInt(key, value);
        engine.loadScene(tamborly::scenes::SplashScene);
        step();
        runner.runFor(0.3);  // the backdrop has faded in: the slide-in sound plays
        const auto* source = find("Splash")->getComponent<platform::audio::AudioSource>();
        ASSERT_FALSE(source->oneShotsPlaying().empty());
        EXPECT_FLOAT_EQ(source->audibleVolume(), c.heardAt);
    }
}

TEST_F(MainMenuTest, StartUpTurnsThePauseKeyOffAndStartsTheMenuMusic) {
    // Set to true first, so that the false below can only come from the menu's start-up.
    tamborly::GamePlay::gamestart = true;
    open();
    EXPECT_FALSE(tamborly::GamePlay::gamestart);
    EXPECT_FALSE(mainMenu().restoreButton->activeSelf());
    const auto* music = tamborly::SoundManager::Instance()->object().getComponent<platform::audio::AudioSource>();
    EXPECT_EQ(music->clip(), tamborly::SoundManager::Instance()->menuBGSound);
    // Still pending after the first frames and no longer pending 1.1 s later, so the delayed call
    // falls in between and does not go on repeating.
    EXPECT_TRUE(mainMenu().isInvoking("hoverInSound"));
    runner.runFor(1.1);
    EXPECT_FALSE(mainMenu().isInvoking("hoverInSound"));
}

TEST_F(MainMenuTest, TheMenuStartsTheAdServiceAndLeavingTheResultsAsksForAnInterstitial) {
    // The ad objects and the menu are built into one scene, so the service is there for the menu
    // to start.
    engine.registerScene("WithAds", [](platform::Engine& e) {
        tamborly::scenes::buildAds(e, 7);
        tamborly::testing::buildMenuScene(e);
    });
    store().setInt(tamborly::keys::SessionsPlayed, 1);  // a returning player: no first session's free level ends
    engine.loadScene("WithAds");
    step(2);
    auto* ads = engine.findComponent<tamborly::LocalAdService>();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->initialised());
    push(GameState::SelectionScene);
    push(GameState::GamePlay);
    ASSERT_EQ(ads->fullScreenCard(), nullptr);
    manager().levelWin = true;
    push(GameState::LevelComplete);
    EXPECT_EQ(ads->fullScreenCard(), nullptr) << "the results are seen first";
    // The level grid has a NextButton as well, so the search is limited to the results panel.
    tap("NextButton", &panel<tamborly::BasePanel>(GameState::LevelComplete)->object());
    EXPECT_NE(ads->fullScreenCard(), nullptr);
}

TEST_F(MainMenuTest, ButtonsPushTheirScreens) {
    struct Case {
        const char* button;
        GameState pushed;
    };
    for (const Case& c : {Case{"PlayButton", GameState::SelectionScene}, Case{"DailyBonusButton", GameState::dailyBonus},
                          Case{"StoreButton", GameState::Store}, Case{"FeedbackButton", GameState::RateUs}}) {
        SCOPED_TRACE(c.button);
        // The first round loads the scene and later rounds pop back to the main menu, so each
        // stack compared below holds just the menu and the one screen pushed.
        open();
        tap(c.button, &mainMenu().object());
        EXPECT_EQ(navigation().navigationStack, (std::vector<GameState>{GameState::MainMenu, c.pushed}));
    }
}

// The options are reached from the menu too, and the desktop's quit asks first.
TEST_F(MainMenuTest, OptionsOpenFromTheMenuAndQuitAsksBeforeItEndsTheGame) {
    open();
    tap("OptionsButton", &mainMenu().object());
    const platform::SceneObject* options = find("OptionPanel", &mainMenu().object());
    ASSERT_NE(options, nullptr) << "the options did not open";
    // The runner takes canvas coordinates, so the slider's world position is converted before the
    // drag.
    const platform::Vec3 music = platform::ui::worldToCanvas(find("MUSICSlider", options)->worldPosition());
    runner.drag(music.x, music.y, music.x - 190, music.y);  // to the track's left end
    step(2);
    EXPECT_EQ(store().getInt(tamborly::keys::MusicVolume), 0) << "the menu's options slider sets the music";
    tap("OkButton", options);
    EXPECT_EQ(find("OptionPanel", &mainMenu().object()), nullptr);

    ASSERT_TRUE(platform::Engine::canQuit());
    tap("QuitButton", &mainMenu().object());
    ASSERT_NE(find("QuitPopup", &mainMenu().object()), nullptr) << "quit asks first";
    EXPECT_FALSE(engine.quitRequested());
    // Both answers are tried: staying closes the popup and requests nothing, and only the confirm
    // button after a second quit tap sets the request.
    tap("StayButton", &mainMenu().object());
    EXPECT_EQ(find("QuitPopup", &mainMenu().object()), nullptr);
    EXPECT_FALSE(engine.quitRequested());
    tap("QuitButton", &mainMenu().object());
    tap("QuitConfirmButton", &mainMenu().object());
    EXPECT_TRUE(engine.quitRequested());
}

// The quit question says the progress is saved only when the file holds it: a change another
// program keeps from the file is said not saved yet, and saved once it is in.
TEST_F(MainMenuTest, TheQuitQuestionSaysWhetherTheProgressIsSaved) {
    tamborly::testing::HeldStore file(engine);
    open();
    // Reads the label at the moment of the call, so each check sees the text of the latest quit
    // question.
    const auto message = [&] { return mainMenu().quitMessage->text; };
    store().setInt(tamborly::keys::MusicVolume, 3);
    tap("QuitButton", &mainMenu().object());
    EXPECT_EQ(message(), "Your progress is saved.");
    EXPECT_EQ(file.inFile(tamborly::keys::MusicVolume), 3);
    tap("StayButton", &mainMenu().object());

    file.hold();
    // A value other than the 3 already in the file, so the last check can tell the held change
    // from the old one.
    store().setInt(tamborly::keys::MusicVolume, 4);
    tap("QuitButton", &mainMenu().object());
    EXPECT_EQ(message(), "Your progress is not saved yet; trying again");
    tap("StayButton", &mainMenu().object());
    file.release();
    // Nothing is set again after the release: the 4 found in the file is the change made while it
    // was held.
    tap("QuitButton", &mainMenu().object());
    EXPECT_EQ(message(), "Your progress is saved.");
    EXPECT_EQ(file.inFile(tamborly::keys::MusicVolume), 4);
}

TEST_F(MainMenuTest, TheMenuShowsTheBalanceAndTheLevelPlayLeadsOnTo) {
    struct Case {
        const char* what;
        int unlocked;  // levels 1 to this stored as unlocked
        int chosen;    // the level chosen earlier in this run, 0 for none
        int level;     // shown, and started by play then the grid's next button
    };
    // The rows share one store and unlocks only add up, so a row with fewer open levels must not
    // follow one with more. With four levels open and none chosen the label reads LEVEL 4; with
    // level 2 chosen, the choice wins over the highest open level.
    const Case cases[] = {{"a first run", 1, 0, 1}, {"four levels open", 4, 0, 4}, {"level 2 chosen in this run", 4, 2, 2}};
    store().setString("TotalPlayerCoins", "1234");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lock keys count from 0: four open levels are keys 0 to 3.
        for (int i = 0; i < c.unlocked; ++i) store().setInt(tamborly::keys::LevelLockStatus(i), 1);
        // There is no manager before the first open(). In later rounds this replaces the level the
        // previous round started, which would otherwise count as chosen.
        if (tamborly::GameManager::Instance()) manager().currentLevel = c.chosen;
        open();
        EXPECT_EQ(mainMenu().levelLabel->text, "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(mainMenu().totalEarnedLabel->text, "1234");
        tap("PlayButton", &mainMenu().object());
        tap("NextButton", &panel<tamborly::SelectionScreen>(GameState::SelectionScene)->object());
        EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
        EXPECT_EQ(manager().currentLevel, c.level);
    }
}

TEST_F(MainMenuTest, TheSoundToggleMutesEverythingIsStoredAndEveryMenuShowsTheTrueState) {
    store().setInt(tamborly::keys::Muted, 1);  // muted in an earlier run
    open();
    const tamborly::SoundManager& sound = *tamborly::SoundManager::Instance();
    const auto* music = sound.object().getComponent<platform::audio::AudioSource>();
    EXPECT_FALSE(sound.isSound);
    EXPECT_EQ(pictureOf(mainMenu().musicOn.get()), "button_mute") << "the first menu shows the stored state";

    struct Step {
        const char* after;
        bool tapToggle;
        // The expected state after the step: a tap flips it, a trip to the grid and back leaves it
        // as it was.
        bool heard;
    };
    const Step steps[] = {{"a tap", true, true}, {"the grid and back", false, true}, {"a second tap", true, false}, {"the grid and back again", false, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.after);
        if (s.tapToggle) {
            tap("SoundButton", &mainMenu().object());
        } else {
            push(GameState::SelectionScene);
            navigation().PopMenu();
            step(2);
        }
        EXPECT_EQ(sound.isSound, s.heard);
        EXPECT_EQ(music->audibleVolume(), s.heard ? 1 : 0) << "the music";
        EXPECT_EQ(sound.oneShotAudioSource->audibleVolume(), s.heard ? 1 : 0) << "effects and voices";
        // The stored flag is the reverse of isSound: 1 means muted.
        EXPECT_EQ(store().getInt(tamborly::keys::Muted), s.heard ? 0 : 1);
        EXPECT_EQ(pictureOf(mainMenu().musicOn.get()), s.heard ? "button_sound" : "button_mute");
    }
}

TEST_F(MainMenuTest, MoreGamesIsHiddenUntilAvailableAndThenOpensItsPage) {
    platform::links::setOpener("");
    open();
    platform::SceneObject& button = *mainMenu().moreGamesButton;
    step(3);
    EXPECT_FALSE(button.activeInHierarchy()) << "nothing to open: no button to tap";
    EXPECT_FALSE(mainMenu().isAlreadyIn);
    manager().moreGamesAvailable = true;
    // One frame is enough: the menu picks up the changed flag by itself, without being reopened.
    step();
    EXPECT_TRUE(mainMenu().isAlreadyIn);
    EXPECT_TRUE(button.activeInHierarchy());
    EXPECT_TRUE(button.getComponent<platform::ui::ScaleTween>()->enabled());
    tap(button);
    EXPECT_TRUE(log.contains("link not opened (no opener): " + mainMenu().moreGamesPage));
    // The page lies outside the game's own screens, so navigation stays on the main menu.
    EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu});
}

TEST_F(MainMenuTest, TheStripSlidesOnceAtATimeAndSwitchesTheSoundFlag) {
    open();
    // The strip is hung under the camera in the menu scene, so it can be tapped without starting a
    // level.
    platform::SceneObject& holder = engine.createObject("Holder", find("Camera"));
    platform::SceneObject& strip = tamborly::scenes::addButtonStrip(holder, {}, {});
    step();
    auto& menu = *strip.getComponent<tamborly::BaseButtonsMenu>();
    // The sound button's height stands for the slide: 0 when folded, -288 when fully out.
    auto slid = [&] { return menu.SoundButton->localPosition.y; };

    tap(*menu.MenuButton);
    EXPECT_TRUE(menu.isMenuExpanded);
    // isEnable is false while the strip moves, which is why the next tap must not fold it again.
    EXPECT_FALSE(menu.isEnable);
    tap(*menu.MenuButton);  // before the slide ends: ignored
    EXPECT_TRUE(menu.isMenuExpanded);
    runner.runFor(0.4);
    EXPECT_TRUE(menu.isEnable);
    EXPECT_FLOAT_EQ(slid(), -288);

    tap(*menu.SoundButton);
    EXPECT_TRUE(manager().isSoundPaused);
    EXPECT_EQ(pictureOf(menu.SoundButton.get()), "button_mute");
    tap(*menu.SoundButton);
    EXPECT_FALSE(manager().isSoundPaused);
    EXPECT_EQ(pictureOf(menu.SoundButton.get()), "button_sound");

    // With the slide over, the same button is accepted again and takes the strip back to 0.
    tap(*menu.MenuButton);
    runner.runFor(0.4);
    EXPECT_FALSE(menu.isMenuExpanded);
    EXPECT_FLOAT_EQ(slid(), 0);
}

}  // namespace
