// Game.cpp - setting up a run and its frame loop.
#include "app/Game.hpp"
#include "app/GameWideState.hpp"

#include "app/SceneDump.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "platform/assets.hpp"
#include "platform/device_clock.hpp"
#include "platform/links.hpp"
#include "platform/log.hpp"
#include "platform/output_file.hpp"
#include "platform/catalogue.hpp"
#include "platform/settings_store.hpp"
#include "platform/system_language.hpp"
#include "state/Language.hpp"
#include "state/Kitchens.hpp"
#include "platform/ui/touch_router.hpp"
#include "scene/MenuPanels.hpp"
#include "scene/Scenes.hpp"
#include "state/KitchenSpeed.hpp"
#include "state/StoredKeys.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace tamborly::app {

namespace {

// How long the end of a run waits for a progress file another program holds (seconds).
constexpr double kExitWaitSeconds = 3.0;

#ifndef __EMSCRIPTEN__

// The window as the player last left it; none before the first time it was stored.
std::optional<platform::sdl::WindowPlacement> storedPlacement(const platform::SettingsStore& store) {
    if (store.getInt(keys::WindowWidth) <= 0 || store.getInt(keys::WindowHeight) <= 0) return std::nullopt;
    return platform::sdl::WindowPlacement{store.getInt(keys::WindowWidth), store.getInt(keys::WindowHeight), store.getInt(keys::WindowFullScreen) == 1};
}
#endif

}  // namespace

// Drives one run from setup to exit: run builds a Game, calls start once, calls frame until it
// returns false, then calls finish, and the destructor takes the engine down. start must succeed
// before frame or finish, since it creates the store, the scenes and either window_ or headless_,
// and frame chooses its branch by which of the two exists. A frame checks for the end first, lets
// the bot act, steps the engine, then updates the report and the capture. For the default store
// path, an empty variable counts as unset.
std::filesystem::path defaultStorePath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "tamborly" / "progress.db";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/tamborly/progress.db";
    return "tamborly-progress.db";
}

Game::Game(const Options& options) : options_(options) {
    if (!options_.replay.empty()) takeReplay();
    engine_ = std::make_unique<platform::Engine>(options_.seed);
    resetGameWideState();  // nothing of a game before this one, in this process, carries over
    if (options_.kitchen) kitchens::runKitchen = *options_.kitchen - 1;
    if (options_.monkey) monkey_ = std::make_unique<bot::Monkey>(options_.seed, *options_.monkey);
    if (!options.autoplay) return;
    bot_ = std::make_unique<bot::AutoPlayer>(options.seed, bot::paceNamed(options.botPace).value_or(bot::kQuickPace));
    bot_->buysUpgrades = options.botBuysUpgrades;
}

Game::~Game() {
    // The engine goes first because it was given the window as its renderer. Left to member order,
    // window_ would be destroyed before engine_.
    engine_.reset();  // an orderly quit: destruction steps run, the store commits
    window_.reset();
}

// Checked before the run, so that a long run does not end in a file that cannot be written.
// Each output names a file of its own: never the progress file (nor its log), nor another
// output's. Then each can be opened for writing.
bool Game::outputsCanBeWritten() const {
    const std::vector<std::pair<const char*, std::string>> outputs = {
        {"screenshot", options_.screenshot}, {"scene dump", options_.dumpScene}, {"report", options_.report}, {"recording", options_.record}};
    const std::string store = options_.store.empty() ? defaultStorePath().string() : options_.store;
    std::vector<std::pair<std::string, std::string>> taken;  // what names a file, and that file
    if (store != ":memory:") {
        for (const char* companion : {"", "-wal", "-shm", "-journal"}) taken.emplace_back("the progress file", store + companion);
    }
    bool writable = true;
    for (const auto& output : outputs) {
        const auto& [what, file] = output;  // the browser's compiler cannot capture a structured binding
        if (file.empty()) continue;
        const auto clash = std::find_if(taken.begin(), taken.end(), [&output](const auto& other) { return platform::output::sameFile(output.second, other.second); });
        if (clash != taken.end()) {
            platform::log::error("{} '{}' is {} '{}'; not written over", what, file, clash->first, clash->second);
            writable = false;
            continue;
        }
        taken.emplace_back(std::string("the ") + what, file);
        writable &= platform::output::canWrite(file, what);
    }
    return writable;
}

// A replay runs as the recorded run did: its seed and level, headless, from its stored progress.
void Game::takeReplay() {
    replay_ = Replay::load(options_.replay);
    if (!replay_) return;
    options_.seed = replay_->start().seed;
    options_.level = replay_->start().level;
    options_.headless = true;
    options_.store = ":memory:";
    options_.resetProgress = false;
}

