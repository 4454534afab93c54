// offscreen_canvas.cpp - a software renderer over a surface of the canvas's size.
#include "platform/sdl/offscreen_canvas.hpp"

#include "platform/log.hpp"
#include "platform/ui/canvas.hpp"

#include <SDL.h>

namespace platform::sdl {

// Draws the engine's frames in memory, with a software renderer whose target is a surface that the
// canvas owns. create makes the surface, then the renderer on it, and hands both to the
// constructor. render draws a frame into the surface, and pixel reads it back straight from the
// surface's memory.
std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(const std::filesystem::path& pictures) {
    return create(static_cast<int>(ui::kCanvasWidth), static_cast<int>(ui::kCanvasHeight), pictures);
}

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height, const std::filesystem::path& pictures) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log::error("no offscreen canvas: {}", SDL_GetError());
        // The surface may be null here, which SDL_FreeSurface ignores.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if (width != static_cast<int>(ui::kCanvasWidth) || height != static_cast<int>(ui::kCanvasHeight)) {
        SDL_RenderSetLogicalSize(renderer, static_cast<int>(ui::kCanvasWidth), static_cast<int>(ui::kCanvasHeight));
    }
    return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(surface, renderer, pictures));
}

OffscreenCanvas::OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer, const std::filesystem::path& pictures)
    : surface_(surface), renderer_(renderer), scene_(std::make_unique<SceneRenderer>(renderer, pictures)) {}

OffscreenCanvas::~OffscreenCanvas() {
    scene_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(Engine& engine) {
    scene_->draw(engine);
    // SDL may batch draw calls; without the flush, pixel could read the surface before they are
    // carried out.
    SDL_RenderFlush(renderer_);
}

Rgba OffscreenCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    Rgba out;
    SDL_GetRGBA(value, surface_->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

}  // namespace platform::sdl
