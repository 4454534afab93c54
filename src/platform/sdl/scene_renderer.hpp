// scene_renderer.hpp - draws the engine's frame onto an SDL renderer: every active, enabled
// drawable (widgets, labels, particle emitters) in draw order (render queue, then depth, then
// creation order: engine.objects() and their components), placed by its object's world
// transform on the 1280 x 720 canvas (origin at the centre, y up). One class for the window
// and the offscreen canvas. Pictures and text are rasterised at the pixel size they are drawn
// (canvas pixels times the renderer's output scale) and copied unscaled; particles are
// rasterised once at their emitter's largest size and scaled down. Small rasters share atlas
// pages, so that runs of sprites are drawn together. On a screen wider than the canvas the
// side bars continue the pictures that span the canvas's width, mirrored at its edges.
// Budget: a steady frame rasterises nothing and allocates nothing.
#pragma once

#include "platform/engine.hpp"
#include "platform/sdl/picture_textures.hpp"
#include "platform/sdl/text_textures.hpp"
#include "platform/sdl/texture_atlas.hpp"

#include <filesystem>
#include <vector>

struct SDL_Renderer;
struct SDL_FRect;

namespace platform::ui {
class Drawable;
class Widget;
class Label;
class ParticleEmitter;
}  // namespace platform::ui

namespace platform::sdl {

struct Sprite;
struct Placement;

class SceneRenderer {
public:
    // `pictures` holds the game's pictures as NAME.svg. The renderer must outlive this.
    SceneRenderer(SDL_Renderer* renderer, std::filesystem::path pictures);

    // Clears to black and draws the frame; presenting is the caller's.
    void draw(const Engine& engine);
    // Reads back what was drawn (the canvas, at the renderer's output pixels) into a PNG;
    // false when it cannot (logged).
    bool saveFrame(const std::filesystem::path& file) const;

    // Frames between two rasterisations of a picture whose size keeps changing (1: each
    // frame, the default); in between it is drawn scaled from its closest raster.
    void setPictureResizeInterval(std::uint64_t frames) { pictures_.setResizeInterval(frames); }

    // SVG rasterisations and label texts rendered so far.
    // Where labels' text is laid out and rendered.
    TextTextures& texts() { return texts_; }
    std::size_t rasterisations() const { return pictures_.rasterisations() + texts_.renders(); }

    // A look for people checking touches: each touch area (padded to a thumb) outlined over
    // the frame, with the box it was padded from.
    void setShowTouchAreas(bool show) { showTouchAreas_ = show; }

private:
    enum class Kind : unsigned char { Widget, Label, Particles };
    struct Queued {
        const ui::Drawable* drawable;
        Kind kind;
        int renderQueue, depth;
        std::size_t order;  // creation order, the last tie-breaker
    };

    void gather(const Engine& engine);
    void drawSideBars();
    void drawTouchAreas(const Engine& engine);
    void drawWidget(const ui::Widget& widget);
    // A flat picture's rectangle (dest, canvas pixels) in its colour times the widget's tint.
    void fillFlat(const ui::Widget& widget, const Placement& placement, SDL_FRect dest, Color flat, float alpha);
    void drawLabel(const ui::Label& label);
    void drawParticles(const ui::ParticleEmitter& emitter);
    void copy(const Sprite& sprite);
    int devicePixels(float canvasPixels) const;  // rounded
    float snap(float logical) const;             // to a whole device pixel

    SDL_Renderer* renderer_;
    TextureAtlas atlas_;  // before the caches, which give their rasters back to it
    PictureTextures pictures_;
    TextTextures texts_;
    std::vector<Queued> queue_;  // reused every frame
    float outputScale_ = 1;      // device pixels per canvas pixel
    bool showTouchAreas_ = false;
};

}  // namespace platform::sdl
