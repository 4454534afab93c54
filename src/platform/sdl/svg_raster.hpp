// svg_raster.hpp - an SVG picture rasterised at a chosen pixel size. SDL2_image rasterises an
// SVG at its root's width and height, so the root element is rewritten in memory first: new
// width and height, the viewBox kept (made from the old size when absent), and
// preserveAspectRatio="none" so the drawing fills exactly the raster, as a widget stretches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform::sdl {

// The document with its root <svg> element sized to width x height pixels; empty when it has
// no root element, or neither a viewBox nor a numeric size to scale from.
std::optional<std::string> sizedSvg(std::string_view svg, int width, int height);

// The picture as a width x height RGBA surface (the caller frees it); nullptr with the reason
// in `error` when the document cannot be read.
SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height, std::string& error);

}  // namespace platform::sdl
