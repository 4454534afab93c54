// texture_atlas.hpp - small rasters packed into a few large textures, so that the sprites of a
// frame share textures and the renderer draws each run of them in one call, not one call and
// one texture switch per sprite. Space is taken in shelves (rows of one height class) and
// given back when a raster is freed; a freed slot is taken again by a raster that fits it,
// and an emptied first page starts afresh; a page beyond the first (made only when the first
// is full) is freed with its last raster, so the atlas holds one page (16 MB) where one
// suffices. How long a raster is kept is its cache's (texture_cache.hpp). A raster too large for it, or finding no room, is left
// to its own texture. Each raster is framed by a copy of its edge pixels, so drawn scaled or
// turned it samples what a texture of its own would, not its neighbours.
#pragma once

#include "platform/sdl/texture_cache.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class TextureAtlas {
public:
    static constexpr int kPageSide = 2048;    // pixels; every renderer the game runs on has at least this
    static constexpr int kMaxItemSide = 512;  // pixels; larger rasters keep textures of their own
    static constexpr int kMaxPages = 2;
    static constexpr int kGutter = 2;        // pixels of copied edge around each raster

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // The surface copied into a page: a raster naming the page and where in it the surface
    // lies, owned by this atlas; empty when it is too large, there is no room, or the renderer
    // cannot make a page.
    std::optional<Raster> place(SDL_Surface& surface);
    // Gives back the space of a raster place() made.
    void release(const Raster& raster);
    // Pages made so far (each one texture).
    int pages() const { return static_cast<int>(pages_.size()); }

private:
    struct Page;
    struct Area {
        int x, y, width, height;  // the slot, gutter included
    };

    Page* newPage();
    std::optional<Area> take(Page& page, int width, int height);
    template <typename Fit>
    std::optional<Area> onATallerShelf(Page& page, int shelfHeight, Fit fitOn);
    void emptied(Page& page, std::size_t shelf);  // its last raster released

    SDL_Renderer* renderer_;
    std::uint32_t format_;  // the pages' pixel format: textureFormat(renderer_)
    std::vector<std::unique_ptr<Page>> pages_;
    bool pagesFail_ = false;
};

// The pixel format the renderer draws textures fastest from (SDL_PIXELFORMAT_...).
std::uint32_t textureFormat(SDL_Renderer* renderer);

// The surface as a raster: placed in `atlas` (when there is one) where it fits there, else in
// a texture of its own, filtered linearly when scaled; no texture when the renderer cannot
// make one. The surface stays the caller's.
Raster uploadRaster(SDL_Renderer* renderer, TextureAtlas* atlas, SDL_Surface& surface);

}  // namespace platform::sdl
