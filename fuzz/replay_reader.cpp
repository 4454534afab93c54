// replay_reader.cpp - fuzz target: any bytes as a recording, read as --replay reads one; one
// that reads is fed frame by frame into an input queue, as a replay plays it.
#include "app/Recording.hpp"
#include "platform/input.hpp"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = [] {
        spdlog::set_level(spdlog::level::off);  // a refused recording logs why, every input
        return true;
    }();
    (void)silenced;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    auto replay = tamborly::app::Replay::read(in, "fuzz input");
    if (!replay) return 0;
    platform::Input input;
    while (!replay->over()) {
        (void)replay->feed(input);
        (void)input.beginFrame();  // what the engine takes in at a frame's start
    }
    return 0;
}
