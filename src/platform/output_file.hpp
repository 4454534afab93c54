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

// Replaces `file` with `bytes`; false, logged, when any write or the close fails, and then a
// regular file that was half written is removed.
bool write(const std::filesystem::path& file, std::string_view bytes, std::string_view what);

}  // namespace platform::output
