// picture_textures.cpp - reading, rasterising and keeping the pictures.
#include "platform/sdl/picture_textures.hpp"

#include "platform/log.hpp"
#include "platform/sdl/flat_picture.hpp"
#include "platform/sdl/svg_raster.hpp"
#include "platform/sdl/texture_atlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::sdl {

namespace {

// A name is a file name without ".svg", never a path.
bool isPlainName(std::string_view name) {
    // A leading dot is refused as well, so ".." and hidden files fail here, and both slash kinds
    // count as separators on every platform.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

// Whether a 32-bit surface (as the SVG loader makes them) has no pixel short of full alpha.
bool everyPixelOpaque(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    if (surface.format->BytesPerPixel != 4 || alpha == 0) return alpha == 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & alpha) != alpha) return false;
        }
    }
    return true;
}

// A size asked for in this many frames in a row holds: a tween passes a size in a frame or
// two, so it is made only when it stops.
constexpr std::uint64_t kHoldFrames = 4;

// Whether the raster is within a quarter of width x height either way, on both sides: drawn
// scaled that little, a moving picture shows no blur.
bool withinAQuarter(const Raster& raster, int width, int height) {
    const auto near = [](int have, int want) { return 4 * have >= 3 * want && 3 * have <= 4 * want; };
    return near(raster.width, width) && near(raster.height, height);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer, std::filesystem::path folder, TextureAtlas* atlas)
    : renderer_(renderer), folder_(std::move(folder)), atlas_(atlas) {}

Raster PictureTextures::get(std::string_view name, int width, int height) {
    width = std::clamp(width, 1, kMaxRasterSide);
    height = std::clamp(height, 1, kMaxRasterSide);
    const int variant = width * 65536 + height;
    if (const std::optional<Raster> kept = cache_.find(name, variant)) return *kept;
    if (resizeInterval_ > 1) {
        const std::optional<Raster> closest = cache_.closest(name, width, height);
        const bool holds = cache_.framesMissedBefore(name, variant) >= kHoldFrames;
        if (closest && !holds && (withinAQuarter(*closest, width, height) || cache_.madeWithin(name, resizeInterval_))) return *closest;
    }
    const Raster made = make(name, width, height);
    cache_.add(name, variant, made);
    return made;
}

std::optional<Color> PictureTextures::flatColour(std::string_view name) {
    if (const auto kept = flat_.find(name); kept != flat_.end()) return kept->second;
    const std::optional<std::string> svg = isPlainName(name) ? readFile(folder_ / (std::string(name) + ".svg")) : std::nullopt;
    return flat_[std::string(name)] = svg ? sdl::flatColour(*svg) : std::nullopt;
}

Raster PictureTextures::make(std::string_view name, int width, int height) {
    const std::string quoted = "picture '" + std::string(name) + "'";
    const std::optional<std::string> svg = isPlainName(name) ? readFile(folder_ / (std::string(name) + ".svg")) : std::nullopt;
    if (!svg) {
        log::errorOnce("picture:" + std::string(name), quoted + " missing; drawn as nothing");
        return {};
    }
    std::string error;
    ++rasterisations_;
    SDL_Surface* surface = rasteriseSvg(*svg, width, height, error);
    if (!surface) {
        log::errorOnce("picture-damaged:" + std::string(name), quoted + " damaged (" + error + "); drawn as nothing");
        return {};
    }
    Raster raster = uploadRaster(renderer_, atlas_, *surface);
    // An atlas page is drawn blended as a whole; a texture of its own may be drawn unblended.
    raster.opaque = raster.texture && !raster.atlas && everyPixelOpaque(*surface);
    SDL_FreeSurface(surface);
    if (!raster.texture) {
        log::errorOnce("picture-texture:" + std::string(name),
                       quoted + " has no texture at " + std::to_string(width) + " x " + std::to_string(height) + " (" + SDL_GetError() +
                           "); drawn as nothing");
    }
    return raster;
}

}  // namespace platform::sdl
