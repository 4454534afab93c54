// atlas.cpp - the picture manifest.
#include "platform/ui/atlas.hpp"

#include "platform/assets.hpp"
#include "platform/log.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform::ui {

// Reads picture sizes from a JSON manifest into a map once, then answers lookups by name from it.
// A failed load leaves the map empty or partly filled, so callers meet it as nullptr from find().
Atlas& Atlas::shared() {
    static Atlas atlas(assets::find("pictures/manifest.json"));  // outlives games: the pictures' manifest
    return atlas;
}

Atlas::Atlas(const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    if (!in) {
        log::error("picture manifest '{}' missing; every picture is drawn as nothing", manifest.string());
        return;
    }
    try {
        const auto json = nlohmann::json::parse(in);
        for (const auto& [name, size] : json.at("pictures").items()) {
            // Either at() throws before the map is touched, and the throw also ends the loop: with
            // a, b (lacking h) and c, only a is kept.
            const PictureSize read{size.at("w").get<float>(), size.at("h").get<float>()};  // both, or none
            pictures_[name] = read;
        }
    } catch (const nlohmann::json::exception& e) {
        log::error("picture manifest '{}' unreadable ({}); pictures read so far are kept", manifest.string(), e.what());
    }
}

const PictureSize* Atlas::find(std::string_view picture) const {
    auto found = pictures_.find(picture);
    // The pointer leads into the map's own node, so it lasts as long as the atlas.
    if (found != pictures_.end()) return &found->second;
    if (!picture.empty()) log::errorOnce(std::string("picture:") + std::string(picture), "picture '" + std::string(picture) + "' missing; drawn as nothing");
    return nullptr;
}

}  // namespace platform::ui
