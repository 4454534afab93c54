// Replay.cpp - reading a recording back: its start line held to the flags' ranges, its frames.
// Apart from the recorder, so that a fuzz target can link the reader alone.
#include "app/Recording.hpp"

#include "platform/log.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace tamborly::app {

namespace {

// The latest device clock a recording may start at: 2200-01-01, as far as the clock reads.
constexpr double kLatestClock = 7258118400.0;
constexpr int kHighestLevel = 50;  // --level's range
constexpr float kLongestFrame = 1.0f;  // seconds: the recorder writes at most a quarter of one

// Throws a type of its own, so that Replay::read can tell a value out of range from JSON that does
// not parse or lacks a key.
[[noreturn]] void refuseStart(const std::string& why) { throw std::invalid_argument(why); }

// The start line, held to the ranges the command line holds its flags to.
RecordingStart startFromJson(const nlohmann::json& json) {
    RecordingStart start;
    // at() throws a JSON exception when the key is missing, and Replay::read turns that into a
    // logged refusal. The same holds for the other keys read here.
    const nlohmann::json& seed = json.at("seed");
    // Negative and fractional seeds fail the first test. The size is compared in 64 bits before
    // narrowing, as 4294967296 would otherwise turn into seed 0.
    if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        refuseStart("its seed " + seed.dump() + " is not a whole number from 0 to 4294967295");
    }
    start.seed = seed.get<std::uint32_t>();
    const nlohmann::json& level = json.at("level");
    if (!level.is_null()) {
        // An unsigned value too large for int64_t comes out negative here and is refused by the
        // lower bound.
        if (!level.is_number_integer() || level.get<std::int64_t>() < 1 || level.get<std::int64_t>() > kHighestLevel) {
            refuseStart("its level " + level.dump() + " is not one from 1 to " + std::to_string(kHighestLevel));
        }
        start.level = level.get<int>();
    }
    const nlohmann::json& clock = json.at("clock");
    // Written as "not inside the range", so that a NaN, for which both comparisons are false, is
    // refused as well.
    if (!clock.is_number() || !(clock.get<double>() >= 0 && clock.get<double>() <= kLatestClock)) {
        refuseStart("its clock " + clock.dump() + " is not a time from 1970 to 2200");
    }
    start.clock = clock.get<double>();
    for (const auto& [key, value] : json.at("store").items()) {
        if (value.is_number_integer()) {
            const std::int64_t number = value.get<std::int64_t>();
            // Large unsigned values are caught before the signed test below: 18446744073709551615
            // read as int64_t is -1, which would pass as an ordinary integer.
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
                refuseStart("its stored '" + key + "' is past a 32-bit integer");
            }
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                refuseStart("its stored '" + key + "' is past a 32-bit integer");
            }
            start.store.emplace(key, static_cast<int>(number));
        } else if (value.is_string()) {
            start.store.emplace(key, value.get<std::string>());
        } else {
            refuseStart("its stored '" + key + "' is neither an integer nor a text");
        }
    }
    return start;
}

// "f <seconds> ..." as written by Recorder::frame; false when the line is not one.
bool parseFrame(const std::string& line, float& seconds, platform::FrameInput& input) {
    // The line is read word by word. "f 0.0166666675 d 0 100 200 k 4 l" gives the length, a press
    // of finger 0 at (100, 200), the key bits 4 and a lost focus. On false, `input` may be partly
    // filled, so the caller must drop it.
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "f" || !(words >> seconds)) return false;
    if (!(seconds >= 0 && seconds <= kLongestFrame)) return false;
    while (words >> word) {
        if (word == "k") {
            if (!(words >> input.keys)) return false;
        } else if (word == "l") {
            input.focusLost = true;
        } else if (word == "d" || word == "m" || word == "u" || word == "w") {
            using Type = platform::PointerEvent::Type;
            platform::PointerEvent event;
            event.type = word == "d" ? Type::Down : word == "m" ? Type::Move : word == "w" ? Type::Wheel : Type::Up;
            // Each event must be complete: a line ending in "d 0 100" lacks its y and is refused.
            if (!(words >> event.pointerId >> event.x >> event.y)) return false;
            // Only a wheel event carries a fourth number. It has to be taken here, or the loop
            // would read it as the next word and refuse the line.
            if (event.type == Type::Wheel && !(words >> event.wheel)) return false;
            input.pointers.push_back(event);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Replay> Replay::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        platform::log::error("replay '{}' cannot be played: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    return read(in, file.string());
}

std::optional<Replay> Replay::read(std::istream& in, const std::string& name) {
    std::string line;
    // Returning nullopt from the lambda lets each refusal below log its reason and leave in one
    // statement.
    const auto refuse = [&](const std::string& why) {
        platform::log::error("replay '{}' cannot be played: {}", name, why);
        return std::nullopt;
    };
    // The whole line must match, the format number included, so a file with any other number there
    // is refused before the rest is read.
    if (!std::getline(in, line) || line != kRecordingHeader) return refuse("not a recording");
    Replay replay;
    if (!std::getline(in, line)) return refuse("no start");
    try {
        replay.start_ = startFromJson(nlohmann::json::parse(line));
    } catch (const nlohmann::json::exception& error) {
        return refuse(std::string("its start does not read: ") + error.what());
    } catch (const std::invalid_argument& error) {
        return refuse(error.what());
    }
    for (std::size_t number = 3; std::getline(in, line); ++number) {
        // The end line stops the reading, so whatever follows it is ignored. Without one, the
        // frames up to the end of the file are kept and the hash stays empty.
        if (line.starts_with("end ")) {
            replay.hash_ = line.substr(4);
            break;
        }
        // The braces zero the frame first: parseFrame sets the keys and the lost focus only when
        // the line mentions them.
        Frame frame{};
        if (!parseFrame(line, frame.seconds, frame.input)) return refuse("line " + std::to_string(number) + " is not a frame");
        replay.frames_.push_back(std::move(frame));
    }
    return replay;
}

float Replay::feed(platform::Input& input) {
    // Call this only while over() is false, as the index is not checked against the number of
    // frames.
    const Frame& frame = frames_[next_++];
    input.queue(frame.input);
    return frame.seconds;
}

}  // namespace tamborly::app
