// Recording.hpp - a run's input, frame by frame, so that it can be played again: the seed,
// the level it started in, the device clock and the stored progress at the start, then each
// frame's length and input, and at the end a hash of the scene (what --dump-scene writes).
// A replay feeds the same frames to a fresh headless engine and compares the hash.
//
// The file is text, a line a frame, written as the run goes (so a run that dies still leaves
// the frames that led there):
//   tamborly-recording 1
//   {"seed":7,"level":3,"clock":1798120913.25,"store":{"PlayerXpLevel":1,...}}
//   f <seconds> [d|m|u <finger> <x> <y>]... [k <keys>] [l]
//   end <scene hash>
#pragma once

#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/settings_store.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tamborly::app {

inline constexpr const char* kRecordingHeader = "tamborly-recording 1";  // a recording's first line

struct RecordingStart {
    std::uint32_t seed = 0;
    std::optional<int> level;  // --level
    double clock = 0;          // the device clock at the start, seconds since 1970
    platform::SettingsStore::Values store;
};

// FNV-1a of the scene dump's text: one number that two runs can be compared by.
std::string sceneHash(const platform::Engine& engine);

class Recorder {
public:
    // Empty (logged) when the file cannot be written.
    static std::unique_ptr<Recorder> open(const std::filesystem::path& file, const RecordingStart& start);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    void frame(float seconds, const platform::FrameInput& input);  // before the frame runs
    bool finish(const platform::Engine& engine);                   // the end line; false when a write failed
    const std::filesystem::path& file() const { return file_; }

private:
    Recorder(std::filesystem::path file, std::FILE* out, bool created) : file_(std::move(file)), out_(out), created_(created) {}
    std::filesystem::path file_;
    std::FILE* out_;
    bool created_;  // a regular file this recorder made: the one thing a failed write may remove
};

class Replay {
public:
    // nullopt (logged) when the file cannot be read or is not a recording.
    static std::optional<Replay> load(const std::filesystem::path& file);
    // The same from text already open; `name` is what the log calls it.
    static std::optional<Replay> read(std::istream& in, const std::string& name);

    const RecordingStart& start() const { return start_; }
    bool over() const { return next_ >= frames_.size(); }
    // Queues the next frame's input and returns its length in seconds.
    float feed(platform::Input& input);
    std::size_t framesPlayed() const { return next_; }
    std::size_t frames() const { return frames_.size(); }
    const std::string& expectedHash() const { return hash_; }  // empty when the run never ended

private:
    struct Frame {
        float seconds;
        platform::FrameInput input;
    };
    RecordingStart start_;
    std::vector<Frame> frames_;
    std::size_t next_ = 0;
    std::string hash_;
};

}  // namespace tamborly::app
