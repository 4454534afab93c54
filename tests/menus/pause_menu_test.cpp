// The pause key and focus loss (only during play), the pause menu's four buttons with the
// time scale, the question before a level is left, and the options' volume sliders.
#include "kitchen/GamePlay.hpp"
#include "menus/OptionPanel.hpp"
#include "menus/PauseMenu.hpp"
#include "menus_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/widget.hpp"
#include "state/StoredKeys.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

using tamborly::GameState;
using tamborly::PauseMenu;

// Lookups run anew on each call, so pauseMenu() and question() give null once their popup is gone,
// and the tests take that as the sign of closing. Neither popup goes on the navigation stack:
// GamePlay stays on top while they show, so a test has to look for the objects themselves.
class PauseMenuTest : public tamborly::testing::MenusTest {
protected:
    // A level being played, as the grid starts it.
    void play(int level = 2) {
        // The level number is set before GamePlay is pushed, so it is in place when the level
        // screen starts. The two pushes leave SelectionScene under GamePlay, which is why going
        // home from a level has more than one screen to take off the stack.
        open();
        push(GameState::SelectionScene);
        manager().currentLevel = level;
        push(GameState::GamePlay);
        // gamestart is static and outlives a level, and the case tables leave it false or gameOver
        // true while the next case runs on the same fixture. Setting both by hand makes play()
        // give a running level whatever came before.
        tamborly::GamePlay::gamestart = true;
        manager().gameOver = false;
    }
    platform::SceneObject* pauseMenu() { return find("PauseMenu"); }
    platform::SceneObject* question() { return find("LeaveLevelPopup"); }
    // Looks for the label beneath the Timer object alone and follows the result unchecked, so a
    // level must be on screen when this is called.
    std::string timeLeft() { return find("Label", find("Timer"))->getComponent<platform::ui::Label>()->text; }
    void pressBack() {
        runner.pressBack();
        step(2);
    }
};

