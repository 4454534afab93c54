// A second game in the same process plays as the first did: nothing a game leaves behind in
// static fields or single instances carries over once the game-wide state is reset.
#include "app/Game.hpp"
#include "platform/log.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A headless bot run of level 1 that writes its report to `report`.
tamborly::app::Options levelOne(const fs::path& report) {
    tamborly::app::Options options;
    options.headless = true;
    options.store = ":memory:";
    options.seed = 7;
    options.autoplay = true;
    options.levels = tamborly::app::Options::LevelRange{1, 1};
    options.report = report.string();
    return options;
}

// The report of `game` played from its start to the end of level 1.
std::string playToTheEnd(tamborly::app::Game& game, const fs::path& report) {
    if (!game.start()) return {};
    constexpr int kFrameLimit = 60 * 600;  // ten minutes of play: the level takes under two
    int frames = 0;
    while (game.frame()) {
        if (++frames == kFrameLimit) return "level 1 never ended";
    }
    game.finish();
    std::ifstream in(report);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string playLevelOne(const fs::path& report) {
    tamborly::app::Game game(levelOne(report));
    return playToTheEnd(game, report);
}

fs::path reportFile(const char* name) {
    return fs::temp_directory_path() / ("tamborly-" + std::string(name) + "-" + std::to_string(::getpid()) + ".json");
}

TEST(GameWideStateTest, ASecondGameInTheSameProcessPlaysAsTheFirst) {
    platform::log::setQuiet(true);
    const fs::path report = reportFile("second-game");
    const std::string first = playLevelOne(report);
    const std::string second = playLevelOne(report);
    fs::remove(report);
    ASSERT_TRUE(nlohmann::json::parse(first).at("levels").at(0).at("won").get<bool>()) << first;
    EXPECT_EQ(second, first) << "the second game differs: some game-wide state was not reset";
}

// A game replaced through its owner is made before the old one goes: the old one's end must
// leave the new game's single instances and flags alone.
TEST(GameWideStateTest, AGameThatReplacesARunningOnePlaysAsTheFirst) {
    platform::log::setQuiet(true);
    const fs::path report = reportFile("replacing-game");
    const std::string first = playLevelOne(report);
    auto game = std::make_unique<tamborly::app::Game>(levelOne(report));
    ASSERT_TRUE(game->start());
    for (int frame = 0; frame < 60 * 10 && game->frame(); ++frame) {
    }
    game = std::make_unique<tamborly::app::Game>(levelOne(report));
    const std::string replacing = playToTheEnd(*game, report);
    game.reset();
    fs::remove(report);
    EXPECT_EQ(replacing, first) << "the replacing game differs: the one it replaced changed its state as it went";
}

}  // namespace