// A monkey records even when not asked to, so that a fault it finds can be played again; the
// process's id in the name keeps two monkeys of one seed from sharing a recording.
bool Game::startRecording() {
    if (options_.record.empty() && monkey_) {
        const std::string name = "tamborly-monkey-" + std::to_string(options_.seed) + "-" + std::to_string(::getpid()) + ".replay";
        options_.record = (std::filesystem::temp_directory_path() / name).string();
        keepRecording_ = false;
    }
    if (options_.record.empty()) return true;
    const double clock = std::chrono::duration<double>(platform::DeviceClock::now().time_since_epoch()).count();
    recorder_ = Recorder::open(options_.record, {options_.seed, options_.level, clock, engine_->store().values()});
    return recorder_ != nullptr;
}

bool Game::start() {
    if (!options_.replay.empty() && !replay_) return false;
    if (!outputsCanBeWritten()) return false;
    if (options_.headless) {
        headless_ = std::make_unique<platform::headless::HeadlessRunner>(*engine_);
        using Clock = platform::DeviceClock;
        Clock::pin(replay_ ? Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::duration<double>(replay_->start().clock)))
                           : Clock::now());
        if (!std::getenv("TAMBORLY_LINK_OPENER")) platform::links::setOpener("");
    }
    const std::string storePath = options_.store.empty() ? defaultStorePath().string() : options_.store;
    engine_->setStore(std::make_unique<platform::SettingsStore>(storePath, keys::storeRules()));
    if (options_.resetProgress) {
        engine_->store().deleteAll();
        if (!engine_->store().saveWaiting(kExitWaitSeconds)) {
            platform::log::error("progress in '{}' could not be reset: the file cannot be written", storePath);
            return false;
        }
        platform::log::info("progress reset in '{}'", storePath);
    }
    if (!options_.headless && !openWindow()) return false;
    if (const auto speed = kitchenSpeed::named(options_.kitchenSpeed)) kitchenSpeed::store(engine_->store(), *speed);
    if (replay_) {
        for (const auto& [key, value] : replay_->start().store) {
            if (const int* number = std::get_if<int>(&value)) {
                engine_->store().setInt(key, *number);
            } else {
                engine_->store().setString(key, std::get<std::string>(value));
            }
        }
    }
    platform::text::useLanguage(startLanguage(engine_->store(), options_.language, platform::systemLanguages()));
    if (!startRecording()) return false;
    engine_->setInputRouter(std::make_unique<platform::ui::TouchRouter>());
    using Output = platform::audio::AudioDevice::Output;
    audio_ = std::make_unique<platform::audio::AudioDevice>(options_.headless ? Output::Silent : Output::Speakers);
    scenes::registerAll(*engine_, options_.level, options_.seed);
    engine_->loadScene(options_.level ? scenes::UIScene : scenes::SplashScene);  // --level skips the splash
    return true;
}

// The window opens as the player left it; on the web the page sizes the canvas.
bool Game::openWindow() {
#ifdef __EMSCRIPTEN__
    window_ = platform::sdl::SdlWindow::open("Tamborly");
#else
    window_ = platform::sdl::SdlWindow::open("Tamborly", storedPlacement(engine_->store()));
    if (window_) placementStored_ = window_->placement();
#endif
    if (!window_) return false;
    window_->scene().setShowTouchAreas(options_.showTouchAreas);
    engine_->setRenderer(window_.get());
    return true;
}

// A size or full screen changed by the player is kept for the next start.
void Game::rememberPlacement() {
#ifndef __EMSCRIPTEN__
    const platform::sdl::WindowPlacement now = window_->placement();
    if (now == placementStored_) return;
    placementStored_ = now;
    engine_->store().setInt(keys::WindowWidth, now.width);
    engine_->store().setInt(keys::WindowHeight, now.height);
    engine_->store().setInt(keys::WindowFullScreen, now.fullScreen ? 1 : 0);
#endif
}

// The tolerance absorbs rounding in the summed frame times: sixty steps of 1/60 s may land just
// under 1.0, and --seconds 1 would then run one frame too many. With --seconds 0 the run ends
// before its first frame.
bool Game::timeIsUp() const { return options_.seconds && engine_->time().unscaledTime + 1e-9 >= *options_.seconds; }

// --levels ends once the last level's results have credited it, or when the bot finds the next
// level still locked.
bool Game::levelsAreOver() const {
    if (!options_.levels) return false;
    if (bot_ && bot_->foundLocked()) return true;
    // The count rises when the results state is announced, so the results panel itself is also
    // awaited below.
    if (report_.levelsEnded() < options_.levels->count()) return false;
    const auto* results = engine_->findComponent<LevelCompletePanel>();
    return results && results->isActiveAndEnabled();
}

bool Game::inputIsOver() const { return (replay_ && replay_->over()) || (monkey_ && monkey_->done()) || broken_; }

void Game::letTheBotPlay() {
    if (monkey_) monkey_->play(*engine_);
    if (!bot_) return;
    if (options_.levels) bot_->wantedLevel = std::min(options_.levels->first + report_.levelsEnded(), options_.levels->last);
    bot_->play(*engine_);
}

void Game::record(float seconds) {
    if (recorder_) recorder_->frame(seconds, engine_->input().queued());
}

