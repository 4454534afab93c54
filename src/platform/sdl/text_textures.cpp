// text_textures.cpp - fonts, rendering and keeping label text.
#include "platform/sdl/text_textures.hpp"

#include "platform/log.hpp"
#include "platform/sdl/texture_atlas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::sdl {

namespace {

// Center leaves the switch for the shared return, so a value outside the three cases is centred as
// well.
int wrappedAlign(ui::TextAlignment alignment) {
    switch (alignment) {
        case ui::TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case ui::TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case ui::TextAlignment::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 110 means 2, 1110 means 3, 11110
        // means 4. A stray continuation byte matches none of them and gets 0.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text counts as malformed too. Only one byte is
        // skipped, so the bytes after it are each looked at afresh.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte, then each further byte adds its low
        // six. For C3 A9, C3 & 1F is 3, and 3 << 6 | 29 gives E9.
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Empty parts are kept, so "a\n\nb" gives three parts and an empty text gives one. The result
// therefore has at least one element.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(at, start)) != std::string::npos; start = end + 1) parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Measures at the size the font is currently set to, so the caller sets that first. A failed
// measurement counts as width 0.
int lineWidth(TTF_Font* font, const std::string& line) {
    int width = 0, height = 0;
    return TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0 ? width : 0;
}

// The text's lines, each broken at spaces to be at most `width` wide where a word allows.
std::vector<std::string> wrapped(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    for (const std::string& given : split(text, '\n')) {
        std::string line;
        for (const std::string& word : split(given, ' ')) {
            const std::string longer = line.empty() ? word : line + ' ' + word;
            // A word too wide by itself still goes onto an empty line, as there is no earlier
            // space to break at.
            if (!line.empty() && lineWidth(font, longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // Also runs for an empty given line, which keeps blank lines in the result.
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, FontFiles files, TextureAtlas* atlas)
    : renderer_(renderer), ready_(TTF_Init() == 0), files_(std::move(files)), atlas_(atlas) {
    if (!ready_) log::error("no text rendering ({}); labels are drawn as nothing", TTF_GetError());
}

TextTextures::~TextTextures() {
    // The font has to be closed while SDL_ttf is still initialised.
    if (font_) TTF_CloseFont(font_);
    if (ready_) TTF_Quit();
}

TTF_Font* TextTextures::font() {
    // The faces are tried once. A failure is remembered as a null font, so later calls neither
    // reopen the files nor log again.
    if (fontTried_ || !ready_) return font_;
    fontTried_ = true;
    const std::filesystem::path* face = &files_.display;
    // The 32 is only a starting size: layOut and make each set their own before using the font.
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
    // Clamped before the key is built, so all sizes above the maximum share one raster.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Size and alignment packed into one number, with room for alignment values 0 to 3 under each
    // size: 32 pixels takes 128 to 131.
    const int variant = pixelSize * 4 + static_cast<int>(alignment);
    if (const std::optional<Raster> kept = cache_.find(text, variant)) return *kept;
    const Raster made = make(text, pixelSize, alignment);
    cache_.add(text, variant, made);
    return made;
}

const TextFit& TextTextures::fit(const std::string& text, float fontSize, float boxWidth, float boxHeight, float minFontSize) {
    if (const auto kept = fits_.find(FitKey{text, fontSize, boxWidth, boxHeight, minFontSize}); kept != fits_.end()) return kept->second;
    // Clearing ends the life of references returned earlier, so a caller should not hold one
    // across a later call with a new key.
    if (fits_.size() > 1024) fits_.clear();  // a counting label lays out a new text each second
    return fits_.emplace(KeptFitKey{text, fontSize, boxWidth, boxHeight, minFontSize}, layOut(text, fontSize, boxWidth, boxHeight, minFontSize)).first->second;
}

TextFit TextTextures::layOut(const std::string& text, float fontSize, float boxWidth, float boxHeight, float minFontSize) {
    TextFit fit{text, fontSize, 0, 0, true, {}};
    TTF_Font* f = font();
    if (!f || text.empty()) return fit;
    for (const char32_t point : codePoints(text)) {
        if (point != '\n' && !TTF_GlyphIsProvided32(f, point)) fit.missing.push_back(point);
    }
    // Whole pixel sizes from the one asked for down to the floor; at each, one line per given
    // line first, then wrapped where the box is tall enough. The first that fits is taken.
    const int asked = std::max(1, static_cast<int>(std::lround(fontSize)));
    // Never above the asked size, so the loop below runs at least once: 20 with a minimum of 30
    // tries just 20.
    const int floor = std::min(asked, std::max(1, static_cast<int>(std::lround(minFontSize))));
    // Each attempt overwrites the result in `fit`, so what is returned is whatever was measured
    // last.
    const auto tryAt = [&](int size, bool mayWrap) {
        TTF_SetFontSize(f, size);
        const int lineSkip = TTF_FontLineSkip(f), height = TTF_FontHeight(f);
        const auto measure = [&](const std::vector<std::string>& lines) {
            int widest = 0;
            for (const std::string& line : lines) widest = std::max(widest, lineWidth(f, line));
            // With fontSize 19.5, asked is 20 and the scale 0.975, so a fit at 16 is reported as
            // 15.6.
            const float scale = fontSize / static_cast<float>(asked);  // back to the canvas pixels asked in
            fit.lines.clear();
            for (std::size_t i = 0; i < lines.size(); ++i) fit.lines += (i ? "\n" : "") + lines[i];
            fit.fontSize = static_cast<float>(size) * scale;
            fit.width = static_cast<float>(widest) * scale;
            // The last line counts its full height, those before it one line skip each: height 30,
            // skip 32 and three lines make 94.
            fit.height = static_cast<float>(height + lineSkip * (static_cast<int>(lines.size()) - 1)) * scale;
            fit.fits = (boxWidth <= 0 || fit.width <= boxWidth) && (boxHeight <= 0 || fit.height <= boxHeight);
            return fit.fits;
        };
        if (measure(split(text, '\n'))) return true;
        // The box width is turned into font pixels, the reverse of `scale`: 195 at fontSize 19.5
        // becomes 200.
        return mayWrap && boxWidth > 0 && measure(wrapped(f, text, static_cast<int>(boxWidth * static_cast<float>(asked) / fontSize)));
    };
    for (int size = asked; size >= floor; --size) {
        if (tryAt(size, true)) return fit;
    }
    // The loop's last attempt may have left wrapped lines in `fit`; this replaces them with the
    // given lines.
    tryAt(floor, false);
    return fit;  // over its box even at the floor, on one line: the caller tells
}

Raster TextTextures::make(std::string_view text, int pixelSize, ui::TextAlignment alignment) {
    TTF_Font* f = font();
    if (!f) return {};
    // The font is shared with layOut, which leaves it at the last size it tried.
    TTF_SetFontSize(f, pixelSize);
    TTF_SetFontWrappedAlign(f, wrappedAlign(alignment));
    const std::string line(text);
    ++renders_;
    // A wrap length of 0 breaks only at newlines, so the lines chosen by layOut stay as they are.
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
