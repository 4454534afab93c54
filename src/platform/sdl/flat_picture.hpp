// flat_picture.hpp - a picture that is one flat colour over its whole frame (a dimming
// overlay): drawn as a filled rectangle instead of a raster, so a full-screen one costs no
// rasterisation and no texture memory.
#pragma once

#include "platform/math.hpp"

#include <optional>
#include <string_view>

namespace platform::sdl {

// The colour (with its opacity in `a`) when the document is a single rectangle filling its
// whole frame with one colour: no corners rounded, no stroke, no transform, nothing else
// drawn. Anything else is no flat picture.
std::optional<Color> flatColour(std::string_view svg);

}  // namespace platform::sdl
