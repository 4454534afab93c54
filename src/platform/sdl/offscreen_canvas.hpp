// offscreen_canvas.hpp - the frame drawn without any display: the software renderer onto a
// 1280 x 720 surface (or another size, for a wide screen's side bars), for pictures of headless runs and for tests that look at pixels. Needs
// no SDL video (nor any SDL initialisation). Draws with the window's SceneRenderer.
#pragma once

#include "platform/assets.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/scene_renderer.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::sdl {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
};

class OffscreenCanvas : public FrameRenderer {
public:
    // nullptr (and the reason logged) when SDL cannot make the surface or its renderer. A
    // surface of another size than the canvas's holds the canvas letterboxed, as a window does.
    static std::unique_ptr<OffscreenCanvas> create(const std::filesystem::path& pictures = assets::find("pictures"));
    static std::unique_ptr<OffscreenCanvas> create(int width, int height, const std::filesystem::path& pictures = assets::find("pictures"));
    ~OffscreenCanvas() override;
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Draws the engine's frame onto the surface.
    void render(Engine& engine) override;
    // The last frame as a PNG; false when it cannot be written (logged).
    bool savePng(const std::filesystem::path& file) const { return scene_->saveFrame(file); }
    // A pixel of the last frame, from the surface's top left, y down; transparent black outside.
    Rgba pixel(int x, int y) const;

    SceneRenderer& scene() { return *scene_; }

private:
    OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer, const std::filesystem::path& pictures);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace platform::sdl
