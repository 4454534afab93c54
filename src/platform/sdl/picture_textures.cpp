// picture_textures.cpp - reading, rasterising and keeping the pictures.
#include "platform/sdl/picture_textures.hpp"

#include "platform/log.hpp"
#include "platform/sdl/svg_raster.hpp"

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

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer, std::filesystem::path folder) : renderer_(renderer), folder_(std::move(folder)) {}

Raster PictureTextures::get(std::string_view name, int width, int height) {
    // A size of zero or below becomes 1, and one above the limit is cut, so the returned raster
    // can be smaller than asked. Callers must take source sizes from the raster and not from their
    // request.
    width = std::clamp(width, 1, kMaxRasterSide);
    height = std::clamp(height, 1, kMaxRasterSide);
    // Packs both sides into one key: 100 x 50 gives 6553650. It is unique because the height stays
    // below 65536, and the largest, 4096 x 4096, gives 268439552, which still fits an int. Raising
    // kMaxRasterSide has to keep both true.
    const int variant = width * 65536 + height;
    if (const std::optional<Raster> kept = cache_.find(name, variant)) return *kept;
    const Raster made = make(name, width, height);
    // A failed make is handed to the cache too, as a Raster without a texture.
    cache_.add(name, variant, made);
    return made;
}

Raster PictureTextures::make(std::string_view name, int width, int height) {
    const std::string quoted = "picture '" + std::string(name) + "'";
    const std::optional<std::string> svg = isPlainName(name) ? readFile(folder_ / (std::string(name) + ".svg")) : std::nullopt;
    if (!svg) {
        log::errorOnce("picture:" + std::string(name), quoted + " missing; drawn as nothing");
        return {};
    }
    std::string error;
    // Counted before the attempt, so a damaged picture counts and a missing one does not.
    ++rasterisations_;
    SDL_Surface* surface = rasteriseSvg(*svg, width, height, error);
    if (!surface) {
        log::errorOnce("picture-damaged:" + std::string(name), quoted + " damaged (" + error + "); drawn as nothing");
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The texture has its own copy of the pixels, so the surface goes at once, on the failure path
    // too.
    SDL_FreeSurface(surface);
    if (!texture) {
        log::errorOnce("picture-texture:" + std::string(name),
                       quoted + " has no texture at " + std::to_string(width) + " x " + std::to_string(height) + " (" + SDL_GetError() +
                           "); drawn as nothing");
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, width, height};
}

}  // namespace platform::sdl
