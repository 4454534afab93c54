// ogg_length.hpp - the playing time of an Ogg Vorbis file, read from its container without
// decoding: the sample rate in the identification header and the granule position (samples
// played) of the stream's last page. Every page's checksum is verified on the way, so a
// damaged file is told apart even where no sound device exists to decode it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform::audio {

// Seconds of sound in `file`, or nothing with `fault` saying what is wrong with it.
std::optional<double> oggVorbisSeconds(std::span<const std::uint8_t> file, std::string& fault);

}  // namespace platform::audio
