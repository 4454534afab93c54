// The pause key and focus loss (only during play), the pause menu's four buttons with the
// time scale, and the options' volume sliders.
#include "kitchen/GamePlay.hpp"
#include "menus/OptionPanel.hpp"
#include "menus/PauseMenu.hpp"
#include "menus_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/widget.hpp"

#include <filesystem>

namespace {

using tamborly::GameState;
using tamborly::PauseMenu;

// Brings a level into play, then pauses it by key, button or loss of focus and follows each way
// out of the pause. A pause needs the level on top of the navigation stack, the gameplay flag on
// and the level not over. The pause menu lies outside that stack, so tests look it up by name and
// read the time scale to see whether the game runs.
class PauseMenuTest : public tamborly::testing::MenusTest {
protected:
    // A level being played, as the grid starts it.
    void play(int level = 2) {
        open();
        push(GameState::SelectionScene);
        manager().currentLevel = level;
        push(GameState::GamePlay);
        // Comes after open, because the main menu turns this flag off when it starts.
        tamborly::GamePlay::gamestart = true;
        // Clears what an earlier case may have left, so each call gives a level that can be
        // paused.
        manager().gameOver = false;
    }
    platform::SceneObject* pauseMenu() { return find("PauseMenu"); }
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
    // The cases share one engine and run in order. Each set-up first returns to the main menu, so
    // none starts on the screens of the one before.
    const Case cases[] = {
        {"the main menu", [&] { open(); }, false},
        {"a level being played", [&] { play(); }, true},
        {"a level that has ended", [&] { play(); manager().gameOver = true; }, false},
        {"the upgrades over a level", [&] { play(); push(GameState::unlockKitchenItems); }, false},
        {"the results over a level", [&] { play(); push(GameState::LevelComplete); }, false},
        {"the gameplay flag off", [&] { play(); tamborly::GamePlay::gamestart = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        c.setUp();
        // Done after the set-up, so that whatever it did to the clock or the flag does not count
        // as a pause. The flag needs it in any case, since resuming leaves it true.
        engine.setTimeScale(1);
        manager().isPaused = false;
        const GameState top = navigation().NavigationStackPeek();
        pressBack();
        EXPECT_EQ(pauseMenu() != nullptr, c.pauses);
        EXPECT_EQ(engine.time().timeScale, c.pauses ? 0 : 1);
        EXPECT_EQ(manager().isPaused, c.pauses);
        // Pausing must not push a state: the screen below stays on top of the stack.
        EXPECT_EQ(navigation().NavigationStackPeek(), top);
        // Closes the menu of a case that paused, so the next case does not find it still open.
        if (pauseMenu()) tap("ResumeButton", pauseMenu());
    }
}

TEST_F(PauseMenuTest, TheKitchensPauseButtonPausesByTouchAndTheClockWaits) {
    play(1);
    const platform::SceneObject* button = find("PauseButton");
    ASSERT_NE(button, nullptr);
    const auto* look = button->getComponent<platform::ui::Widget>();
    EXPECT_GE(std::min(look->width, look->height), 48) << "a thumb's target";
    // Lets the level run first, so the label compared below shows a clock already under way.
    runner.runFor(8);  // the level's timer runs
    tap("PauseButton");
    ASSERT_NE(pauseMenu(), nullptr) << "a tap pauses, no key needed";
    EXPECT_EQ(engine.time().timeScale, 0);
    // Copies the text, to be compared after five more seconds of frames at time scale 0.
    const std::string shown = find("Label", find("Timer"))->getComponent<platform::ui::Label>()->text;
    runner.runFor(5);
    EXPECT_EQ(find("Label", find("Timer"))->getComponent<platform::ui::Label>()->text, shown) << "the time left waits";
    tap("ResumeButton", pauseMenu());
    EXPECT_EQ(engine.time().timeScale, 1);

    // The same button must now do nothing, as the back key does once a level is over.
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
    EXPECT_TRUE(manager().isPaused) << "left as the pause set it";

    // Remembered only for comparison: restarting has to make another level panel while keeping
    // level 5 chosen.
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
    EXPECT_EQ(pauseMenu(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_EQ(navigation().navigationStack, std::vector<GameState>{GameState::MainMenu});
}

TEST_F(PauseMenuTest, OptionsKeepTheLevelFrozenAndTheirSlidersSetTheVolumes) {
    play();
    pressBack();
    tap("OptionButton", pauseMenu());
    platform::SceneObject* options = find("OptionPanel");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(engine.time().timeScale, 0);
    auto& panel = *options->getComponent<tamborly::OptionPanel>();
    // Both sources are dereferenced further down, so the test ends here if either was not linked.
    ASSERT_TRUE(panel.musicSource && panel.soundSource);
    // The music slider works on the audio source of the sound manager's own object, the sound
    // slider on its separate in-game loop source.
    EXPECT_EQ(panel.musicSource.get(), tamborly::SoundManager::Instance()->object().getComponent<platform::audio::AudioSource>());
    EXPECT_EQ(panel.soundSource.get(), tamborly::SoundManager::Instance()->inGameLoopAudioSource.get());

    // Drag each thumb along its 380 px track: the left end is 0, the right end 1.
    struct Case {
        const char* slider;
        float toX;
        float music, sound;
    };
    // Drags start at the middle of the track, 190 px from either end: -95 gives (190 - 95) / 380 =
    // 0.25 and +190 gives 1. A drag of -400 goes past the left end and stops at 0. The music stays
    // at 0.25 in the later cases, showing that the sliders are independent.
    for (const Case& c : {Case{"MUSICSlider", -95, 0.25f, 1}, Case{"SOUNDSlider", 190, 0.25f, 1}, Case{"SOUNDSlider", -400, 0.25f, 0}}) {
        const platform::SceneObject* track = find(c.slider, options);
        const platform::Vec3 at = platform::ui::worldToCanvas(track->worldPosition());
        runner.drag(at.x, at.y, at.x + c.toX, at.y);
        step();
        EXPECT_FLOAT_EQ(panel.musicSource->volume(), c.music) << c.slider;
        EXPECT_FLOAT_EQ(panel.soundSource->volume(), c.sound) << c.slider;
    }
    tap("OkButton", options);
    EXPECT_EQ(find("OptionPanel"), nullptr);
    EXPECT_NE(pauseMenu(), nullptr) << "back to the pause menu";
    // Closing the options returns to the pause, so the clock must still stand.
    EXPECT_EQ(engine.time().timeScale, 0);
}

TEST_F(PauseMenuTest, LosingFocusPausesDuringPlayAndCommitsTheStoreAlways) {
    // The process number keeps test runs going on at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("tamborly-focus-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    // Installed before the scene loads, so everything the game stores goes to this file.
    engine.setStore(std::make_unique<platform::SettingsStore>(file.string()));
    // Opens a second store on the same file, which sees only what has been written there and not
    // values still held by the engine's store.
    auto committed = [&](const char* key) { return platform::SettingsStore(file.string()).getInt(key); };

    open();
    store().setInt("FocusProbe", 1);
    engine.broadcast("onFocusLost");
    step();
    EXPECT_EQ(pauseMenu(), nullptr) << "the main menu does not pause";
    EXPECT_EQ(committed("FocusProbe"), 1);

    play();
    // A different value from before, so the earlier commit cannot satisfy the check.
    store().setInt("FocusProbe", 2);
    engine.broadcast("onFocusLost");
    step();
    EXPECT_NE(pauseMenu(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_EQ(committed("FocusProbe"), 2);
    std::filesystem::remove(file);
}

}  // namespace
