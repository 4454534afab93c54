// picture_textures.hpp - the game's SVG pictures as textures, each rasterised once per pixel
// size it is drawn at, so it is drawn unscaled and crisp. Where drawing time is short (the
// browser), a picture whose size keeps changing (a scale tween, a swell as it is pressed) is
// drawn scaled from its closest raster: with no rasterisation while that is within a quarter
// of the size, else rasterised at most once every few frames; a size that holds is made on
// its fifth frame. A picture of one flat colour over its whole frame is not rasterised at
// all: its colour is kept and it is drawn as a rectangle. A missing or damaged picture is
// logged once by name and drawn as nothing.
#pragma once

#include "platform/sdl/texture_cache.hpp"

#include "platform/math.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;

namespace platform::sdl {

class PictureTextures {
public:
    // Larger rasters are not made: such a picture is drawn scaled up from this size.
    static constexpr int kMaxRasterSide = 4096;  // pixels

    // `folder` holds the pictures as NAME.svg; small rasters go into `atlas` when there is one
    // (it must outlive this).
    PictureTextures(SDL_Renderer* renderer, std::filesystem::path folder, TextureAtlas* atlas = nullptr);

    // The picture at width x height pixels (1 to kMaxRasterSide), made on first use; with a
    // resize interval over 1, a raster of another size for a size not asked for in each of the
    // four frames before, while the closest raster is within a quarter of it or the picture was rasterised
    // in one of the frames before this one that the interval spans.
    Raster get(std::string_view name, int width, int height);
    // The picture's one colour when it is flat (flat_picture.hpp), read from its file the first
    // time and kept, as a colour, for as long as this lives; nothing for any other picture.
    std::optional<Color> flatColour(std::string_view name);
    // Frames between two rasterisations of a picture whose size changes; 1 (the default):
    // every size is rasterised as it is drawn.
    void setResizeInterval(std::uint64_t frames) { resizeInterval_ = frames; }
    // SVG rasterisations made so far.
    std::size_t rasterisations() const { return rasterisations_; }
    void endFrame() { cache_.endFrame(); }

private:
    Raster make(std::string_view name, int width, int height);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    TextureAtlas* atlas_;
    TextureCache cache_;
    std::map<std::string, std::optional<Color>, std::less<>> flat_;  // by name, once read
    std::size_t rasterisations_ = 0;
    std::uint64_t resizeInterval_ = 1;
};

}  // namespace platform::sdl
