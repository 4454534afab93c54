// ogg_length.cpp - walks an Ogg file page by page (layout: RFC 3533) and reads the Vorbis
// identification header of its first page.
#include "platform/audio/ogg_length.hpp"

#include <algorithm>
#include <array>

namespace platform::audio {

namespace {

constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::size_t kChecksumAt = 22;
constexpr std::uint8_t kFirstPageFlag = 0x02;
constexpr std::uint8_t kLastPageFlag = 0x04;
constexpr std::array<std::uint8_t, 4> kCapturePattern{'O', 'g', 'g', 'S'};

constexpr std::array<std::uint32_t, 256> makeChecksumTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t r = i << 24;
        for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
        table[i] = r;
    }
    return table;
}
constexpr auto kChecksumTable = makeChecksumTable();

// Ogg's CRC-32 (polynomial 0x04C11DB7, not reflected, starting at 0) over the whole page,
// its own checksum field read as zeros.
std::uint32_t pageChecksum(std::span<const std::uint8_t> page) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::uint8_t byte = (i >= kChecksumAt && i < kChecksumAt + 4) ? 0 : page[i];
        crc = (crc << 8) ^ kChecksumTable[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

std::uint64_t readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | bytes[at + i];
    return value;
}

struct Page {
    std::uint8_t flags;
    std::int64_t granule;  // samples played by the end of this page; -1 when no packet ends on it
    std::uint32_t serial;
    std::span<const std::uint8_t> body;
    std::size_t size;
};

// The page at the start of `rest`, or nothing when no whole, intact page is there.
std::optional<Page> readPage(std::span<const std::uint8_t> rest, std::string& fault) {
    if (rest.size() < kCapturePattern.size() || !std::equal(kCapturePattern.begin(), kCapturePattern.end(), rest.begin())) {
        fault = "no Ogg page where one should begin";
        return std::nullopt;
    }
    if (rest.size() < kPageHeaderBytes) {
        fault = "cut off inside a page";
        return std::nullopt;
    }
    if (rest[4] != 0) {
        fault = "unknown Ogg version";
        return std::nullopt;
    }
    const std::size_t segments = rest[26];
    std::size_t size = kPageHeaderBytes + segments;
    if (rest.size() < size) {
        fault = "cut off inside a page";
        return std::nullopt;
    }
    for (std::size_t s = 0; s < segments; ++s) size += rest[kPageHeaderBytes + s];
    if (rest.size() < size) {
        fault = "cut off inside a page";
        return std::nullopt;
    }
    const auto page = rest.first(size);
    if (pageChecksum(page) != readLittleEndian(page, kChecksumAt, 4)) {
        fault = "a page fails its checksum";
        return std::nullopt;
    }
    return Page{page[5], static_cast<std::int64_t>(readLittleEndian(page, 6, 8)), static_cast<std::uint32_t>(readLittleEndian(page, 14, 4)),
                page.subspan(kPageHeaderBytes + segments), size};
}

// Samples a second, from the identification header that opens a Vorbis stream; 0 when the
// first page holds none.
std::uint32_t vorbisSampleRate(const Page& first) {
    constexpr std::array<std::uint8_t, 7> kIdentification{1, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto body = first.body;
    if (!(first.flags & kFirstPageFlag) || body.size() < 30) return 0;
    if (!std::equal(kIdentification.begin(), kIdentification.end(), body.begin())) return 0;
    if (readLittleEndian(body, 7, 4) != 0 || body[11] == 0) return 0;  // version, channels
    return static_cast<std::uint32_t>(readLittleEndian(body, 12, 4));
}

}  // namespace

std::optional<double> oggVorbisSeconds(std::span<const std::uint8_t> file, std::string& fault) {
    if (file.empty()) {
        fault = "empty file";
        return std::nullopt;
    }
    std::uint32_t rate = 0;
    std::uint32_t serial = 0;
    std::int64_t samples = -1;
    bool ended = false;
    for (std::size_t at = 0; at < file.size() && !ended;) {
        const auto page = readPage(file.subspan(at), fault);
        if (!page) return std::nullopt;
        at += page->size;
        if (at == page->size) {
            rate = vorbisSampleRate(*page);
            if (rate == 0) {
                fault = "not an Ogg Vorbis stream";
                return std::nullopt;
            }
            serial = page->serial;
        }
        if (page->serial != serial) continue;  // another stream multiplexed in: not ours
        if (page->granule >= 0) samples = page->granule;
        ended = (page->flags & kLastPageFlag) != 0;
    }
    if (!ended) {
        fault = "the stream stops before its last page";
        return std::nullopt;
    }
    if (samples < 0) {
        fault = "no page gives a sample count";
        return std::nullopt;
    }
    return static_cast<double>(samples) / rate;
}

}  // namespace platform::audio
