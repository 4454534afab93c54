// texture_atlas.cpp - pages, shelves, and rasters framed by their edges.
#include "platform/sdl/texture_atlas.hpp"

#include "platform/log.hpp"

#include <SDL.h>

#include <algorithm>

namespace platform::sdl {

namespace {

constexpr int kHeightStep = 16;  // shelf heights are rounded up to this, so near sizes share shelves

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Uint32* row(SDL_Surface& surface, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch); }

// The surface in `format` inside a frame of kGutter pixels that repeat its edges.
OwnedSurface framed(SDL_Surface& surface, Uint32 format) {
    const int g = TextureAtlas::kGutter;
    OwnedSurface out(SDL_CreateRGBSurfaceWithFormat(0, surface.w + 2 * g, surface.h + 2 * g, 32, format));
    if (!out) return nullptr;
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);  // copied as it is, alpha and all
    SDL_Rect inside{g, g, surface.w, surface.h};
    if (SDL_BlitSurface(&surface, nullptr, out.get(), &inside) != 0) return nullptr;
    if (SDL_LockSurface(out.get()) != 0) return nullptr;
    const auto rowBytes = static_cast<std::size_t>(out->w) * 4;
    for (int y = g; y < g + surface.h; ++y) {
        Uint32* pixels = row(*out, y);
        std::fill(pixels, pixels + g, pixels[g]);
        std::fill(pixels + g + surface.w, pixels + out->w, pixels[g + surface.w - 1]);
    }
    for (int i = 0; i < g; ++i) {
        SDL_memcpy(row(*out, i), row(*out, g), rowBytes);
        SDL_memcpy(row(*out, g + surface.h + i), row(*out, g + surface.h - 1), rowBytes);
    }
    SDL_UnlockSurface(out.get());
    return out;
}

}  // namespace

Uint32 textureFormat(SDL_Renderer* renderer) {
    // SDL's software renderer blends a texture onto the window's surface (XRGB) with its fast
    // blitters only from ARGB; from the SVG loader's RGBA it swaps channels pixel by pixel,
    // every frame. GL takes the loader's bytes as they are.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

struct TextureAtlas::Page {
    struct Slot {
        int x, width;
    };
    struct Shelf {
        int y, height;
        int end = 0;             // the first x not yet handed out
        std::vector<Slot> free;  // given back, left of `end`
        int live = 0;            // rasters on it
    };

    SDL_Texture* texture;
    std::vector<Shelf> shelves;  // top to bottom
    int top = 0;                 // the first y below every shelf
    int live = 0;
};

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer), format_(textureFormat(renderer)) {}

TextureAtlas::~TextureAtlas() {
    for (const auto& page : pages_) SDL_DestroyTexture(page->texture);
}

TextureAtlas::Page* TextureAtlas::newPage() {
    if (pagesFail_ || pages() >= kMaxPages) return nullptr;
    SDL_RendererInfo info{};
    const bool fits = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.max_texture_width == 0 || info.max_texture_width >= kPageSide) &&
                      (info.max_texture_height == 0 || info.max_texture_height >= kPageSide);
    SDL_Texture* texture = fits ? SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide) : nullptr;
    if (!texture) {
        // Drawing goes on with a texture per raster, as it would without the atlas.
        log::warning("no texture atlas ({}); each picture keeps a texture of its own", fits ? SDL_GetError() : "textures too small");
        pagesFail_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pages_.push_back(std::make_unique<Page>(Page{texture, {}, 0, 0}));
    log::debug("texture atlas page {} made", pages_.size());
    return pages_.back().get();
}

std::optional<TextureAtlas::Area> TextureAtlas::take(Page& page, int width, int height) {
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    const auto taken = [&](Page::Shelf& shelf, int x) {
        ++shelf.live;
        ++page.live;
        return Area{x, shelf.y, width, height};
    };
    // Room on a shelf already open: a freed slot, else its end.
    const auto fitOn = [&](Page::Shelf& shelf) -> std::optional<Area> {
        for (auto slot = shelf.free.begin(); slot != shelf.free.end(); ++slot) {
            if (slot->width < width) continue;
            const int x = slot->x;
            slot->x += width;
            slot->width -= width;
            if (slot->width == 0) shelf.free.erase(slot);
            return taken(shelf, x);
        }
        if (kPageSide - shelf.end < width) return std::nullopt;
        shelf.end += width;
        return taken(shelf, shelf.end - width);
    };
    for (Page::Shelf& shelf : page.shelves) {
        if (shelf.height != shelfHeight) continue;
        if (const auto area = fitOn(shelf)) return area;
    }
    // An emptied shelf tall enough is taken for this height; what it has over stays an empty
    // shelf. Else a new shelf below the others.
    auto& shelves = page.shelves;
    auto empty = std::find_if(shelves.begin(), shelves.end(), [&](const Page::Shelf& s) { return s.live == 0 && s.height >= shelfHeight; });
    if (empty == shelves.end()) {
        if (kPageSide - page.top < shelfHeight) return onATallerShelf(page, shelfHeight, fitOn);
        empty = shelves.insert(shelves.end(), {page.top, shelfHeight, 0, {}, 0});
        page.top += shelfHeight;
    } else if (empty->height > shelfHeight) {
        const Page::Shelf rest{empty->y + shelfHeight, empty->height - shelfHeight, 0, {}, 0};
        empty->height = shelfHeight;
        empty = std::prev(shelves.insert(std::next(empty), rest));
    }
    empty->end = width;
    return taken(*empty, 0);
}

