// text_textures.cpp - fonts, rendering and keeping label text.
#include "platform/sdl/text_textures.hpp"

#include "platform/log.hpp"
#include "platform/sdl/texture_atlas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace platform::sdl {

namespace {

int wrappedAlign(ui::TextAlignment alignment) {
    switch (alignment) {
        case ui::TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case ui::TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case ui::TextAlignment::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, FontFiles files, TextureAtlas* atlas)
    : renderer_(renderer), ready_(TTF_Init() == 0), files_(std::move(files)), atlas_(atlas) {
    if (!ready_) log::error("no text rendering ({}); labels are drawn as nothing", TTF_GetError());
}

TextTextures::~TextTextures() {
    if (font_) TTF_CloseFont(font_);
    if (ready_) TTF_Quit();
}

TTF_Font* TextTextures::font() {
    if (fontTried_ || !ready_) return font_;
    fontTried_ = true;
    const std::filesystem::path* face = &files_.display;
    font_ = TTF_OpenFont(face->c_str(), 32);
    if (!font_) {
        log::error("font '{}' missing ({}); labels are drawn in '{}'", files_.display.string(), TTF_GetError(), files_.fallback.string());
        face = &files_.fallback;
        font_ = TTF_OpenFont(face->c_str(), 32);
        if (!font_) log::error("font '{}' missing too ({}); labels are drawn as nothing", files_.fallback.string(), TTF_GetError());
    }
    if (font_) faceInUse_ = *face;
    return font_;
}

Raster TextTextures::get(std::string_view text, int pixelSize, ui::TextAlignment alignment) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const int variant = pixelSize * 4 + static_cast<int>(alignment);
    if (const std::optional<Raster> kept = cache_.find(text, variant)) return *kept;
    const Raster made = make(text, pixelSize, alignment);
    cache_.add(text, variant, made);
    return made;
}

Raster TextTextures::make(std::string_view text, int pixelSize, ui::TextAlignment alignment) {
    TTF_Font* f = font();
    if (!f) return {};
    TTF_SetFontSize(f, pixelSize);
    TTF_SetFontWrappedAlign(f, wrappedAlign(alignment));
    const std::string line(text);
    ++renders_;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, line.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        log::errorOnce("label-text", std::string("a label's text could not be rendered (") + TTF_GetError() + "); drawn as nothing");
        return {};
    }
    const Raster made = uploadRaster(renderer_, atlas_, *surface);
    SDL_FreeSurface(surface);
    if (!made.texture) log::errorOnce("label-texture", std::string("a label's text has no texture (") + SDL_GetError() + "); drawn as nothing");
    return made;
}

}  // namespace platform::sdl
