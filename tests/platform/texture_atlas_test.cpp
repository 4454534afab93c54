// Packing rasters into atlas pages on the software renderer: each placed raster, drawn from
// its page, shows its own pixels and edge as others come and go; what does not fit falls back
// to a texture of its own; an emptied page is used afresh.
#include "platform/sdl/texture_atlas.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::sdl::Raster;
using platform::sdl::TextureAtlas;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A width x height surface of one opaque colour, told apart by `index`.
Surface solid(int width, int height, int index) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(40 + index * 7), static_cast<Uint8>(index * 13), 200, 255));
    return s;
}

class TextureAtlasTest : public ::testing::Test {
protected:
    TextureAtlasTest()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 600, 600, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(target.get())),
          atlas(std::make_unique<TextureAtlas>(renderer)) {}
    ~TextureAtlasTest() override {
        atlas.reset();
        SDL_DestroyRenderer(renderer);
    }

    struct Placed {
        Raster raster;
        int index;
    };

    Placed place(int width, int height, int index) {
        const Surface s = solid(width, height, index);
        const std::optional<Raster> raster = atlas->place(*s);
        EXPECT_TRUE(raster) << width << " x " << height;
        return {raster.value_or(Raster{}), index};
    }

    Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x]; }

    // The raster and one pixel of the frame around it, copied from its page unscaled onto
    // black: the picture's colour wherever a texture of its own would show it.
    void expectIntact(const Placed& p) {
        const Raster& r = p.raster;
        ASSERT_TRUE(r.texture);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect source{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
        const SDL_Rect dest{0, 0, r.width + 2, r.height + 2};
        SDL_RenderCopy(renderer, r.texture, &source, &dest);
        SDL_RenderFlush(renderer);
        const Uint32 expected = static_cast<const Uint32*>(solid(1, 1, p.index)->pixels)[0];
        const std::pair<int, int> points[] = {{0, 0}, {r.width + 1, 0}, {0, r.height + 1}, {r.width + 1, r.height + 1},
                                              {1, 1}, {r.width, r.height}, {(r.width + 2) / 2, (r.height + 2) / 2}};
        for (const auto& [x, y] : points) {
            ASSERT_EQ(pixel(x, y), expected) << "raster " << p.index << " (" << r.width << " x " << r.height << " at " << r.x << ", "
                                             << r.y << "), pixel " << x << ", " << y;
        }
    }

    Surface target;
    SDL_Renderer* renderer;
    std::unique_ptr<TextureAtlas> atlas;
};

TEST_F(TextureAtlasTest, RastersKeepTheirPixelsAndEdgesAsOthersComeAndGo) {
    // Sizes as a frame's pictures and labels have them, some near each other (one shelf).
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 40}, {512, 512}, {300, 17}, {64, 64}, {63, 61}, {200, 120}, {17, 300},
                                         {90, 30}, {91, 31}, {12, 12}, {480, 60}, {45, 45}, {46, 44}, {128, 9}, {7, 130}};
    std::vector<Placed> live;
    int index = 0;
    for (int round = 0; round < 3; ++round) {
        for (const auto& [w, h] : sizes) live.push_back(place(w, h, index++));
    }
    for (const Placed& p : live) expectIntact(p);

    // Every other one given back: the same sizes again take the freed slots.
    const auto keepEveryOther = [&](std::size_t from) {
        std::vector<Placed> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (i >= from && i % 2) {
                atlas->release(live[i].raster);
            } else {
                kept.push_back(live[i]);
            }
        }
        live = kept;
    };
    keepEveryOther(0);
    for (const auto& [w, h] : sizes) live.push_back(place(w, h, index++));
    for (const Placed& p : live) expectIntact(p);
    EXPECT_EQ(atlas->pages(), 1) << "freed slots are taken again";
}

TEST_F(TextureAtlasTest, EmptiedShelvesBetweenOthersAreJoinedAndTakenForOtherHeights) {
    // Shelves of 16, 512, 496, 464 and 448 pixels, top to bottom: 112 left below them.
    std::vector<Placed> live;
    for (const int height : {1, 500, 480, 460, 440}) live.push_back(place(10, height, height));
    atlas->release(live[2].raster);
    atlas->release(live[3].raster);
    // 480 + 304 + 160 pixels of shelves fit only in the 960 the two emptied ones leave.
    for (const int height : {470, 470, 300, 150}) live.push_back(place(10, height, height + 1));
    EXPECT_EQ(atlas->pages(), 1);
    for (const Placed& p : live) {
        if (p.index != 480 && p.index != 460) expectIntact(p);
    }
}

