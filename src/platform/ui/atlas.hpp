// atlas.hpp - pictures by name and their pixel sizes, known without a display: read from
// assets/pictures/manifest.json, written by scripts/picture-manifest from the SVG files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform::ui {

struct PictureSize {
    float width = 0, height = 0;  // canvas pixels
};

class Atlas {
public:
    // The game's pictures, loaded on first use.
    static Atlas& shared();

    explicit Atlas(const std::filesystem::path& manifest);

    // nullptr for a name the assets lack (logged once per name).
    const PictureSize* find(std::string_view picture) const;
    bool contains(std::string_view picture) const { return pictures_.find(picture) != pictures_.end(); }
    const std::map<std::string, PictureSize, std::less<>>& pictures() const { return pictures_; }

private:
    std::map<std::string, PictureSize, std::less<>> pictures_;
};

}  // namespace platform::ui