template <typename Fit>
std::optional<TextureAtlas::Area> TextureAtlas::onATallerShelf(Page& page, int shelfHeight, Fit fitOn) {
    // The page has no height left for a shelf of this class: the lowest taller shelf with room
    // takes it, a little height wasted, rather than a whole new page (a popup's text shrinking
    // away passes through many heights in a moment, each wanting a shelf of its own).
    std::vector<Page::Shelf*> taller;
    for (Page::Shelf& shelf : page.shelves) {
        if (shelf.height > shelfHeight && shelf.live > 0) taller.push_back(&shelf);
    }
    std::sort(taller.begin(), taller.end(), [](const Page::Shelf* a, const Page::Shelf* b) { return a->height < b->height; });
    for (Page::Shelf* shelf : taller) {
        if (const auto area = fitOn(*shelf)) return area;
    }
    return std::nullopt;
}

std::optional<Raster> TextureAtlas::place(SDL_Surface& surface) {
    if (surface.w < 1 || surface.h < 1 || surface.w > kMaxItemSide || surface.h > kMaxItemSide) return std::nullopt;
    const OwnedSurface pixels = framed(surface, format_);
    if (!pixels) return std::nullopt;
    for (std::size_t i = 0; i <= pages_.size(); ++i) {
        Page* page = i < pages_.size() ? pages_[i].get() : newPage();
        if (!page) break;
        const std::optional<Area> area = take(*page, pixels->w, pixels->h);
        if (!area) continue;
        Raster raster{page->texture, surface.w, surface.h, false, area->x + kGutter, area->y + kGutter, this};
        const SDL_Rect into{area->x, area->y, area->width, area->height};
        if (SDL_UpdateTexture(page->texture, &into, pixels->pixels, pixels->pitch) == 0) return raster;
        release(raster);
        return std::nullopt;
    }
    return std::nullopt;
}

void TextureAtlas::release(const Raster& raster) {
    const auto page = std::find_if(pages_.begin(), pages_.end(), [&](const auto& p) { return p->texture == raster.texture; });
    if (page == pages_.end()) return;
    Page& p = **page;
    const int x = raster.x - kGutter, y = raster.y - kGutter, width = raster.width + 2 * kGutter;
    const auto shelf = std::find_if(p.shelves.begin(), p.shelves.end(), [&](const Page::Shelf& s) { return s.y == y && s.live > 0; });
    if (shelf == p.shelves.end()) return;
    if (--p.live == 0 && page != pages_.begin()) {  // a page beyond the first goes with its last raster
        SDL_DestroyTexture(p.texture);
        pages_.erase(page);
        return;
    }
    if (--shelf->live == 0) {
        emptied(p, static_cast<std::size_t>(shelf - p.shelves.begin()));
        return;
    }
    // The slot goes back among the free ones in order, joined with its free neighbours; free
    // space that reaches the shelf's end shortens the shelf instead.
    auto& free = shelf->free;
    auto at = free.insert(std::lower_bound(free.begin(), free.end(), x, [](const Page::Slot& s, int left) { return s.x < left; }),
                          Page::Slot{x, width});
    if (std::next(at) != free.end() && at->x + at->width == std::next(at)->x) {
        at->width += std::next(at)->width;
        free.erase(std::next(at));
    }
    if (at != free.begin() && std::prev(at)->x + std::prev(at)->width == at->x) {
        std::prev(at)->width += at->width;
        at = std::prev(free.erase(at));
    }
    if (at->x + at->width == shelf->end) {
        shelf->end = at->x;
        free.erase(at);
    }
}

void TextureAtlas::emptied(Page& page, std::size_t shelf) {
    auto& shelves = page.shelves;
    shelves[shelf].end = 0;
    shelves[shelf].free.clear();
    // Joined with the empty shelves next to it, so that any height can take the space again.
    if (shelf + 1 < shelves.size() && shelves[shelf + 1].live == 0) {
        shelves[shelf].height += shelves[shelf + 1].height;
        shelves.erase(shelves.begin() + static_cast<std::ptrdiff_t>(shelf) + 1);
    }
    if (shelf > 0 && shelves[shelf - 1].live == 0) {
        shelves[shelf - 1].height += shelves[shelf].height;
        shelves.erase(shelves.begin() + static_cast<std::ptrdiff_t>(shelf));
        --shelf;
    }
    // An empty shelf at the bottom goes back to the page.
    if (shelf + 1 == shelves.size()) {
        page.top = shelves[shelf].y;
        shelves.pop_back();
    }
}

Raster uploadRaster(SDL_Renderer* renderer, TextureAtlas* atlas, SDL_Surface& surface) {
    if (atlas) {
        if (const std::optional<Raster> placed = atlas->place(surface)) return *placed;
    }
    // In the renderer's own format: converted once here, not on every draw.
    const Uint32 format = textureFormat(renderer);
    OwnedSurface converted(surface.format->format == format ? nullptr : SDL_ConvertSurfaceFormat(&surface, format, 0));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted ? converted.get() : &surface);
    if (!texture) return {};
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, surface.w, surface.h};
}

}  // namespace platform::sdl
