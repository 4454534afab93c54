// engine_fixture.hpp - the headless engine with its virtual clock, the touch router and a
// capture of log lines, for tests of every subsystem.
#pragma once

#include "platform/engine.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/log.hpp"
#include "platform/ui/touch_router.hpp"
#include "support/error_lines.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tamborly::testing {

// Log lines written while it lives, as plain text.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        sink_->set_pattern("%v");
        platform::log::addWatcher(sink_);
    }
    ~LogCapture() { platform::log::removeWatcher(sink_); }
    std::vector<std::string> lines() const { return sink_->last_formatted(); }
    bool contains(const std::string& text) const {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    std::size_t count(const std::string& text) const {
        const auto all = lines();
        return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : runner(engine) {
        platform::log::setQuiet(true);
        engine.setInputRouter(std::make_unique<platform::ui::TouchRouter>());
    }

    void step(int frames = 1) { runner.step(frames); }

    platform::Engine engine{7};
    platform::headless::HeadlessRunner runner;
    LogCapture log;
};

}  // namespace tamborly::testing
