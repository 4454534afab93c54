// Game.hpp - one run of the game: the engine, its store and scenes, and the frame loop in a
// window or headless. The loop is a function called once per frame, never a blocking loop
// inside the engine, so a browser build can drive it too.
#pragma once

#include "app/CommandLine.hpp"
#include "app/Invariants.hpp"
#include "app/Recording.hpp"
#include "app/RunReport.hpp"
#include "bot/AutoPlayer.hpp"
#include "bot/Monkey.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/engine.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/sdl/sdl_window.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace tamborly::app {

// Where progress lives by default: $XDG_DATA_HOME/tamborly, else ~/.local/share/tamborly.
std::filesystem::path defaultStorePath();

class Game {
public:
    explicit Game(const Options& options);
    ~Game();

    // Opens the window (unless headless); false when the program cannot run at all (a window
    // that cannot open, an output that cannot be written).
    bool start();
    // One frame; false once the run is over (window closed, time up, quit asked).
    bool frame();
    // Exits in order: writes what was asked for and saves the store; false when an output
    // could not be written (logged).
    bool finish();

    platform::Engine& engine() { return *engine_; }

private:
    bool openWindow();
    void rememberPlacement();
    bool timeIsUp() const;
    bool levelsAreOver() const;
    bool inputIsOver() const;
    void letTheBotPlay();
    void takeReplay();
    bool startRecording();
    void record(float seconds);
    void checkInvariants();
    bool endRecordingAndReplay();
    bool saveProgress();
    bool outputsCanBeWritten() const;
    void captureFrame();
    bool saveFrame(const std::filesystem::path& file);

    Options options_;
    std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
    bool presentedFirstFrame_ = false;
    RunReport report_;
    std::unique_ptr<bot::AutoPlayer> bot_;  // --autoplay
    std::unique_ptr<bot::Monkey> monkey_;   // --monkey
    std::optional<Replay> replay_;          // --replay
    std::unique_ptr<Recorder> recorder_;    // --record, and every monkey run
    bool keepRecording_ = true;             // a monkey's own recording goes unless it found a fault
    Invariants invariants_;                 // checked each frame of a monkey run or a replay
    std::optional<std::string> broken_;     // the first invariant broken
    std::unique_ptr<platform::audio::AudioDevice> audio_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::sdl::SdlWindow> window_;      // windowed runs
    platform::sdl::WindowPlacement placementStored_;        // the window's, as last stored
    std::unique_ptr<platform::headless::HeadlessRunner> headless_;  // headless runs
    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas_;  // headless pictures, made on first use
    int framesWritten_ = 0;                                   // --frames
    bool framesLost_ = false;                                 // a frame could not be written
};

// The whole program: start, frames until done, finish. Returns the exit status.
int run(const Options& options);

}  // namespace tamborly::app
