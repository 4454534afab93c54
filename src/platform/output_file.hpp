// output_file.hpp - files the program writes for a person or a script (a report, a scene
// dump, a screenshot): checked before the run, every write checked through the close, and
// nothing left half written. Leans on POSIX and the engine's log.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform::output {

// Whether `file` can be opened for writing; a file made to find out is removed again. The
// reason is logged when it cannot. Nothing already there is changed.
bool canWrite(const std::filesystem::path& file, std::string_view what);

// Replaces `file` with `bytes`; false, logged, when any write or the close fails. A regular
// file (or a new one) is written beside it and renamed over it once whole, so a failed write
// leaves what was there; anything else (a device, a pipe) is written as it is and never removed.
bool write(const std::filesystem::path& file, std::string_view bytes, std::string_view what);

// Whether two paths name one file (the same file reached through links, or one path twice).
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace platform::output
