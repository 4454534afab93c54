// log.cpp - console and file sinks for the engine's log.
#include "platform/log.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <utility>
#include <vector>

namespace platform::log {

namespace {
std::vector<spdlog::sink_ptr>& watchers() {
    static std::vector<spdlog::sink_ptr> all;  // outlives games: the process's own observers
    return all;
}
}  // namespace

void setUp(const std::string& filePath, bool verbose) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    if (!filePath.empty()) {
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, true));
    }
    sinks.insert(sinks.end(), watchers().begin(), watchers().end());
    auto logger = std::make_shared<spdlog::logger>("tamborly", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    spdlog::set_default_logger(logger);
}

void setQuiet(bool quiet) {
    // The console sink only: other sinks (a file, a test's capture) still get every line.
    auto& sinks = spdlog::default_logger()->sinks();
    if (!sinks.empty()) sinks.front()->set_level(quiet ? spdlog::level::warn : spdlog::level::info);
}

void addWatcher(spdlog::sink_ptr watcher) {
    spdlog::default_logger()->sinks().push_back(watcher);
    watchers().push_back(std::move(watcher));
}

void removeWatcher(const spdlog::sink_ptr& watcher) {
    std::erase(spdlog::default_logger()->sinks(), watcher);
    std::erase(watchers(), watcher);
}

namespace {
bool firstTimeInProcess(std::string_view key) {
    static std::set<std::string, std::less<>> seen;  // faults met outside every engine; outlives games: the process logs each once
    return seen.emplace(key).second;
}
}  // namespace

bool OnceMemory::firstTime(std::string_view key) { return seen_.emplace(key).second; }

void errorOnce(std::string_view key, std::string_view message) {
    OnceMemory* memory = OnceMemory::inUse();
    const bool first = memory ? memory->firstTime(key) : firstTimeInProcess(key);
    if (first) spdlog::error("{}", message);
}

}  // namespace platform::log
