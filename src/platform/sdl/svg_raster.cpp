// svg_raster.cpp - rewriting the root element's size, then SDL2_image's SVG loader.
#include "platform/sdl/svg_raster.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <string>
#include <vector>

namespace platform::sdl {

namespace {

constexpr auto npos = std::string_view::npos;

struct Attribute {
    std::string_view name, value;
    char quote;
};

// std::isspace is undefined for negative values, which bytes of UTF-8 text are wherever char is
// signed; hence the cast.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The first "<svg" that opens an element (not "<svgfoo").
std::size_t rootStart(std::string_view svg) {
    for (std::size_t at = svg.find("<svg"); at != npos; at = svg.find("<svg", at + 1)) {
        // When the text ends right after "<svg", the zero stands in for the next character and
        // matches none of the accepted ones.
        const char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (isSpace(next) || next == '>' || next == '/') return at;
    }
    return npos;
}

// Reads the attributes from `at` to the '/' or '>' closing the tag; `end` is left there.
bool readAttributes(std::string_view svg, std::size_t at, std::vector<Attribute>& attributes, std::size_t& end) {
    // Succeeds only on well-formed name="value" pairs. Text that ends early, an attribute without
    // a value or an unquoted value returns false, and sizedSvg then gives up. The stored views
    // point into svg, so they are valid only as long as its text is.
    const std::size_t n = svg.size();
    for (;;) {
        while (at < n && isSpace(svg[at])) ++at;
        if (at >= n) return false;
        // Tested only between attributes. A slash or '>' inside a value, as in a namespace
        // address, is passed over by the search for the closing quote.
        if (svg[at] == '>' || svg[at] == '/') {
            end = at;
            return true;
        }
        const std::size_t nameStart = at;
        while (at < n && !isSpace(svg[at]) && svg[at] != '=' && svg[at] != '>' && svg[at] != '/') ++at;
        const std::string_view name = svg.substr(nameStart, at - nameStart);
        while (at < n && isSpace(svg[at])) ++at;
        if (at >= n || svg[at] != '=') return false;
        ++at;
        while (at < n && isSpace(svg[at])) ++at;
        if (at >= n || (svg[at] != '"' && svg[at] != '\'')) return false;
        const char quote = svg[at++];
        const std::size_t valueEnd = svg.find(quote, at);
        if (valueEnd == npos) return false;
        attributes.push_back({name, svg.substr(at, valueEnd - at), quote});
        at = valueEnd + 1;
    }
}

// "48" or "48px"; other units cannot be turned into a viewBox.
std::optional<float> pixels(std::string_view value) {
    float number = 0;
    // std::from_chars needs no terminating zero, which a view into the middle of the text lacks,
    // and ignores the locale, so "1.5" reads the same everywhere. It takes no leading space, so "
    // 48" is refused.
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || number <= 0) return std::nullopt;
    const std::string_view unit(rest, static_cast<std::size_t>(value.data() + value.size() - rest));
    if (!unit.empty() && unit != "px") return std::nullopt;
    return number;
}

const Attribute* findAttribute(const std::vector<Attribute>& attributes, std::string_view name) {
    for (const Attribute& a : attributes) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> sizedSvg(std::string_view svg, int width, int height) {
    const std::size_t start = rootStart(svg);
    if (start == npos) return std::nullopt;
    std::vector<Attribute> attributes;
    std::size_t end = 0;
    if (!readAttributes(svg, start + 4, attributes, end)) return std::nullopt;

    // The text up to and including "<svg" is kept as it is, so an XML declaration or comments
    // before the root survive.
    std::string out(svg.substr(0, start + 4));
    for (const Attribute& a : attributes) {
        // These three are written anew below. Keeping the old ones would give the element the same
        // attribute twice, which XML forbids.
        if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio") continue;
        // The original quote character is reused, because the value may contain the other kind.
        out.append(" ").append(a.name).append("=").append(1, a.quote).append(a.value).append(1, a.quote);
    }
    // Without a viewBox the drawing has no coordinate range to scale from, and a new width and
    // height would only change the visible area. The old size supplies it: "48px" by "24" gives
    // viewBox="0 0 48.000000 24.000000".
    if (!findAttribute(attributes, "viewBox")) {
        const Attribute* oldWidth = findAttribute(attributes, "width");
        const Attribute* oldHeight = findAttribute(attributes, "height");
        const auto w = oldWidth ? pixels(oldWidth->value) : std::nullopt;
        const auto h = oldHeight ? pixels(oldHeight->value) : std::nullopt;
        if (!w || !h) return std::nullopt;
        out += " viewBox=\"0 0 " + std::to_string(*w) + " " + std::to_string(*h) + "\"";
    }
    // With "none" each axis is scaled on its own, so the drawing fills exactly width x height even
    // when the proportions differ; otherwise it would be fitted inside with empty margins.
    out += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
    // Continues from the closing '/' or '>', so a self-closing root stays one.
    out.append(svg.substr(end));
    return out;
}

SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height, std::string& error) {
    const std::optional<std::string> sized = sizedSvg(svg, width, height);
    // The size check guards the cast to int below, as SDL takes the length as an int.
    if (!sized || sized->size() > static_cast<std::size_t>(INT_MAX)) {
        error = "no <svg> root element with a viewBox or a size";
        return nullptr;
    }
    // The stream reads straight from the string without copying, so sized must live until the
    // stream is closed.
    SDL_RWops* source = SDL_RWFromConstMem(sized->data(), static_cast<int>(sized->size()));
    SDL_Surface* surface = source ? IMG_LoadSVG_RW(source) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not loading worked.
    if (source) SDL_RWclose(source);
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    // PictureTextures records the requested size as the raster's own and cuts its source
    // rectangles from that, so a surface of another size is refused.
    if (surface->w != width || surface->h != height) {
        error = "rasterised at " + std::to_string(surface->w) + " x " + std::to_string(surface->h) + " instead of " +
                std::to_string(width) + " x " + std::to_string(height);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The caller owns the surface and frees it.
    return surface;
}

}  // namespace platform::sdl
