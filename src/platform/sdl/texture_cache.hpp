// texture_cache.hpp - rasters made once and kept while they are drawn: pictures by name and
// raster size, text by string and font size. A failed make is kept too (as no texture), so
// it is not retried every frame. Budget: lookups allocate nothing; a texture not drawn for
// kForgetAfterFrames frames is freed, so a scale tween or a changing label cannot pile up
// memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

namespace platform::sdl {

class TextureAtlas;

// A texture, and where in it a picture of width x height pixels lies; texture is nullptr for
// something that could not be made.
struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully opaque: drawn at full opacity, it needs no blending
    int x = 0, y = 0;     // the picture's top left in the texture
    TextureAtlas* atlas = nullptr;  // the atlas the texture belongs to; nullptr: the raster's own
};

class TextureCache {
public:
    static constexpr std::uint64_t kForgetAfterFrames = 600;  // 10 s at 60 frames a second

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // What was made for (name, variant), marked as used this frame; empty when nothing was.
    std::optional<Raster> find(std::string_view name, int variant);
    // The texture made for `name` whose pixel size is closest to width x height, marked as
    // used this frame; empty when none was made.
    std::optional<Raster> closest(std::string_view name, int width, int height);
    // Whether anything was made for `name` in the `frames` frames before this one.
    bool madeWithin(std::string_view name, std::uint64_t frames) const;
    // For (name, variant), found missing now: in how many frames right before this one it was
    // looked for and missing too (a size that holds, not one passing by).
    std::uint64_t framesMissedBefore(std::string_view name, int variant);
    // Keeps `raster` (the cache frees it from now on: its texture, or its place in an atlas).
    void add(std::string_view name, int variant, Raster raster);
    // Ends a frame: frees what has not been drawn for kForgetAfterFrames frames.
    void endFrame();

private:
    struct Entry {
        int variant;
        Raster raster;
        std::uint64_t lastUsed, made;
    };
    struct Missed {
        int variant;
        std::uint64_t first, last;  // frames, missed in each from first to last
    };
    struct Named {
        std::vector<Entry> entries;
        std::vector<Missed> missed;  // missed up to this frame or the one before
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void forgetUnused();

    std::unordered_map<std::string, Named, NameHash, std::equal_to<>> names_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