void Game::checkInvariants() {
    if (!monkey_ && !replay_) return;
    broken_ = invariants_.check(*engine_);
    if (!broken_) return;
    platform::log::error("{} (seed {}): at frame {} {}", monkey_ ? "monkey" : "replay", options_.seed, engine_->time().frameCount, *broken_);
    keepRecording_ = true;
}

bool Game::frame() {
    if (timeIsUp() || levelsAreOver() || inputIsOver() || engine_->quitRequested()) return false;
    letTheBotPlay();
    if (headless_) {
        const float seconds = replay_ ? replay_->feed(engine_->input()) : platform::headless::HeadlessRunner::kFrameSeconds;
        record(seconds);
        headless_->stepBy(seconds);
        report_.listen(*engine_);
        captureFrame();
        checkInvariants();
        return true;
    }
    if (!window_->pumpEvents(*engine_)) return false;
    rememberPlacement();
    const float seconds = window_->secondsSinceLastFrame();
    record(seconds);
    engine_->runFrame(seconds);
    report_.listen(*engine_);
    captureFrame();
    checkInvariants();
    if (!presentedFirstFrame_) {
        presentedFirstFrame_ = true;
        const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt_);
        platform::log::info("first frame presented {:.0f} ms after start", elapsed.count());
    }
    return true;
}

bool Game::saveFrame(const std::filesystem::path& file) {
    if (window_) return window_->saveScreenshot(*engine_, file);
    // Headless frames draw nothing; a frame is drawn in software only for its picture.
    if (!canvas_) canvas_ = platform::sdl::OffscreenCanvas::create();
    if (!canvas_) return false;
    canvas_->scene().setShowTouchAreas(options_.showTouchAreas);
    canvas_->render(*engine_);
    return canvas_->savePng(file);
}

// --frames: frame-00000.png, frame-00001.png, ... one each tenth of a second of the clock
// (unscaled), for a moving picture of a run. A folder that cannot be made ends the capture.
void Game::captureFrame() {
    constexpr double kFrameInterval = 0.1;  // seconds
    if (options_.frames.empty() || engine_->time().unscaledTime + 1e-9 < framesWritten_ * kFrameInterval) return;
    if (framesWritten_ == 0) {
        std::error_code error;
        std::filesystem::create_directories(options_.frames, error);
        if (error) {
            platform::log::error("no folder '{}' for the frames ({}); none are written", options_.frames, error.message());
            options_.frames.clear();
            return;
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "frame-%05d.png", framesWritten_++);
    if (saveFrame(std::filesystem::path(options_.frames) / name)) return;
    platform::log::error("frame {} not written into '{}'; the capture ends there", name, options_.frames);
    options_.frames.clear();
    framesLost_ = true;
}

bool Game::finish() {
    bool written = true;
    if (!options_.screenshot.empty()) written &= saveFrame(options_.screenshot);
    if (!options_.dumpScene.empty()) written &= writeSceneDump(*engine_, options_.dumpScene);
    if (!options_.report.empty()) written &= report_.write(*engine_, options_.report);
    written &= endRecordingAndReplay() && !framesLost_;
    return saveProgress() && written && !broken_;
}

// At exit what is pending is committed, waiting a little for a file another program holds; a
// run whose progress could not be saved does not end as a success.
bool Game::saveProgress() {
    platform::SettingsStore& store = engine_->store();
    if (store.checkpoint() || store.saveWaiting(kExitWaitSeconds)) return true;
    platform::log::error("progress of this run could not be saved to '{}'", store.path());
    return false;
}

// The recording's last line is the scene's hash; a replay must end in the same one.
bool Game::endRecordingAndReplay() {
    bool ended = true;
    if (recorder_) ended = recorder_->finish(*engine_);
    if (monkey_) {
        platform::log::info("monkey (seed {}): {} events over {} frames, {}", options_.seed, monkey_->eventsFed(), engine_->time().frameCount,
                            broken_ ? "replay saved as " + options_.record : std::string("every invariant held"));
        std::error_code ignored;
        if (!keepRecording_) std::filesystem::remove(options_.record, ignored);
    }
    if (!replay_) return ended;
    const std::string hash = sceneHash(*engine_);
    const std::string& expected = replay_->expectedHash();
    if (!expected.empty() && hash != expected) {
        platform::log::error("replay: {} of {} frames played; scene hash {} differs from the recorded {}", replay_->framesPlayed(), replay_->frames(), hash, expected);
        return false;
    }
    platform::log::info("replay: {} of {} frames played; scene hash {}{}", replay_->framesPlayed(), replay_->frames(), hash, expected.empty() ? " (the recorded run never ended)" : " as recorded");
    return ended;
}

int run(const Options& options) {
    platform::log::setUp({}, options.verbose);
    if (const auto installed = platform::assets::installedRoot()) platform::assets::setRoot(*installed);
    platform::log::debug("assets from '{}'", platform::assets::find("").string());
    Game game(options);
    if (!game.start()) return 1;
    while (game.frame()) {
    }
    return game.finish() ? 0 : 1;
}

}  // namespace tamborly::app
