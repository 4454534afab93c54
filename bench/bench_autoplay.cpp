// Benchmark of a whole level played by the autoplay bot, headless: the game's own frames, the
// bot's looks and gestures, to the level's results. Reports game seconds per wall second
// (aim: over 8000).
#include "app/Game.hpp"
#include "navigation/GameNavigationController.hpp"
#include "platform/log.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_LevelAutoplay(benchmark::State& state) {
    platform::log::setUp();
    platform::log::setQuiet(true);
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        tamborly::app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.level = 1;
        options.store = ":memory:";
        options.seed = 7;
        options.seconds = 600;  // a level that never ends still stops
        const auto started = std::chrono::steady_clock::now();
        tamborly::app::Game game(options);
        if (!game.start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        const auto ended = [] {
            const auto* navigation = tamborly::GameNavigationController::Instance();
            return navigation && navigation->NavigationStackPeek() == tamborly::GameState::LevelComplete;
        };
        while (!ended() && game.frame()) {
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        gameSeconds += game.engine().time().time;
        if (!ended()) state.SkipWithError("level 1 did not end");
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
}

}  // namespace

BENCHMARK(BM_LevelAutoplay)->Unit(benchmark::kMillisecond);
