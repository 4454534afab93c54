// log.hpp - the engine's log: information, warning and error lines (spdlog underneath).
// Lines go to the console and, once a file is set, to that file too.
#pragma once

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

namespace platform::log {

// Sends lines to the console (stderr) and optionally to a file. Safe to call again.
void setUp(const std::string& filePath = {});

// Mutes console lines below warnings (tests and benchmarks keep their output readable).
void setQuiet(bool quiet);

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

}  // namespace platform::log
