// CommandLine.cpp - flags through CLI11.
#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tamborly::app {

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    Options options;
    CLI::App cli{"Tamborly: a fast-food cooking game."};
    cli.set_version_flag("--version", std::string("tamborly ") + TAMBORLY_VERSION);
    cli.add_flag("--headless", options.headless, "no window and no sound; a virtual clock of 1/60 s frames");
    cli.add_option("--seconds", options.seconds, "run this many seconds of the clock, then exit in order")->check(CLI::NonNegativeNumber);
    cli.add_option("--store", options.store, "the progress file (':memory:' keeps nothing)");
    cli.add_flag("--reset-progress", options.resetProgress, "forget all stored progress, then start");
    cli.add_option("--dump-scene", options.dumpScene, "write every active object as JSON at exit");
    cli.add_option("--level", options.level, "start straight in this level")->check(CLI::Range(1, 50));
    cli.add_option("--screenshot", options.screenshot, "write the last frame as a 1280 x 720 PNG at exit");
    cli.add_option("--report", options.report, "write each level's figures as JSON at exit");
    cli.add_option("--seed", options.seed, "seed of the random draws (same seed, same headless run)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return {std::nullopt, cli.exit(e)};  // --help, --version
        std::cerr << "tamborly: " << e.what() << " (see --help)\n";
        return {std::nullopt, 2};
    }
    return {options, 0};
}

}  // namespace tamborly::app
