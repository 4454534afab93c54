// text_textures.cpp - fonts, rendering and keeping label text.
#include "platform/sdl/text_textures.hpp"

#include "platform/log.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace platform::sdl {

namespace {

const char* const kFontFiles[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

int wrappedAlign(ui::TextAlignment alignment) {
    switch (alignment) {
        case ui::TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case ui::TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case ui::TextAlignment::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer) : renderer_(renderer), ready_(TTF_Init() == 0) {
    if (!ready_) log::error("no text rendering ({}); labels are drawn as nothing", TTF_GetError());
}

TextTextures::~TextTextures() {
    for (TTF_Font* f : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    if (ready_) TTF_Quit();
}

TTF_Font* TextTextures::font(bool bold) {
    const int index = bold ? 1 : 0;
    if (!fontTried_[index] && ready_) {
        fontTried_[index] = true;
        fonts_[index] = TTF_OpenFont(kFontFiles[index], 32);
        if (!fonts_[index]) log::error("font '{}' missing ({}); labels in it are drawn as nothing", kFontFiles[index], TTF_GetError());
    }
    return fonts_[index];
}

Raster TextTextures::get(std::string_view text, int pixelSize, bool bold, ui::TextAlignment alignment) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const int variant = pixelSize * 8 + (bold ? 4 : 0) + static_cast<int>(alignment);
    if (const std::optional<Raster> kept = cache_.find(text, variant)) return *kept;
    const Raster made = make(text, pixelSize, bold, alignment);
    cache_.add(text, variant, made);
    return made;
}

Raster TextTextures::make(std::string_view text, int pixelSize, bool bold, ui::TextAlignment alignment) {
    TTF_Font* f = font(bold);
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
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const Raster made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        log::errorOnce("label-texture", std::string("a label's text has no texture (") + SDL_GetError() + "); drawn as nothing");
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return made;
}

}  // namespace platform::sdl
