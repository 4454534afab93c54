// assets.hpp - where the game's files are found. Pictures and recipes live in the source
// tree's assets/; sounds and voices are made at build time into the build tree's assets/; an
// installed game keeps both in its prefix's share/games/tamborly/. Every file the game reads
// (besides the store) is reached through here.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::assets {

// The file for `relative` (e.g. "pictures/manifest.json"): the build tree's copy when it has
// one, else the source tree's. The result may not exist; callers log what they miss.
std::filesystem::path find(std::string_view relative);

// Whether the file for `relative` can be read now. In the browser the files kept out of the
// first download (the page's later/ folder: each kitchen's music) are fetched on the first
// ask, into the place find() gives, and are ready once they have arrived (the page's service
// worker keeps them for offline play from then on); a fetch that fails is asked again on the
// next ask. Everywhere else every file is ready.
bool ready(std::string_view relative);

// Overrides both roots (tests and installed builds): the folder holding pictures/, sounds/...
void setRoot(const std::filesystem::path& root);

// The data folder of an installed game, found from the program's own folder (games/ beside
// share/games/tamborly/ in its prefix, wherever that prefix is and whatever the working folder);
// none when the program runs from its build tree.
std::optional<std::filesystem::path> installedRoot();

}  // namespace platform::assets
