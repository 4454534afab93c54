// CommandLine.hpp - the program's flags. A flag exists once it works.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tamborly::app {

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // unscaled seconds to run, then exit in order
    std::string store;              // empty: the user's data folder
    bool resetProgress = false;
    std::string dumpScene;          // JSON of the active objects at exit
    std::string screenshot;         // PNG of the last frame at exit
    bool verbose = false;           // the developers' debug lines too
    std::string frames;             // folder for a PNG of the frame ten times a second
    bool showTouchAreas = false;    // every touch area outlined over the frame, for people checking touches
    std::string report;             // JSON of each level's figures at exit
    std::uint32_t seed = 0;
    std::optional<int> level;       // start straight in this level (1 to 50)
    bool autoplay = false;          // the bot plays, through touches
    std::string botPace = "quick";  // quick, person, slow or casual: the bot's think time, finger and slips
    bool botBuysUpgrades = true;    // and kitchens
    std::optional<int> kitchen;     // play in this kitchen (1 the first to 5), owned or not, stored choice untouched
    std::string kitchenSpeed;       // normal or relaxed: stored as the player's choice; empty: as stored
    struct LevelRange {
        int first = 1, last = 1;
        int count() const { return last - first + 1; }
    };
    std::optional<LevelRange> levels;  // play these in turn from the splash, then exit
    std::string record;              // the run's input, frame by frame, to play again
    std::string replay;              // a recording to play again, headless
    std::string language;            // the language of this run's texts and voices ("de"); empty: the player's
    std::optional<long long> monkey;  // random input events to feed, checking the game after each frame
};

struct ParsedCommandLine {
    std::optional<Options> options;  // empty: exit with exitCode (help, version, bad flags)
    int exitCode = 0;
};

// Prints help or the version to stdout, a bad flag as one line on stderr (exit code 2).
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace tamborly::app