// Rasters of many heights (a label shrinking away) each open a shelf; once the page has no
// height left, one of yet another height goes onto a taller shelf, not onto a new page.
TEST_F(TextureAtlasTest, ARasterOfANewHeightTakesATallerShelfBeforeANewPage) {
    std::vector<Placed> placed;
    const int framed = 2 * TextureAtlas::kGutter;
    for (int shelf = 512; shelf >= 448; shelf -= 16) placed.push_back(place(20, shelf - framed, shelf));  // 512 + 496 + 480 + 464, then 448
    EXPECT_EQ(atlas->pages(), 1);
    for (const Placed& p : placed) expectIntact(p);
}

TEST_F(TextureAtlasTest, APageBeyondTheFirstGoesWithItsLastRaster) {
    std::vector<Placed> placed;
    for (int i = 0; atlas->pages() < 2; ++i) placed.push_back(place(TextureAtlas::kMaxItemSide, TextureAtlas::kMaxItemSide, i));
    SDL_Texture* first = placed.front().raster.texture;
    ASSERT_NE(placed.back().raster.texture, first);
    atlas->release(placed.back().raster);
    EXPECT_EQ(atlas->pages(), 1) << "the second page held one raster and is gone";
    placed.pop_back();
    for (const Placed& p : placed) expectIntact(p);
    const Placed again = place(TextureAtlas::kMaxItemSide, TextureAtlas::kMaxItemSide, 50);
    EXPECT_EQ(atlas->pages(), 2) << "made anew when the first is full again";
    EXPECT_NE(again.raster.texture, first);
    expectIntact(again);
}

TEST_F(TextureAtlasTest, WhatDoesNotFitGetsATextureOfItsOwnAndAnEmptiedPageIsUsedAfresh) {
    const Surface large = solid(TextureAtlas::kMaxItemSide + 1, 10, 1);
    EXPECT_FALSE(atlas->place(*large));
    const Raster own = platform::sdl::uploadRaster(renderer, atlas.get(), *large);
    EXPECT_TRUE(own.texture && !own.atlas && own.x == 0 && own.y == 0 && own.width == large->w && own.height == large->h);
    SDL_DestroyTexture(own.texture);

    // Rasters of the largest side fill every page; the next finds no room.
    std::vector<Placed> full;
    for (int i = 0; i < 100; ++i) {
        const Surface s = solid(TextureAtlas::kMaxItemSide, TextureAtlas::kMaxItemSide, i);
        const std::optional<Raster> raster = atlas->place(*s);
        if (!raster) break;
        full.push_back({*raster, i});
    }
    EXPECT_EQ(atlas->pages(), TextureAtlas::kMaxPages);
    ASSERT_GE(full.size(), 2u * TextureAtlas::kMaxPages);
    const Surface more = solid(TextureAtlas::kMaxItemSide, TextureAtlas::kMaxItemSide, 99);
    EXPECT_FALSE(atlas->place(*more));
    const Raster fallback = platform::sdl::uploadRaster(renderer, atlas.get(), *more);
    EXPECT_TRUE(fallback.texture && !fallback.atlas);
    SDL_DestroyTexture(fallback.texture);

    // The first page emptied takes rasters again, from its top left.
    SDL_Texture* first = full.front().raster.texture;
    std::vector<Placed> others;
    for (const Placed& p : full) {
        if (p.raster.texture == first) {
            atlas->release(p.raster);
        } else {
            others.push_back(p);
        }
    }
    const Placed again = place(100, 50, 200);
    EXPECT_EQ(again.raster.texture, first);
    EXPECT_EQ(again.raster.x, TextureAtlas::kGutter);
    EXPECT_EQ(again.raster.y, TextureAtlas::kGutter);
    expectIntact(again);
    for (const Placed& p : others) expectIntact(p);
}

}  // namespace