TEST_F(PauseMenuTest, TheBackKeyPausesOnlyDuringPlay) {
    struct Case {
        const char* situation;
        std::function<void()> setUp;
        bool pauses;
    };
    // The lambdas run in the loop, not here, so each situation is built just before its key press.
    // The last three rows start from a playable level and spoil one condition each: gameOver, the
    // screen on top, gamestart.
    const Case cases[] = {
        {"the main menu", [&] { open(); }, false},
        {"a level being played", [&] { play(); }, true},
        {"a level that has ended", [&] { play(); manager().gameOver = true; }, false},
        {"the results over a level", [&] { play(); push(GameState::LevelComplete); }, false},
        {"the gameplay flag off", [&] { play(); tamborly::GamePlay::gamestart = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        c.setUp();
        // Resuming leaves isPaused true. Without this reset the row after the played level would
        // fail: the ended level expects false and would still read the true set by the pause
        // before it.
        engine.setTimeScale(1);
        manager().isPaused = false;
        const GameState top = navigation().NavigationStackPeek();
        pressBack();
        EXPECT_EQ(pauseMenu() != nullptr, c.pauses);
        EXPECT_EQ(engine.time().timeScale, c.pauses ? 0 : 1);
        EXPECT_EQ(manager().isPaused, c.pauses);
        EXPECT_EQ(navigation().NavigationStackPeek(), top);
        if (pauseMenu()) tap("ResumeButton", pauseMenu());
    }
}

TEST_F(PauseMenuTest, TheKitchensPauseButtonPausesByTouchAndTheClockWaits) {
    play(1);
    const platform::SceneObject* button = find("PauseButton");
    ASSERT_NE(button, nullptr);
    const auto* look = button->getComponent<platform::ui::Widget>();
    // The smaller side decides: a button of 120 by 40 would fail, however wide it is.
    EXPECT_GE(std::min(look->width, look->height), 48) << "a thumb's target";
    runner.runFor(8);  // the level's timer runs
    tap("PauseButton");
    ASSERT_NE(pauseMenu(), nullptr) << "a tap pauses, no key needed";
    EXPECT_EQ(engine.time().timeScale, 0);
    const std::string shown = timeLeft();
    // The runner goes on for 5 seconds while the engine's time scale is 0, so an unchanged text
    // shows that the countdown follows the scaled time.
    runner.runFor(5);
    EXPECT_EQ(timeLeft(), shown) << "the time left waits";
    tap("ResumeButton", pauseMenu());
    EXPECT_EQ(engine.time().timeScale, 1);

    manager().gameOver = true;
    tap("PauseButton");
    EXPECT_EQ(pauseMenu(), nullptr) << "an ended level does not pause";
}

TEST_F(PauseMenuTest, ResumeRestartAndMainMenuRunTheClockAgain) {
    play(5);
    pressBack();
    tap("ResumeButton", pauseMenu());
    EXPECT_EQ(pauseMenu(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 1);
    // After a resume isPaused no longer tells whether the clock stands still; timeScale does.
    EXPECT_TRUE(manager().isPaused) << "left as the pause set it";

    // Kept for its address alone: the old panel may be gone after the restart, so the pointer is
    // compared and not followed. Another panel with currentLevel still 5 means a fresh start of
    // the same level.
    const auto* level = panel<tamborly::BasePanel>(GameState::GamePlay);
    pressBack();
    tap("RestartButton", pauseMenu());
    EXPECT_EQ(pauseMenu(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
    EXPECT_NE(panel<tamborly::BasePanel>(GameState::GamePlay), level) << "the level starts over";
    EXPECT_EQ(manager().currentLevel, 5);

    pressBack();
    tap("MainMenuButton", pauseMenu());
    tap("LeaveButton", question());
    EXPECT_EQ(pauseMenu(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 1);
    // The SelectionScene that play() put beneath the level has to go too, so the whole stack is
    // compared and not just its top.
    EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu});
}

// Both ways home, the pause menu's and the kitchen's own button, ask first; STAY goes back to
// where the player was, LEAVE to the main menu.
TEST_F(PauseMenuTest, HomeAsksBeforeTheLevelIsLeftAndStayGoesBackToWhereThePlayerWas) {
    struct Case {
        const char* from;
        std::function<void()> goHome;
        bool pauseMenuAfterStay;
        float timeScaleAfterStay;
    };
    // goHome runs twice in each case. From the pause menu, STAY leaves that menu open, and a
    // second back press would close it, so the key is pressed only when no menu shows. The last
    // two values follow from the route: back to the pause menu with time at 0, or straight back to
    // play with time at 1.
    const Case cases[] = {
        {"the pause menu", [&] { if (!pauseMenu()) pressBack(); tap("MainMenuButton", pauseMenu()); }, true, 0},
        {"the kitchen's home button", [&] { tap("MenuButton", find("Hud")); }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        play(3);
        runner.runFor(6);  // the level's timer runs
        const auto* level = panel<tamborly::BasePanel>(GameState::GamePlay);
        c.goHome();
        ASSERT_NE(question(), nullptr) << "the player is asked";
        EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay) << "nothing is left yet";
        EXPECT_EQ(engine.time().timeScale, 0) << "the level waits for the answer";
        const std::string shown = timeLeft();
        runner.runFor(4);
        EXPECT_EQ(timeLeft(), shown);
        tap("StayButton", question());
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(pauseMenu() != nullptr, c.pauseMenuAfterStay);
        EXPECT_EQ(engine.time().timeScale, c.timeScaleAfterStay);
        EXPECT_EQ(panel<tamborly::BasePanel>(GameState::GamePlay), level) << "the same level goes on";

        c.goHome();
        tap("LeaveButton", question());
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(pauseMenu(), nullptr);
        EXPECT_EQ(engine.time().timeScale, 1);
        EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu});
    }
}

// The back key (Escape) closes the popup in front as its close or cancel button would, and
// only that one; with none open it pauses a level, and on the results it does nothing.
TEST_F(PauseMenuTest, TheBackKeyClosesThePopupInFront) {
    // The member open shares its name with the fixture's open(); the lambdas in the table call the
    // fixture's, and c.open() in the loop runs the lambda.
    struct Case {
        const char* popup;
        std::function<void()> open;
        std::function<void()> expectClosed;
    };
    const Case cases[] = {
        {"the pause menu: the level resumes", [&] { play(); pressBack(); },
         [&] {
             EXPECT_EQ(pauseMenu(), nullptr);
             EXPECT_EQ(engine.time().timeScale, 1);
         }},
        {"the options over the pause menu", [&] { play(); pressBack(); tap("OptionButton", pauseMenu()); },
         [&] {
             EXPECT_EQ(find("OptionPanel"), nullptr);
             EXPECT_NE(pauseMenu(), nullptr) << "the pause menu under it stays";
             EXPECT_EQ(engine.time().timeScale, 0);
         }},
        {"the question before leaving: the player stays", [&] { play(); pressBack(); tap("MainMenuButton", pauseMenu()); },
         [&] {
             EXPECT_EQ(question(), nullptr);
             EXPECT_NE(pauseMenu(), nullptr);
             EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
         }},
        {"the upgrades over a level", [&] { play(); push(GameState::unlockKitchenItems); },
         [&] {
             // The press takes the upgrades off and GamePlay becomes the top again. If the same
             // press were then also read as the pause key, a pause menu would show here.
             EXPECT_EQ(navigation().NavigationStackPeek(), GameState::GamePlay);
             EXPECT_EQ(pauseMenu(), nullptr) << "one press, one answer";
         }},
        {"the store over the main menu", [&] { open(); push(GameState::Store); },
         [&] { EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu}); }},
        {"the options over the main menu", [&] { open(); tap("OptionsButton"); },
         [&] {
             EXPECT_EQ(find("OptionPanel"), nullptr);
             EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu});
         }},
        {"the question before quitting: the player stays", [&] { open(); tap("QuitButton"); },
         [&] {
             EXPECT_EQ(find("QuitPopup"), nullptr);
             EXPECT_FALSE(engine.quitRequested());
         }},
        {"the level grid", [&] { open(); push(GameState::SelectionScene); },
         [&] { EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        c.open();
        step(30);  // the popup has risen into place
        pressBack();
        step(30);
        c.expectClosed();
        // The options and the leave question both close onto the pause menu with time at 0, so it
        // is resumed before the next row builds its own scene.
        if (pauseMenu()) tap("ResumeButton", pauseMenu());
    }

    play();
    push(GameState::LevelComplete);
    step(30);
    pressBack();
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::LevelComplete) << "the results stay until a button is tapped";
}

