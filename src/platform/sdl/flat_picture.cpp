// flat_picture.cpp - telling a one-rectangle picture from the SVG text, conservatively: any
// attribute or element not understood makes it a picture like any other.
#include "platform/sdl/flat_picture.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <regex>
#include <string>

namespace platform::sdl {

namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

// Tells three cases apart: a missing attribute gives `absent`, a plain number its value, and other
// text nothing. The whole text must be used up, so "10px" and "100%" are refused rather than read
// as 10 and 100.
std::optional<float> number(const Attributes& attributes, std::string_view name, float absent) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return absent;
    const std::string& text = found->second;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "#rrggbb" or "#rgb" as channels in 0..1.
std::optional<Color> hexColour(std::string_view text) {
    // The length is settled first, so that front() and the digit reads below stay inside the text.
    if (text.size() != 7 && text.size() != 4) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    const bool shortForm = text.size() == 4;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        // The short form doubles each digit: "#f80" reads as ff, 88, 00, which gives 1, 0.533 and
        // 0.
        const std::string digits = shortForm ? std::string(2, text[1 + i]) : std::string(text.substr(1 + 2 * i, 2));
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, value, 16);
        // from_chars stops at the first character that is no hex digit, so "1g" would pass as 1
        // without the test of `end`.
        if (error != std::errc() || end != digits.data() + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], 1};
}

}  // namespace

std::optional<Color> flatColour(std::string_view svg) {
    // The whole document: <svg ...> <rect .../> </svg>, with nothing else but white space.
    static const std::regex document(R"(^\s*(<\?xml[^>]*\?>\s*)?<svg\s([^>]*)>\s*<rect\s([^>]*?)/>\s*</svg>\s*$)");  // outlives games: a constant
    static const std::regex attribute(R"(([A-Za-z][\w:-]*)\s*=\s*"([^"]*)\")");  // outlives games: a constant
    std::match_results<std::string_view::const_iterator> parts;
    // Group 2 holds the attributes of the svg element, group 3 those of the rect.
    if (!std::regex_match(svg.begin(), svg.end(), parts, document)) return std::nullopt;
    const auto read = [&](const std::string& tag, std::initializer_list<std::string_view> allowed) -> std::optional<Attributes> {
        Attributes found;
        for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            // One name outside the list, such as stroke or transform, rejects the picture, since
            // it could change what is drawn.
            if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) return std::nullopt;
            found[name] = (*it)[2];
        }
        return found;
    };
    const auto root = read(parts[2].str(), {"xmlns", "width", "height", "viewBox"});
    const auto rect = read(parts[3].str(), {"x", "y", "width", "height", "rx", "ry", "fill", "fill-opacity", "opacity"});
    if (!root || !rect) return std::nullopt;

    // The frame: the viewBox when there is one (at the origin), else the width and height.
    float frameWidth = 0, frameHeight = 0;
    // The viewBox comes first because the rect's numbers are in its units, whatever width and
    // height say.
    if (const auto box = root->find("viewBox"); box != root->end()) {
        float x = 0, y = 0;
        // The format takes only white space between the numbers, so "0,0,10,10" stops after one
        // and counts as an ordinary picture.
        if (std::sscanf(box->second.c_str(), "%f %f %f %f", &x, &y, &frameWidth, &frameHeight) != 4 || x != 0 || y != 0) return std::nullopt;
    } else {
        const auto width = number(*root, "width", -1), height = number(*root, "height", -1);
        if (!width || !height) return std::nullopt;
        frameWidth = *width, frameHeight = *height;
    }
    const auto x = number(*rect, "x", 0), y = number(*rect, "y", 0), rx = number(*rect, "rx", 0), ry = number(*rect, "ry", 0);
    const auto width = number(*rect, "width", -1), height = number(*rect, "height", -1);
    const auto fillOpacity = number(*rect, "fill-opacity", 1), opacity = number(*rect, "opacity", 1);
    // A malformed number ends here, before the values are dereferenced below.
    if (!x || !y || !rx || !ry || !width || !height || !fillOpacity || !opacity) return std::nullopt;
    // A width missing from both elements reads as -1 twice and would compare equal; the last test
    // refuses it. The comparisons are exact, so a rect of 99.9 in a frame of 100 is not flat.
    if (*x != 0 || *y != 0 || *rx != 0 || *ry != 0 || *width != frameWidth || *height != frameHeight || frameWidth <= 0) return std::nullopt;
    const auto fill = rect->find("fill");
    // A missing fill, a colour name or "none" gives no colour, so such a picture is not flat
    // either.
    std::optional<Color> colour = fill == rect->end() ? std::nullopt : hexColour(fill->second);
    if (!colour) return std::nullopt;
    // With a single shape the two opacities simply multiply: 0.5 and 0.5 give 0.25. Each is
    // clamped first, so 2 and 0.5 give 0.5, not 1.
    colour->a = clamp01(*fillOpacity) * clamp01(*opacity);
    return colour;
}

}  // namespace platform::sdl
