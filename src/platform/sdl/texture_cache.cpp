// texture_cache.cpp - lookups by name and variant, and freeing what is no longer drawn.
#include "platform/sdl/texture_cache.hpp"

#include "platform/sdl/texture_atlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace platform::sdl {

namespace {
constexpr std::uint64_t kSweepEveryFrames = 60;

void destroy(const Raster& raster) {
    if (raster.atlas) {
        raster.atlas->release(raster);
    } else if (raster.texture) {
        SDL_DestroyTexture(raster.texture);
    }
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, entries] : entries_) {
        for (const Entry& e : entries) destroy(e.raster);
    }
}

std::optional<Raster> TextureCache::find(std::string_view name, int variant) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    for (Entry& e : found->second) {
        if (e.variant != variant) continue;
        e.lastUsed = frame_;
        return e.raster;
    }
    return std::nullopt;
}

std::optional<Raster> TextureCache::closest(std::string_view name, int width, int height) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    Entry* best = nullptr;
    int bestDistance = 0;
    for (Entry& e : found->second) {
        if (!e.raster.texture) continue;
        const int distance = std::abs(e.raster.width - width) + std::abs(e.raster.height - height);
        if (best && distance >= bestDistance) continue;
        best = &e;
        bestDistance = distance;
    }
    if (!best) return std::nullopt;
    best->lastUsed = frame_;
    return best->raster;
}

bool TextureCache::madeWithin(std::string_view name, std::uint64_t frames) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](const Entry& e) { return e.made < frame_ && e.made + frames > frame_; });
}

void TextureCache::add(std::string_view name, int variant, Raster raster) {
    auto found = entries_.find(name);
    if (found == entries_.end()) found = entries_.emplace(std::string(name), std::vector<Entry>{}).first;
    found->second.push_back({variant, raster, frame_, frame_});
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEveryFrames == 0) forgetUnused();
}

void TextureCache::forgetUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        std::erase_if(it->second, [this](const Entry& e) {
            if (e.lastUsed + kForgetAfterFrames >= frame_) return false;
            destroy(e.raster);
            return true;
        });
        it = it->second.empty() ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace platform::sdl
