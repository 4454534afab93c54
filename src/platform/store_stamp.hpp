// store_stamp.hpp - the identity a progress file carries, read from its bytes before SQLite
// opens it. A write-ahead log names no database, so a log left beside a file by another one
// would be applied to it; the store stamps each file with a random number in the header's
// application id, and writes it in every commit so that every log of the file holds page 1.
// Leans on nothing but the C++ library and the file formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::storestamp {

// The stamp in the database file's header; 0 for none (a file from before stamps, an empty or
// unreadable file).
std::uint32_t ofFile(const std::string& path);

// The stamp of the last page 1 the log commits, as SQLite would apply it (frames of the log's
// current generation whose checksums hold, up to the last commit); none when the log is missing
// or not one, or commits no page 1.
std::optional<std::uint32_t> ofLog(const std::string& logPath);

// A random stamp, never 0.
std::uint32_t fresh();

}  // namespace platform::storestamp
