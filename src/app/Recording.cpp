// Recording.cpp - writing and reading recordings.
#include "app/Recording.hpp"

#include "app/JsonText.hpp"
#include "app/SceneDump.hpp"
#include "platform/log.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <cstdint>

namespace tamborly::app {

namespace {

// These letters are part of the file format: parseFrame in Replay.cpp turns the same four back
// into event types, so a change here needs the matching change there.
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
        // A stored value is an integer or a text. The JSON type written here is what tells
        // startFromJson which of the two to put back.
        if (const int* number = std::get_if<int>(&value)) {
            store[key] = *number;
        } else {
            store[key] = std::get<std::string>(value);
        }
    }
    // A run without a level is written with "level": null and not without the key, since
    // startFromJson reads it through at(), which throws when a key is missing.
    return {{"seed", start.seed}, {"level", start.level ? nlohmann::json(*start.level) : nlohmann::json()}, {"clock", start.clock}, {"store", store}};
}

}  // namespace

std::string sceneHash(const platform::Engine& engine) {
    std::uint64_t hash = 14695981039346656037ull;
    // Taken as unsigned char, a byte above 127 changes only the low eight bits in the XOR; a
    // signed char would be sign-extended over the whole hash. The replace handler keeps invalid
    // UTF-8 in a name or label from throwing.
    for (const unsigned char c : dumpScene(engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminator. Padding with zeros gives each hash the same length,
    // so two can be compared as text.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::unique_ptr<Recorder> Recorder::open(const std::filesystem::path& file, const RecordingStart& start) {
    std::error_code ignored;
    // This has to be asked before fopen, which creates the file. symlink_status does not follow a
    // link, so even a link to nothing counts as already there and is not removed later.
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) {
        platform::log::error("recording '{}' cannot be written: {}", file.string(), std::strerror(errno));
        return nullptr;
    }
    const bool created = !existed && std::filesystem::is_regular_file(file, ignored);
    std::fprintf(out, "%s\n%s\n", kRecordingHeader, jsonText(startToJson(start), -1, "recording").c_str());
    return std::unique_ptr<Recorder>(new Recorder(file, out, created));
}

Recorder::~Recorder() {
    if (out_) std::fclose(out_);
}

// Flushed each frame: a run that crashes keeps the frames that led to the crash.
void Recorder::frame(float seconds, const platform::FrameInput& input) {
    // Nine significant digits are enough for a float to read back as the same value: 0.1f is
    // written as 0.100000001. Fewer could make a replay drift from its recording.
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
    // fclose writes out what is still buffered, so a full disk may show only here. The exchange
    // leaves out_ null, which keeps the destructor from closing the file again; no frame() may
    // follow.
    const bool closed = std::fclose(std::exchange(out_, nullptr)) == 0;
    if (written && closed) return true;
    platform::log::error("recording '{}' not written in full{}", file_.string(), created_ ? "; removed" : "");
    std::error_code ignored;
    if (created_) std::filesystem::remove(file_, ignored);
    return false;
}

}  // namespace tamborly::app
