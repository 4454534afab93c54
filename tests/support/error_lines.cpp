// error_lines.cpp - the guard: a log watcher that keeps the test's error lines, and a gtest
// listener that fails the test at its end for each line no declaration covers.
#include "support/error_lines.hpp"

#include "platform/log.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tamborly::testing {
namespace {

class ErrorLines : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> takeAll() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        if (message.level < spdlog::level::err) return;
        lines_.emplace_back(message.payload.data(), message.payload.size());
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
};

std::shared_ptr<ErrorLines>& errorLines() {
    static std::shared_ptr<ErrorLines> lines;
    return lines;
}

std::vector<std::string>& expectedParts() {
    static std::vector<std::string> parts;
    return parts;
}

class ErrorLineGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        expectedParts().clear();
        errorLines()->takeAll();
    }
    // Runs before the result is printed: a failure added here is the test's own.
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const std::string& line : errorLines()->takeAll()) {
            const auto& parts = expectedParts();
            const bool expected = std::any_of(parts.begin(), parts.end(), [&](const std::string& part) {
                return line.find(part) != std::string::npos;
            });
            if (!expected) ADD_FAILURE() << "unexpected error line: " << line;
        }
        expectedParts().clear();
    }
};

}  // namespace

void expectErrorLine(std::string part) { expectedParts().push_back(std::move(part)); }

void installErrorLineGuard() {
    errorLines() = std::make_shared<ErrorLines>();
    platform::log::addWatcher(errorLines());
    ::testing::UnitTest::GetInstance()->listeners().Append(new ErrorLineGuard);
}

}  // namespace tamborly::testing
