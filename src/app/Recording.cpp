// Recording.cpp - writing and reading recordings.
#include "app/Recording.hpp"

#include "app/JsonText.hpp"
#include "app/SceneDump.hpp"
#include "platform/log.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace tamborly::app {

namespace {

constexpr const char* kHeader = "tamborly-recording 1";

char letterOf(platform::PointerEvent::Type type) {
    using Type = platform::PointerEvent::Type;
    switch (type) {
        case Type::Down: return 'd';
        case Type::Move: return 'm';
        case Type::Up: return 'u';
        case Type::Wheel: return 'w';
    }
    return 'u';
}

nlohmann::json startToJson(const RecordingStart& start) {
    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : start.store) {
        if (const int* number = std::get_if<int>(&value)) {
            store[key] = *number;
        } else {
            store[key] = std::get<std::string>(value);
        }
    }
    return {{"seed", start.seed}, {"level", start.level ? nlohmann::json(*start.level) : nlohmann::json()}, {"clock", start.clock}, {"store", store}};
}

// The latest device clock a recording may start at: 2200-01-01, as far as the clock reads.
constexpr double kLatestClock = 7258118400.0;
constexpr int kHighestLevel = 50;  // --level's range
constexpr float kLongestFrame = 1.0f;  // seconds: the recorder writes at most a quarter of one

[[noreturn]] void refuseStart(const std::string& why) { throw std::invalid_argument(why); }

// The start line, held to the ranges the command line holds its flags to.
RecordingStart startFromJson(const nlohmann::json& json) {
    RecordingStart start;
    const nlohmann::json& seed = json.at("seed");
    if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        refuseStart("its seed " + seed.dump() + " is not a whole number from 0 to 4294967295");
    }
    start.seed = seed.get<std::uint32_t>();
    const nlohmann::json& level = json.at("level");
    if (!level.is_null()) {
        if (!level.is_number_integer() || level.get<std::int64_t>() < 1 || level.get<std::int64_t>() > kHighestLevel) {
            refuseStart("its level " + level.dump() + " is not one from 1 to " + std::to_string(kHighestLevel));
        }
        start.level = level.get<int>();
    }
    const nlohmann::json& clock = json.at("clock");
    if (!clock.is_number() || !(clock.get<double>() >= 0 && clock.get<double>() <= kLatestClock)) {
        refuseStart("its clock " + clock.dump() + " is not a time from 1970 to 2200");
    }
    start.clock = clock.get<double>();
    for (const auto& [key, value] : json.at("store").items()) {
        if (value.is_number_integer()) {
            const std::int64_t number = value.get<std::int64_t>();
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
            if (!(words >> event.pointerId >> event.x >> event.y)) return false;
            if (event.type == Type::Wheel && !(words >> event.wheel)) return false;
            input.pointers.push_back(event);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string sceneHash(const platform::Engine& engine) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : dumpScene(engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::unique_ptr<Recorder> Recorder::open(const std::filesystem::path& file, const RecordingStart& start) {
    std::error_code ignored;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) {
        platform::log::error("recording '{}' cannot be written: {}", file.string(), std::strerror(errno));
        return nullptr;
    }
    const bool created = !existed && std::filesystem::is_regular_file(file, ignored);
    std::fprintf(out, "%s\n%s\n", kHeader, jsonText(startToJson(start), -1, "recording").c_str());
    return std::unique_ptr<Recorder>(new Recorder(file, out, created));
}

Recorder::~Recorder() {
    if (out_) std::fclose(out_);
}

// Flushed each frame: a run that crashes keeps the frames that led to the crash.
void Recorder::frame(float seconds, const platform::FrameInput& input) {
    std::fprintf(out_, "f %.9g", static_cast<double>(seconds));
    for (const platform::PointerEvent& event : input.pointers) {
        std::fprintf(out_, " %c %d %.9g %.9g", letterOf(event.type), event.pointerId, static_cast<double>(event.x), static_cast<double>(event.y));
        if (event.type == platform::PointerEvent::Type::Wheel) std::fprintf(out_, " %.9g", static_cast<double>(event.wheel));
    }
    if (input.keys) std::fprintf(out_, " k %u", input.keys);
    if (input.focusLost) std::fputs(" l", out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

bool Recorder::finish(const platform::Engine& engine) {
    std::fprintf(out_, "end %s\n", sceneHash(engine).c_str());
    const bool written = std::ferror(out_) == 0;
    const bool closed = std::fclose(std::exchange(out_, nullptr)) == 0;
    if (written && closed) return true;
    platform::log::error("recording '{}' not written in full{}", file_.string(), created_ ? "; removed" : "");
    std::error_code ignored;
    if (created_) std::filesystem::remove(file_, ignored);
    return false;
}

std::optional<Replay> Replay::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    const auto refuse = [&](const std::string& why) {
        platform::log::error("replay '{}' cannot be played: {}", file.string(), why);
        return std::nullopt;
    };
    if (!in) return refuse(std::strerror(errno));
    if (!std::getline(in, line) || line != kHeader) return refuse("not a recording");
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
        if (line.starts_with("end ")) {
            replay.hash_ = line.substr(4);
            break;
        }
        Frame frame{};
        if (!parseFrame(line, frame.seconds, frame.input)) return refuse("line " + std::to_string(number) + " is not a frame");
        replay.frames_.push_back(std::move(frame));
    }
    return replay;
}

float Replay::feed(platform::Input& input) {
    const Frame& frame = frames_[next_++];
    input.queue(frame.input);
    return frame.seconds;
}

}  // namespace tamborly::app
