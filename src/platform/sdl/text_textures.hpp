// text_textures.hpp - label text as textures, rendered once per string, pixel size and
// alignment, in the game's display face (Dosis ExtraBold, Debian's fonts-dosis). Text is
// rendered white and tinted when drawn, so a colour change renders nothing new. A missing
// display face is logged once and labels are drawn in the fallback face (DejaVu Sans Bold,
// fonts-dejavu-core); with neither, once more, and labels are drawn as nothing.
#pragma once

#include "platform/sdl/texture_cache.hpp"
#include "platform/ui/label.hpp"

#include <filesystem>
#include <string_view>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// Where Debian keeps the two faces (the browser build puts them at the same paths).
struct FontFiles {
    std::filesystem::path display = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
    std::filesystem::path fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class TextTextures {
public:
    static constexpr int kMaxPixelSize = 512;

    // Small rasters go into `atlas` when there is one (it must outlive this).
    explicit TextTextures(SDL_Renderer* renderer, FontFiles files = {}, TextureAtlas* atlas = nullptr);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // `text` (UTF-8, lines split at '\n') at `pixelSize` pixels per em, made on first use.
    Raster get(std::string_view text, int pixelSize, ui::TextAlignment alignment);
    // Strings rendered so far.
    std::size_t renders() const { return renders_; }
    // The face labels are drawn in, once the first has been: empty when there is none.
    const std::filesystem::path& faceInUse() const { return faceInUse_; }
    void endFrame() { cache_.endFrame(); }

private:
    Raster make(std::string_view text, int pixelSize, ui::TextAlignment alignment);
    TTF_Font* font();

    SDL_Renderer* renderer_;
    bool ready_;
    FontFiles files_;
    TextureAtlas* atlas_;
    TTF_Font* font_ = nullptr;
    bool fontTried_ = false;
    std::filesystem::path faceInUse_;
    TextureCache cache_;
    std::size_t renders_ = 0;
};

}  // namespace platform::sdl
