// text_textures.hpp - label text as textures, rendered once per string, pixel size and
// alignment, in the game's display face (Dosis ExtraBold, Debian's fonts-dosis). Text is
// rendered white and tinted when drawn, so a colour change renders nothing new. A missing
// display face is logged once and labels are drawn in the fallback face (DejaVu Sans Bold,
// fonts-dejavu-core); with neither, once more, and labels are drawn as nothing.
#pragma once

#include "platform/sdl/texture_cache.hpp"
#include "platform/ui/label.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// Where Debian keeps the two faces (the browser build puts them at the same paths).
struct FontFiles {
    std::filesystem::path display = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
    std::filesystem::path fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// How a label's text is laid out in its box, in the label's canvas pixels.
struct TextFit {
    std::string lines;                // the text with the line breaks it is drawn with
    float fontSize = 0;               // drawn at: the size asked for, or less to fit
    float width = 0, height = 0;      // of the drawn text
    bool fits = true;                 // within the box (false: still over it at the floor)
    std::vector<char32_t> missing;    // letters the face has no glyph for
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
    // `text` at `fontSize` laid out to fit a box of `boxWidth` x `boxHeight` (0: unbounded):
    // wrapped at spaces where the box has room for more lines, else shrunk, down to
    // `minFontSize` (or `fontSize` when that is less). Kept once laid out.
    const TextFit& fit(const std::string& text, float fontSize, float boxWidth, float boxHeight, float minFontSize);
    // Strings rendered so far.
    std::size_t renders() const { return renders_; }
    // The face labels are drawn in, once the first has been: empty when there is none.
    const std::filesystem::path& faceInUse() const { return faceInUse_; }
    void endFrame() { cache_.endFrame(); }

private:
    Raster make(std::string_view text, int pixelSize, ui::TextAlignment alignment);
    TextFit layOut(const std::string& text, float fontSize, float boxWidth, float boxHeight, float minFontSize);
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
    // Laid-out texts by (text, size, box, floor); found without copying the text.
    struct FitKey {
        std::string_view text;
        float fontSize, boxWidth, boxHeight, minFontSize;
        auto tied() const { return std::tie(text, fontSize, boxWidth, boxHeight, minFontSize); }
    };
    struct KeptFitKey {
        std::string text;
        float fontSize, boxWidth, boxHeight, minFontSize;
        FitKey view() const { return {text, fontSize, boxWidth, boxHeight, minFontSize}; }
    };
    struct FitOrder {
        using is_transparent = void;
        bool operator()(const KeptFitKey& a, const KeptFitKey& b) const { return a.view().tied() < b.view().tied(); }
        bool operator()(const KeptFitKey& a, const FitKey& b) const { return a.view().tied() < b.tied(); }
        bool operator()(const FitKey& a, const KeptFitKey& b) const { return a.tied() < b.view().tied(); }
    };
    std::map<KeptFitKey, TextFit, FitOrder> fits_;
};

}  // namespace platform::sdl
