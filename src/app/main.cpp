// main.cpp - the program: flags, then one run of the game.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"

int main(int argc, char** argv) {
    const auto parsed = tamborly::app::parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return tamborly::app::run(*parsed.options);
}
