// store_stamp.cpp - the header's application id, read from a database file and from the page 1
// images in its write-ahead log. Leans on the C++ library.
#include "platform/store_stamp.hpp"

#include <array>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

namespace platform::storestamp {

namespace {

constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kStampOffset = 68;  // the application id, big-endian
constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero, 16 bytes

constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;  // the low bit: checksums of big-endian words

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t littleEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
}

// The log's running checksum: pairs of 32-bit words, in the byte order its magic names.
struct Checksum {
    bool bigEndianWords;
    std::uint32_t first = 0, second = 0;

    void add(const unsigned char* bytes, std::size_t size) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            first += word(bytes + i) + second;
            second += word(bytes + i + 4) + first;
        }
    }
    bool matches(const unsigned char* stored) const { return first == bigEndian(stored) && second == bigEndian(stored + 4); }
    std::uint32_t word(const unsigned char* bytes) const { return bigEndianWords ? bigEndian(bytes) : littleEndian(bytes); }
};

bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

}  // namespace

std::uint32_t ofFile(const std::string& path) {
    std::array<unsigned char, kHeaderSize> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return 0;
    return bigEndian(header.data() + kStampOffset);
}

std::optional<std::uint32_t> ofLog(const std::string& logPath) {
    std::ifstream log(logPath, std::ios::binary);
    std::array<unsigned char, kLogHeaderSize> header{};
    if (!log.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    const std::uint32_t magic = bigEndian(header.data());
    const std::uint32_t pageSize = bigEndian(header.data() + 8);
    if ((magic & ~1u) != kLogMagic || !validPageSize(pageSize)) return std::nullopt;
    Checksum checksum{(magic & 1u) != 0};
    checksum.add(header.data(), 24);
    if (!checksum.matches(header.data() + 24)) return std::nullopt;

    std::optional<std::uint32_t> committed;  // page 1's stamp as of the last commit read
    std::optional<std::uint32_t> pending;    // page 1's stamp in frames after it
    std::vector<unsigned char> frame(kFrameHeaderSize + pageSize);
    while (log.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        // A frame of another generation (its salts), or torn, ends what SQLite reads.
        if (std::memcmp(frame.data() + 8, header.data() + 16, 8) != 0) break;
        checksum.add(frame.data(), 8);
        checksum.add(frame.data() + kFrameHeaderSize, pageSize);
        if (!checksum.matches(frame.data() + 16)) break;
        const unsigned char* page = frame.data() + kFrameHeaderSize;
        if (bigEndian(frame.data()) == 1) pending = bigEndian(page + kStampOffset);
        const bool commits = bigEndian(frame.data() + 4) != 0;  // the database's size after it
        if (commits && pending) committed = pending;
    }
    return committed;
}

std::uint32_t fresh() {
    std::random_device source;
    std::uint32_t stamp = 0;
    while (stamp == 0) stamp = static_cast<std::uint32_t>(source());
    return stamp;
}

}  // namespace platform::storestamp