TEST_F(PauseMenuTest, TheQuestionTakesThePauseMenusPlaceAndItsAnswersAreThumbSized) {
    play();
    pressBack();
    tap("MainMenuButton", pauseMenu());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(pauseMenu(), nullptr) << "one popup at a time";
    // GamePlay is still on top and gamestart still true, so by those two this counts as play,
    // where losing focus opens the pause menu. The open question has to hold that back.
    engine.broadcast("onFocusLost");
    step();
    EXPECT_EQ(pauseMenu(), nullptr) << "nor does the pause menu come back under it";
    for (const char* answer : {"LeaveButton", "StayButton"}) {
        const platform::SceneObject* button = find(answer, question());
        ASSERT_NE(button, nullptr) << answer;
        const auto* look = button->getComponent<platform::ui::Widget>();
        // The scale is part of the size on screen: a side of 60 at scale 0.8 gives 48 and just
        // passes.
        EXPECT_GE(std::min(look->width, look->height) * button->localScale.x, 48) << answer;
    }
}

TEST_F(PauseMenuTest, OptionsKeepTheLevelFrozenAndTheirSlidersSetAndStoreTheVolumes) {
    // Volumes are stored as whole percent and shown by the sliders as 0 to 1, so 40 here is 0.4 on
    // the thumb. It is written before play() so that the value is there before any screen opens.
    store().setInt(tamborly::keys::SoundVolume, 40);  // from an earlier run
    play();
    pressBack();
    tap("OptionButton", pauseMenu());
    platform::SceneObject* options = find("OptionPanel");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(engine.time().timeScale, 0);
    const auto thumbs = [&] {
        return std::pair{find("MUSICSlider", options)->getComponent<platform::ui::Slider>()->value(),
                         find("SOUNDSlider", options)->getComponent<platform::ui::Slider>()->value()};
    };
    EXPECT_EQ(thumbs(), (std::pair{1.0f, 0.4f})) << "the popup opens on the stored volumes";

    // Drag from each track's middle along its 380 px: the left end is 0, the right end 1.
    const tamborly::SoundManager& sound = *tamborly::SoundManager::Instance();
    struct Case {
        const char* slider;
        float toX;
        float music, sound;
        int storedMusic, storedSound;
    };
    // toX counts from the track's middle, which is 190 px from its left end: -95 gives (190 - 95)
    // / 380 = 0.25, 190 gives 1, and -400 runs past the left end and is held at 0. The rows build
    // on each other, so music stays at 0.25 while the sound slider moves.
    const Case cases[] = {{"MUSICSlider", -95, 0.25f, 0.4f, 25, 40}, {"SOUNDSlider", 190, 0.25f, 1, 25, 100}, {"SOUNDSlider", -400, 0.25f, 0, 25, 0}};
    for (const Case& c : cases) {
        const platform::SceneObject* track = find(c.slider, options);
        const platform::Vec3 at = platform::ui::worldToCanvas(track->worldPosition());
        runner.drag(at.x, at.y, at.x + c.toX, at.y);
        step();
        // Both volumes are checked after each drag, in the sound manager and in the store, so a
        // slider that also moved the other volume, or changed the sound without storing it, would
        // be caught.
        EXPECT_FLOAT_EQ(sound.musicVolume(), c.music) << c.slider;
        EXPECT_FLOAT_EQ(sound.soundVolume(), c.sound) << c.slider;
        EXPECT_EQ(store().getInt(tamborly::keys::MusicVolume), c.storedMusic) << c.slider;
        EXPECT_EQ(store().getInt(tamborly::keys::SoundVolume), c.storedSound) << c.slider;
    }
    tap("OkButton", options);
    EXPECT_EQ(find("OptionPanel"), nullptr);
    EXPECT_NE(pauseMenu(), nullptr) << "back to the pause menu";
    EXPECT_EQ(engine.time().timeScale, 0);
    tap("OptionButton", pauseMenu());
    EXPECT_EQ(thumbs(), (std::pair{0.25f, 0.0f})) << "opened again, it shows what was set";
}

TEST_F(PauseMenuTest, LosingFocusPausesDuringPlayAndCommitsTheStoreAlways) {
    // The process id keeps test runs going on at the same time off each other's file. Ids are
    // reused, so a file left by a run that broke off is removed before the store opens it.
    const auto file = std::filesystem::temp_directory_path() / ("tamborly-focus-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    engine.setStore(std::make_unique<platform::SettingsStore>(file.string()));
    // Reads through a second SettingsStore on the same file, so the answer is what has reached the
    // file and not what the engine's own store holds.
    auto committed = [&](const char* key) { return platform::SettingsStore(file.string()).getInt(key); };

    open();
    store().setInt("FocusProbe", 1);
    engine.broadcast("onFocusLost");
    step();
    EXPECT_EQ(pauseMenu(), nullptr) << "the main menu does not pause";
    EXPECT_EQ(committed("FocusProbe"), 1);

    play();
    // A new value, since the 1 committed from the main menu is already in the file and would pass
    // for a second commit.
    store().setInt("FocusProbe", 2);
    engine.broadcast("onFocusLost");
    step();
    EXPECT_NE(pauseMenu(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_EQ(committed("FocusProbe"), 2);
    std::filesystem::remove(file);
}

}  // namespace
