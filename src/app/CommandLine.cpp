// CommandLine.cpp - flags through CLI11.
#include "app/CommandLine.hpp"

#include "bot/Pace.hpp"
#include "state/KitchenSpeed.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>

namespace tamborly::app {

namespace {

// "A-B" with 1 <= A <= B <= 50, or a single level "N".
std::optional<Options::LevelRange> parseLevelRange(const std::string& text) {
    // The length limit comes before std::stoi so that it can neither throw nor overflow: "7" and
    // "07" pass, while "", "+7" and "100" give nullopt.
    const auto number = [](const std::string& part) -> std::optional<int> {
        if (part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoi(part);
    };
    const auto dash = text.find('-');
    // With no dash, substr(0, npos) is the whole text and last copies first, so "7" means 7 to 7.
    // The split is at the first dash: "3-" leaves an empty second part and "1-2-3" leaves "2-3",
    // and number refuses both.
    const auto first = number(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : number(text.substr(dash + 1));
    // The two presence tests must come first, since the others dereference. Testing only the low
    // end of first and the high end of last is enough, because first <= last carries both bounds
    // over to the other number.
    if (!first || !last || *first < 1 || *last > 50 || *first > *last) return std::nullopt;
    return Options::LevelRange{*first, *last};
}

constexpr double kLongestRun = 1e6;  // seconds of the clock: over eleven days

// A plain number of seconds within reach: no NaN, no infinity, nothing that would run for ages.
std::string checkSeconds(const std::string& text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // std::from_chars stops at the first character it cannot use and still reports success, so
    // "5s" is caught only by end falling short of the text's end.
    const bool whole = !text.empty() && error == std::errc{} && end == text.data() + text.size();
    // std::from_chars also reads "inf" and "nan", hence isfinite. To CLI11 an empty string from a
    // check means the value is accepted; other text is the error message.
    if (whole && std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestRun) return {};
    return "expected seconds from 0 to 1000000";
}

// A language tag or locale name, letters and digits in parts joined by '-' or '_'.
std::string checkLanguageCode(const std::string& text) {
    // Only the shape is checked here, not whether the game has that language. The casts to
    // unsigned char matter because std::isalpha is undefined for negative char values.
    const bool wellFormed = !text.empty() && text.size() <= 35 && std::isalpha(static_cast<unsigned char>(text.front())) &&
                            std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
    return wellFormed ? std::string() : "expected a language code such as de or pt_BR";
}

// An empty path has to be refused because the string fields of Options use empty for "not given":
// --report "" would otherwise be ignored without a word.
std::string checkPath(const std::string& text) { return text.empty() ? "expected a path, not an empty text" : std::string(); }

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    Options options;
    CLI::App cli{"Tamborly: a fast-food cooking game."};
    cli.set_version_flag("--version", std::string("tamborly ") + TAMBORLY_VERSION);
    cli.add_flag("--headless", options.headless, "no window and no sound; a virtual clock of 1/60 s frames");
    cli.add_option("--seconds", options.seconds, "run this many seconds of the clock, then exit in order")->check(checkSeconds);
    cli.add_option("--store", options.store, "the progress file (':memory:' keeps nothing)")->check(checkPath);
    cli.add_flag("--reset-progress", options.resetProgress, "forget all stored progress, then start");
    cli.add_option("--dump-scene", options.dumpScene, "write every active object as JSON at exit")->check(checkPath);
    // The pointer is kept so that later options can name this one in excludes; CLI::Range takes in
    // both its ends.
    auto* level = cli.add_option("--level", options.level, "start straight in this level")->check(CLI::Range(1, 50));
    // The range is taken as text, since CLI11 cannot fill a LevelRange by itself, and is converted
    // after parsing.
    std::string levels;
    cli.add_option("--levels", levels, "play levels A to B in turn through the menus, then exit (A-B)")
        ->check([](const std::string& text) { return parseLevelRange(text) ? std::string() : "expected A-B with 1 <= A <= B <= 50"; })
        ->excludes(level);
    auto* autoplay = cli.add_flag("--autoplay", options.autoplay, "the bot plays, through touches only");
    cli.add_option("--bot-pace", options.botPace, "the bot's pace: quick (0.15-0.35 s between gestures), person (1.0-1.6 s), slow (1.6-2.4 s) or casual (about 1.3 s, looks away, slips)")
        ->check([](const std::string& name) { return bot::paceNamed(name) ? std::string() : "expected quick, person, slow or casual"; })
        ->needs(autoplay);
    // The flag says no while the field says yes, so it lands in a local that is inverted once
    // parsing is done.
    bool noUpgrades = false;
    cli.add_flag("--bot-no-upgrades", noUpgrades, "the bot buys no kitchen upgrades and no kitchens")->needs(autoplay);
    // Kitchens count from 1 here and from 0 in the game: Game subtracts one, so --kitchen 1
    // becomes index 0.
    cli.add_option("--kitchen", options.kitchen, "play in kitchen N (1 the first, 5 the last), whatever the progress owns")
        ->check(CLI::Range(1, 5));
    cli.add_option("--kitchen-speed", options.kitchenSpeed, "the kitchen speed, stored as if chosen in the options: normal or relaxed (a slower game)")
        ->check([](const std::string& name) { return kitchenSpeed::named(name) ? std::string() : "expected normal or relaxed"; });
    cli.add_option("--screenshot", options.screenshot, "write the last frame as a 1280 x 720 PNG at exit")->check(checkPath);
    cli.add_option("--frames", options.frames, "write the frame as a PNG into this folder ten times a second of the clock")->check(checkPath);
    cli.add_flag("--show-touch-areas", options.showTouchAreas, "outline every touch area (padded to 88 x 88 canvas px) over the frame");
    cli.add_option("--report", options.report, "write each level's figures as JSON at exit")->check(checkPath);
    cli.add_option("--language", options.language, "show texts and speak in this language for the run (en, es, pt_BR, fr, de, id)")
        ->check(checkLanguageCode);
    cli.add_flag("--verbose", options.verbose, "also log the debug lines written for the game's developers");
    cli.add_option("--seed", options.seed, "seed of the random draws (same seed, same headless run)");
    cli.add_option("--record", options.record, "write the run's seed, frames and input to this file, to play again")->check(checkPath);
    // A recording brings its own seed, level and input, so the flags that would choose levels or
    // add touches are refused. Excluding by name looks the option up at once and throws if it is
    // absent, so --levels must be added before this, and --replay before --monkey.
    cli.add_option("--replay", options.replay, "play a recording again, headless, and check that it ends in the same scene")
        ->check(checkPath)
        ->excludes(autoplay)
        ->excludes(level)
        ->excludes("--levels");
    cli.add_option("--monkey", options.monkey, "feed this many random touches, keys and focus losses, checking the game after each frame")
        ->check(CLI::Range(1LL, 1000000000LL))
        ->excludes(autoplay)
        ->excludes("--replay");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return {std::nullopt, cli.exit(e)};  // --help, --version
        // Bad flags bypass cli.exit, which would print CLI11's own message and return its own code
        // instead of one line and 2.
        std::cerr << "tamborly: " << e.what() << " (see --help)\n";
        return {std::nullopt, 2};
    }
    // Empty can only mean that --levels was not given, as its check refuses an empty text. That
    // same check makes this second parse certain to succeed: "3-7" gives first 3, last 7.
    if (!levels.empty()) options.levels = parseLevelRange(levels);
    options.botBuysUpgrades = !noUpgrades;
    return {options, 0};
}

}  // namespace tamborly::app
