// assets.hpp - where the game's files are found. Pictures and recipes live in the source
// tree's assets/; sounds and voices are made at build time into the build tree's assets/.
// Every file the game reads (besides the store) is reached through here.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform::assets {

// The file for `relative` (e.g. "pictures/manifest.json"): the build tree's copy when it has
// one, else the source tree's. The result may not exist; callers log what they miss.
std::filesystem::path find(std::string_view relative);

// Overrides both roots (tests and installed builds): the folder holding pictures/, sounds/...
void setRoot(const std::filesystem::path& root);

}  // namespace platform::assets
