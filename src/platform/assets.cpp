// assets.cpp - the asset roots: an installed game's prefix, else the build tree's generated
// files first, then the sources.
#include "platform/assets.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <set>
#include <string>
#endif
#include <system_error>

namespace platform::assets {

namespace {
// Turns a relative asset name into a path under one of several roots, and in the browser fetches
// absent files on demand. A root given to setRoot is kept here and wins over the build and source
// folders, with no check that the file exists. installedRoot only reports a folder; it takes
// effect once passed to setRoot.
std::optional<std::filesystem::path> overrideRoot;
}

void setRoot(const std::filesystem::path& root) { overrideRoot = root; }

std::filesystem::path find(std::string_view relative) {
    if (overrideRoot) return *overrideRoot / relative;
    std::error_code ignored;
    std::filesystem::path built = std::filesystem::path(TAMBORLY_BUILD_ASSETS) / relative;
    if (std::filesystem::exists(built, ignored)) return built;
    return std::filesystem::path(TAMBORLY_SOURCE_ASSETS) / relative;
}

#ifdef __EMSCRIPTEN__
namespace {

std::set<std::string>& fetching() {
    static std::set<std::string> files;  // outlives games: a page fetches each file once
    return files;
}

void arrived(const char* file) { fetching().erase(file); }
void failed(const char* file) { fetching().erase(file); }

}  // namespace

bool ready(std::string_view relative) {
    const std::filesystem::path file = find(relative);
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) return true;
    // insert reports true only for a file not already being fetched, so repeated asks start one
    // download. Both callbacks remove the entry, which lets a failed file be tried again.
    if (fetching().insert(file.string()).second) {
        std::filesystem::create_directories(file.parent_path(), ignored);
        emscripten_async_wget(("later/" + std::string(relative)).c_str(), file.c_str(), arrived, failed);
    }
    return false;
}
#else
bool ready(std::string_view) { return true; }
#endif

std::optional<std::filesystem::path> installedRoot() {
    char* base = SDL_GetBasePath();  // the program's folder, with a trailing separator
    if (!base) return std::nullopt;
    const std::filesystem::path programFolder(base);
    SDL_free(base);
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(programFolder / TAMBORLY_DATA_FROM_PROGRAM, error);
    // The manifest's presence is what marks the folder as installed data.
    if (error || !std::filesystem::exists(root / "pictures/manifest.json", error)) return std::nullopt;
    return root;
}

}  // namespace platform::assets
