// scene_renderer.cpp - draw order, placing drawables on the canvas, and reading the frame back.
#include "platform/sdl/scene_renderer.hpp"

#include "platform/log.hpp"
#include "platform/output_file.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/atlas.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/touch_area.hpp"
#include "platform/ui/widget.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::sdl {

// A raster laid over the canvas, in the renderer's logical (canvas) pixels, y down.
struct Sprite {
    Raster raster;
    SDL_Rect source;
    SDL_FRect dest;
    SDL_FPoint pivot;  // the turning point, relative to dest
    double degrees;    // clockwise, as SDL turns
    SDL_RendererFlip flip;
    Color color;       // tint; color.a is the opacity as drawn
};

// Where an object's origin falls on the canvas and how its world transform scales and turns
// what it draws.
struct Placement {
    float x, y;            // canvas pixels from the top left, y down
    float scaleX, scaleY;  // canvas pixels per local pixel; negative: mirrored
    double degrees;        // clockwise
};

namespace {

Placement placementOf(const SceneObject& object) {
    const Vec3 canvas = ui::worldToCanvas(object.worldTransform().t);  // the kept transform's origin
    const Vec3 scale = object.worldScale() * ui::kCanvasPixelsPerWorldUnit;
    double degrees = -object.worldRotation().degreesZ();
    if (std::abs(degrees) < 0.01) degrees = 0;  // float noise would take the slow turning copy
    return {ui::kCanvasWidth / 2 + canvas.x, ui::kCanvasHeight / 2 - canvas.y, scale.x, scale.y, degrees};
}

SDL_RendererFlip flipOf(const Placement& p) {
    int flip = SDL_FLIP_NONE;
    if (p.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (p.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

// Rounds to the nearest step: 0.5 becomes 128, and anything below about 0.002 becomes 0. The draw
// methods use that zero as their test for invisible, so nothing is skipped that would have changed
// a pixel.
Uint8 toByte(float unit) { return static_cast<Uint8>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Where the raster's picture lies in its texture.
SDL_Rect whole(const Raster& raster) { return {raster.x, raster.y, raster.width, raster.height}; }

Color withAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path pictures)
    : renderer_(renderer), atlas_(renderer), pictures_(renderer, std::move(pictures), &atlas_), texts_(renderer, {}, &atlas_) {}

int SceneRenderer::devicePixels(float canvasPixels) const {
    // 100.4 canvas pixels at a scale of 1.5 are 150.6, so 151. Zero tells the caller to draw
    // nothing; a size that rounds below 1, or is not a number, ends there. The cap comes before
    // the cast because converting a float too large for an int is undefined.
    const float device = std::round(canvasPixels * outputScale_);
    return device >= 1 ? static_cast<int>(std::min(device, 1e6f)) : 0;
}

// At a scale of 1.5, 10.2 is device pixel 15.3, which rounds to 15 and comes back as 10. An edge
// between device pixels would blur a raster made at exact size.
float SceneRenderer::snap(float logical) const { return std::round(logical * outputScale_) / outputScale_; }

void SceneRenderer::draw(const Engine& engine) {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    outputScale_ = scaleX > 0 ? scaleX : 1;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    gather(engine);
    drawSideBars();
    for (const Queued& q : queue_) {
        switch (q.kind) {
            case Kind::Widget: drawWidget(static_cast<const ui::Widget&>(*q.drawable)); break;
            case Kind::Label: drawLabel(static_cast<const ui::Label&>(*q.drawable)); break;
            case Kind::Particles: drawParticles(static_cast<const ui::ParticleEmitter&>(*q.drawable)); break;
        }
    }
    if (showTouchAreas_) drawTouchAreas(engine);
    pictures_.endFrame();
    texts_.endFrame();
}

void SceneRenderer::gather(const Engine& engine) {
    // Clearing keeps the capacity, so a steady scene allocates nothing here. The entries are raw
    // pointers into the engine's objects and are only meant for the draw that gathered them.
    queue_.clear();
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        for (const auto& component : object->components()) {
            const auto* drawable = dynamic_cast<const ui::Drawable*>(component.get());
            if (!drawable || !drawable->isActiveAndEnabled()) continue;
            Kind kind;
            if (dynamic_cast<const ui::Widget*>(drawable)) {
                kind = Kind::Widget;
            } else if (dynamic_cast<const ui::Label*>(drawable)) {
                kind = Kind::Label;
            } else if (dynamic_cast<const ui::ParticleEmitter*>(drawable)) {
                kind = Kind::Particles;
            } else {
                // A drawable of some other type has no draw method here and is left out of the
                // queue.
                continue;
            }
            // The queue's size before the push serves as the running number: the first accepted
            // drawable gets 0, the next 1.
            queue_.push_back({drawable, kind, drawable->renderQueue(), drawable->depth, queue_.size()});
        }
    }
    // std::sort does not keep equal elements in order, so the running number settles ties. Without
    // it, overlapping drawables of the same queue and depth could swap places between frames.
    std::sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
        if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
}

void SceneRenderer::drawWidget(const ui::Widget& widget) {
    const float alpha = widget.worldAlpha();
    if (widget.pictureName.empty() || toByte(alpha) == 0 || widget.fillAmount() <= 0) return;
    const Placement p = placementOf(widget.object());
    const int rasterWidth = devicePixels(std::abs(p.scaleX) * widget.width);
    const int rasterHeight = devicePixels(std::abs(p.scaleY) * widget.height);
    if (rasterWidth == 0 || rasterHeight == 0) return;
    // The whole picture, centred on the object; a raster kept smaller than asked is scaled up.
    const float shownWidth = static_cast<float>(rasterWidth) / outputScale_;
    const float shownHeight = static_cast<float>(rasterHeight) / outputScale_;
    const float left = snap(p.x - shownWidth / 2), top = snap(p.y - shownHeight / 2);
    if (p.degrees == 0) {
        if (const std::optional<Color> flat = pictures_.flatColour(widget.pictureName)) {
            fillFlat(widget, p, {left, top, shownWidth, shownHeight}, *flat, alpha);
            return;
        }
    }
    const Raster raster = pictures_.get(widget.pictureName, rasterWidth, rasterHeight);
    if (!raster.texture) return;
    SDL_Rect source = whole(raster);
    SDL_FRect dest{left, top, shownWidth, shownHeight};

    // A partial fill keeps the picture's left (or bottom) part in place: the local left is on
    // the right of the screen when the widget is mirrored.
    if (widget.fillAmount() < 1) {
        const SDL_RendererFlip flip = flipOf(p);
        if (widget.fillDirection == ui::FillDirection::Horizontal) {
            source.w = static_cast<int>(std::round(static_cast<float>(raster.width) * widget.fillAmount()));
            dest.w = shownWidth * static_cast<float>(source.w) / static_cast<float>(raster.width);
            if (flip & SDL_FLIP_HORIZONTAL) dest.x = left + shownWidth - dest.w;
        } else {
            source.h = static_cast<int>(std::round(static_cast<float>(raster.height) * widget.fillAmount()));
            source.y = raster.y + raster.height - source.h;
            dest.h = shownHeight * static_cast<float>(source.h) / static_cast<float>(raster.height);
            if (!(flip & SDL_FLIP_VERTICAL)) dest.y = top + shownHeight - dest.h;
        }
        if (source.w == 0 || source.h == 0) return;
    }
    copy({raster, source, dest, {p.x - dest.x, p.y - dest.y}, p.degrees, flipOf(p), withAlpha(widget.color, alpha)});
}

void SceneRenderer::fillFlat(const ui::Widget& widget, const Placement& p, SDL_FRect dest, Color flat, float alpha) {
    // A partial fill keeps the left (or bottom) part, as a raster's does, to whole device pixels.
    if (widget.fillAmount() < 1) {
        const SDL_RendererFlip flip = flipOf(p);
        if (widget.fillDirection == ui::FillDirection::Horizontal) {
            const float full = dest.w;
            dest.w = std::round(full * widget.fillAmount() * outputScale_) / outputScale_;
            if (flip & SDL_FLIP_HORIZONTAL) dest.x += full - dest.w;
        } else {
            const float full = dest.h;
            dest.h = std::round(full * widget.fillAmount() * outputScale_) / outputScale_;
            if (!(flip & SDL_FLIP_VERTICAL)) dest.y += full - dest.h;
        }
        if (dest.w <= 0 || dest.h <= 0) return;
    }
    const Uint8 opacity = toByte(flat.a * alpha);
    if (opacity == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, toByte(flat.r * widget.color.r), toByte(flat.g * widget.color.g), toByte(flat.b * widget.color.b), opacity);
    SDL_RenderFillRectF(renderer_, &dest);
}

// The bars beside the canvas on a screen wider than 16:9 (the renderer's logical size puts
// the canvas in the middle) show the scene's own backdrop: every upright, unmirrored, whole
// picture that spans the canvas's width (the wall, the counter, the menu's rays, a popup's
// dark layer) goes on past each edge as its own mirror image, in draw order. Only the canvas
// takes touches.
void SceneRenderer::drawSideBars() {
    int outputWidth = 0, outputHeight = 0, logicalWidth = 0, logicalHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
    const float scale = outputScale_;
    // Where SDL puts the canvas: as wide as the output's height allows (whole pixels, rounded
    // down), centred.
    const int canvasOut = static_cast<int>(std::floor(ui::kCanvasWidth * scale));
    const int barOut = (outputWidth - canvasOut) / 2;
    if (logicalWidth == 0 || barOut <= 0) return;
    const float left = static_cast<float>(barOut) / scale;  // logical px of each bar
    const float right = static_cast<float>(outputWidth - barOut - canvasOut) / scale;
    const float canvasEnd = left + static_cast<float>(canvasOut) / scale;
    // Each strip reaches a pixel under the canvas (drawn over it) and two past the output's
    // edge, so that no rounding leaves a seam.
    const float seam = 1 / scale;
    SDL_RenderSetViewport(renderer_, nullptr);  // the whole output, the canvas from x = left
    for (const Queued& q : queue_) {
        if (q.kind != Kind::Widget) continue;
        const auto& widget = static_cast<const ui::Widget&>(*q.drawable);
        const float alpha = widget.worldAlpha();
        if (widget.pictureName.empty() || toByte(alpha) == 0 || widget.fillAmount() < 1) continue;
        const Placement p = placementOf(widget.object());
        if (p.degrees != 0 || flipOf(p) != SDL_FLIP_NONE) continue;
        const int rasterWidth = devicePixels(p.scaleX * widget.width);
        const int rasterHeight = devicePixels(p.scaleY * widget.height);
        if (rasterWidth == 0 || rasterHeight == 0) continue;
        const float shownWidth = static_cast<float>(rasterWidth) / outputScale_;
        const float shownHeight = static_cast<float>(rasterHeight) / outputScale_;
        const SDL_FRect dest{snap(p.x - shownWidth / 2), snap(p.y - shownHeight / 2), shownWidth, shownHeight};
        // Within a device pixel: drawn smaller than the canvas, a full-width picture rounds to a
        // little less than 1280 canvas px.
        if (dest.x > seam || dest.x + dest.w < ui::kCanvasWidth - seam) continue;
        if (const std::optional<Color> flat = pictures_.flatColour(widget.pictureName)) {
            fillFlat(widget, p, {-2 * seam, dest.y, left + 3 * seam, dest.h}, *flat, alpha);
            fillFlat(widget, p, {canvasEnd - seam, dest.y, right + 3 * seam, dest.h}, *flat, alpha);
            continue;
        }
        const Raster raster = pictures_.get(widget.pictureName, rasterWidth, rasterHeight);
        if (!raster.texture) continue;
        const float rasterPerLogical = static_cast<float>(raster.width) / dest.w;
        // `width` logical px of the picture from canvas x `from`, mirrored, at output x `at`.
        const auto mirrored = [&](float from, float width, float at) {
            width = std::min(width, dest.w);
            from = std::clamp(from, dest.x, dest.x + dest.w - width);  // within the picture
            SDL_Rect source = whole(raster);
            source.x += static_cast<int>(std::round((from - dest.x) * rasterPerLogical));
            source.w = std::max(1, static_cast<int>(std::round(width * rasterPerLogical)));
            copy({raster, source, {at, dest.y, width, dest.h}, {}, 0, SDL_FLIP_HORIZONTAL, withAlpha(widget.color, alpha)});
        };
        mirrored(0, left + 3 * seam, -2 * seam);
        mirrored(ui::kCanvasWidth - right - seam, right + 3 * seam, canvasEnd - seam);
    }
    SDL_RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);  // the canvas's viewport again
}

// Thumb-sized areas in yellow, the boxes they grow from in blue; shields are left out, since
// they cover whole screens.
void SceneRenderer::drawTouchAreas(const Engine& engine) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const auto outline = [&](const ui::CanvasBox& box, float thickness) {
        for (float inset = 0; inset < thickness; inset += 1 / outputScale_) {
            const SDL_FRect rect{ui::kCanvasWidth / 2 + box.minX + inset, ui::kCanvasHeight / 2 - box.maxY + inset, box.width() - 2 * inset,
                                 box.height() - 2 * inset};
            SDL_RenderDrawRectF(renderer_, &rect);
        }
    };
    for (const auto& object : engine.objects()) {
        const auto* volume = object->getComponent<BoxVolume>();
        if (!volume || !volume->isActiveAndEnabled() || volume->shield || object->isBeingDestroyed()) continue;
        const ui::CanvasBox drawn = ui::drawnBox(*volume);
        SDL_SetRenderDrawColor(renderer_, 255, 214, 0, 220);
        outline(ui::padToThumb(drawn), 2);
        SDL_SetRenderDrawColor(renderer_, 0, 160, 255, 200);
        outline(drawn, 1);
    }
}

void SceneRenderer::drawLabel(const ui::Label& label) {
    const float alpha = label.worldAlpha();
    if (label.text.empty() || toByte(alpha) == 0) return;
    const Placement p = placementOf(label.object());
    // A boxed label is laid out to fit its box first (wrapped or shrunk).
    const bool boxed = label.boxWidth > 0 || label.boxHeight > 0;
    const TextFit* fit = boxed ? &texts_.fit(label.text, label.fontSize, label.boxWidth, label.boxHeight, ui::Label::kMinFontSize) : nullptr;
    if (fit && !fit->fits) {
        log::errorOnce("label-overflow-" + label.text, "label '" + label.object().name + "' text '" + label.text + "' is over its box even at " +
                                                           std::to_string(static_cast<int>(ui::Label::kMinFontSize)) + " px; drawn over it");
    }
    const int pixelSize = devicePixels((fit ? fit->fontSize : label.fontSize) * std::abs(p.scaleY));
    if (pixelSize == 0) return;
    const Raster raster = texts_.get(fit ? fit->lines : label.text, pixelSize, label.alignment);
    if (!raster.texture) return;

    const float shownWidth = static_cast<float>(raster.width) / outputScale_;
    const float shownHeight = static_cast<float>(raster.height) / outputScale_;
    float anchor = 0.5f;  // the object's share of the text's width to its left
    if (label.alignment == ui::TextAlignment::Left) anchor = 0;
    if (label.alignment == ui::TextAlignment::Right) anchor = 1;
    const float left = snap(p.x - shownWidth * anchor), top = snap(p.y - shownHeight / 2);
    copy({raster, whole(raster), {left, top, shownWidth, shownHeight}, {p.x - left, p.y - top}, p.degrees,
          SDL_FLIP_NONE, withAlpha(label.color, alpha)});
}

void SceneRenderer::drawParticles(const ui::ParticleEmitter& emitter) {
    if (emitter.pictureName.empty() || emitter.particles().empty()) return;
    // Height per width as the manifest gives it; square for a picture it lacks (whose absence
    // is the picture cache's to log).
    const ui::Atlas& atlas = ui::Atlas::shared();
    const ui::PictureSize* natural = atlas.contains(emitter.pictureName) ? atlas.find(emitter.pictureName) : nullptr;
    const float aspect = natural && natural->width > 0 ? natural->height / natural->width : 1;
    const Placement p = placementOf(emitter.object());
    const float largest = std::max(emitter.startSize, emitter.endSize) * std::abs(p.scaleX);  // canvas pixels wide
    const int rasterWidth = devicePixels(largest), rasterHeight = devicePixels(largest * aspect);
    if (rasterWidth == 0 || rasterHeight == 0) return;
    const Raster raster = pictures_.get(emitter.pictureName, rasterWidth, rasterHeight);
    if (!raster.texture) return;

    const Affine toWorld = emitter.object().worldTransform();
    for (const ui::Particle& particle : emitter.particles()) {
        const float width = emitter.sizeOf(particle) * std::abs(p.scaleX), height = width * aspect;
        if (width <= 0) continue;
        const Vec3 canvas = ui::worldToCanvas(toWorld.apply(particle.position));
        const float x = ui::kCanvasWidth / 2 + canvas.x, y = ui::kCanvasHeight / 2 - canvas.y;
        copy({raster, whole(raster), {x - width / 2, y - height / 2, width, height}, {width / 2, height / 2},
              p.degrees, SDL_FLIP_NONE, withAlpha(emitter.color, emitter.alphaOf(particle))});
    }
}

void SceneRenderer::copy(const Sprite& sprite) {
    const Uint8 alpha = toByte(sprite.color.a);
    if (alpha == 0) return;
    SDL_Texture* texture = sprite.raster.texture;
    SDL_SetTextureColorMod(texture, toByte(sprite.color.r), toByte(sprite.color.g), toByte(sprite.color.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    // An opaque picture at full opacity covers what is under it: no blending (a screen-sized
    // background is most of a frame's pixels, and blending reads each of them back).
    SDL_SetTextureBlendMode(texture, sprite.raster.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (sprite.degrees == 0 && sprite.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, &sprite.source, &sprite.dest);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &sprite.source, &sprite.dest, sprite.degrees, &sprite.pivot, sprite.flip);
    }
}

namespace {

// An SDL stream that appends what is written to `bytes`: a picture is encoded in memory, so
// that its file is written, and checked, in one go.
SDL_RWops* appendingTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? size : SDL_SetError("an appending stream cannot seek");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

bool SceneRenderer::saveFrame(const std::filesystem::path& file) const {
    int outputWidth = 0, outputHeight = 0;
    float scaleX = 1, scaleY = 1;
    SDL_Rect viewport{};
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderGetViewport(renderer_, &viewport);
    // SDL reads the viewport (the letterboxed canvas) in device pixels; the buffer has room
    // for the whole output, whatever SDL's rounding.
    const int width = std::min(outputWidth, static_cast<int>(std::floor(static_cast<float>(viewport.w) * scaleX)));
    const int height = std::min(outputHeight, static_cast<int>(std::floor(static_cast<float>(viewport.h) * scaleY)));
    SDL_Surface* buffer = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* shot = nullptr;
    std::string png;
    bool encoded = false;
    if (buffer && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, buffer->pixels, buffer->pitch) == 0) {
        shot = SDL_CreateRGBSurfaceWithFormatFrom(buffer->pixels, width, height, 32, buffer->pitch, SDL_PIXELFORMAT_RGB888);
        encoded = shot && IMG_SavePNG_RW(shot, appendingTo(png), 1) == 0;
    }
    if (!encoded) log::error("screenshot '{}' not saved: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(shot);
    SDL_FreeSurface(buffer);
    return encoded && output::write(file, png, "screenshot");
}

}  // namespace platform::sdl
