// assets.cpp - the asset roots: the build tree's generated files first, then the sources.
#include "platform/assets.hpp"

#include <optional>
#include <system_error>

namespace platform::assets {

namespace {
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

}  // namespace platform::assets
