// text_textures.hpp - label text as textures, rendered once per string, pixel size, weight
// and alignment with DejaVu Sans (Debian's fonts-dejavu-core). Text is rendered white and
// tinted when drawn, so a colour change renders nothing new. A missing font is logged once
// and labels are drawn as nothing.
#pragma once

#include "platform/sdl/texture_cache.hpp"
#include "platform/ui/label.hpp"

#include <string_view>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class TextTextures {
public:
    static constexpr int kMaxPixelSize = 512;

    explicit TextTextures(SDL_Renderer* renderer);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // `text` (UTF-8, lines split at '\n') at `pixelSize` pixels per em, made on first use.
    Raster get(std::string_view text, int pixelSize, bool bold, ui::TextAlignment alignment);
    // Strings rendered so far.
    std::size_t renders() const { return renders_; }
    void endFrame() { cache_.endFrame(); }

private:
    Raster make(std::string_view text, int pixelSize, bool bold, ui::TextAlignment alignment);
    TTF_Font* font(bool bold);

    SDL_Renderer* renderer_;
    bool ready_;
    TTF_Font* fonts_[2] = {nullptr, nullptr};  // regular, bold
    bool fontTried_[2] = {false, false};
    TextureCache cache_;
    std::size_t renders_ = 0;
};

}  // namespace platform::sdl
