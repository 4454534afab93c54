// texture_cache.cpp - lookups by name and variant, and freeing what is no longer drawn.
#include "platform/sdl/texture_cache.hpp"

#include "platform/sdl/texture_atlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace platform::sdl {

namespace {
// Only every 60th frame sweeps, so a raster goes 601 to 660 frames after its last use: last used
// in frame 0, it passes the sweep at 600 (0 + 600 >= 600) and is freed at 660.
constexpr std::uint64_t kSweepEveryFrames = 60;

void destroy(const Raster& raster) {
    // The atlas is asked first: such a raster's texture is a whole page, and destroying it would
    // take its neighbours too. A failed make has neither atlas nor texture and needs nothing.
    if (raster.atlas) {
        raster.atlas->release(raster);
    } else if (raster.texture) {
        SDL_DestroyTexture(raster.texture);
    }
}
}  // namespace

// Rasters hold a bare pointer to their atlas, so the atlas must outlive this cache.
TextureCache::~TextureCache() {
    for (auto& [name, named] : names_) {
        for (const Entry& e : named.entries) destroy(e.raster);
    }
}

std::optional<Raster> TextureCache::find(std::string_view name, int variant) {
    const auto found = names_.find(name);
    if (found == names_.end()) return std::nullopt;
    for (Entry& e : found->second.entries) {
        if (e.variant != variant) continue;
        e.lastUsed = frame_;
        // A failed make comes back as a raster without a texture, not as nullopt, which tells the
        // caller not to try again.
        return e.raster;
    }
    return std::nullopt;
}

std::optional<Raster> TextureCache::closest(std::string_view name, int width, int height) {
    const auto found = names_.find(name);
    if (found == names_.end()) return std::nullopt;
    Entry* best = nullptr;
    int bestDistance = 0;
    for (Entry& e : found->second.entries) {
        if (!e.raster.texture) continue;
        // For a wanted 100x50, a 90x45 raster is 10 + 5 = 15 away and beats a 120x50 one at 20; on
        // a tie the one added earlier stays.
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
    const auto found = names_.find(name);
    if (found == names_.end()) return false;
    const auto& entries = found->second.entries;
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.made < frame_ && e.made + frames > frame_; });
}

std::uint64_t TextureCache::framesMissedBefore(std::string_view name, int variant) {
    auto found = names_.find(name);
    if (found == names_.end()) found = names_.emplace(std::string(name), Named{}).first;
    auto& missed = found->second.missed;
    // A record last missed in frame 99 survives in frame 100, one from 98 does not, so a gap of
    // one frame starts the count again.
    std::erase_if(missed, [this](const Missed& m) { return m.last + 1 < frame_; });
    const auto same = std::find_if(missed.begin(), missed.end(), [&](const Missed& m) { return m.variant == variant; });
    if (same == missed.end()) {
        missed.push_back({variant, frame_, frame_});
        return 0;
    }
    same->last = frame_;
    // Missed in each frame from 10 to 14, a variant gives 0, 1, 2, 3, 4; asking twice in a frame
    // changes nothing.
    return frame_ - same->first;
}

void TextureCache::add(std::string_view name, int variant, Raster raster) {
    auto found = names_.find(name);
    if (found == names_.end()) found = names_.emplace(std::string(name), Named{}).first;
    // Nothing checks for an entry of the same variant: find() would go on returning the older one.
    found->second.entries.push_back({variant, raster, frame_, frame_});
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEveryFrames == 0) forgetUnused();
}

void TextureCache::forgetUnused() {
    for (auto it = names_.begin(); it != names_.end();) {
        // The predicate frees as it decides, which works because erase_if calls it exactly once
        // for each entry.
        std::erase_if(it->second.entries, [this](const Entry& e) {
            if (e.lastUsed + kForgetAfterFrames >= frame_) return false;
            destroy(e.raster);
            return true;
        });
        std::erase_if(it->second.missed, [this](const Missed& m) { return m.last + 1 < frame_; });
        // A name stays while either list holds something, since dropping it earlier would lose a
        // running count of misses.
        it = it->second.entries.empty() && it->second.missed.empty() ? names_.erase(it) : std::next(it);
    }
}

}  // namespace platform::sdl
