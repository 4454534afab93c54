// log.hpp - the engine's log: information, warning and error lines (spdlog underneath).
// Lines go to the console and, once a file is set, to that file too.
#pragma once

#include "platform/newest_alive.hpp"

#include <spdlog/spdlog.h>

#include <set>
#include <string>
#include <string_view>

namespace platform::log {

// Sends lines to the console (stderr) and optionally to a file. Safe to call again. Debug
// lines, written for the game's developers, are dropped unless `verbose`.
void setUp(const std::string& filePath = {}, bool verbose = false);

// Mutes console lines below warnings (tests and benchmarks keep their output readable).
void setQuiet(bool quiet);

// A sink that sees every line from now on, whatever logger setUp makes later (a test's
// capture of the lines a game writes).
void addWatcher(spdlog::sink_ptr watcher);
void removeWatcher(const spdlog::sink_ptr& watcher);

template <typename... Args>
void debug(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::debug(format, std::forward<Args>(args)...);
}
template <typename... Args>
void info(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::info(format, std::forward<Args>(args)...);
}
template <typename... Args>
void warning(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::warn(format, std::forward<Args>(args)...);
}
template <typename... Args>
void error(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::error(format, std::forward<Args>(args)...);
}

// Logs a data fault the first time `key` is seen and stays quiet afterwards, so a missing
// picture drawn every frame fills one line, not thousands.
void errorOnce(std::string_view key, std::string_view message);

// What errorOnce has seen. Each engine holds one, so a fault is logged once per run; errorOnce
// uses the newest one alive, whatever order the others go in. Outside any, errorOnce remembers
// for the whole process.
class OnceMemory {
public:
    OnceMemory() = default;
    OnceMemory(const OnceMemory&) = delete;
    OnceMemory& operator=(const OnceMemory&) = delete;

    // True the first time `key` is given to this memory.
    bool firstTime(std::string_view key);
    // The one errorOnce uses again, while its engine runs its destruction steps.
    void useAgain() { alive_.becomeNewest(); }
    static OnceMemory* inUse() { return NewestAlive<OnceMemory>::newest(); }

private:
    std::set<std::string, std::less<>> seen_;
    NewestAlive<OnceMemory> alive_{*this};
};

}  // namespace platform::log
