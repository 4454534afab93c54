// sdl_window.hpp - the desktop window over SDL2: the 1280 x 720 canvas scaled to the window
// and letterboxed, on the real clock, resizable, and full screen by F11 or Alt+Enter. Mouse,
// finger and key events become the engine's pointer events and keys, mapped through the
// letterbox. Frames are drawn by a SceneRenderer (the offscreen canvas's too):
// on a machine with a graphics card, on GL with vsync; without one (or where GL is Mesa's
// software rasteriser), on SDL's software renderer straight onto the window's surface, with
// the frames paced to the display's refresh (60 a second when it tells none).
#pragma once

#include "platform/engine.hpp"
#include "platform/sdl/scene_renderer.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace platform::sdl {

// How the window is placed: its size in screen points while not full screen, and whether it
// is full screen. What a next start opens with.
struct WindowPlacement {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

class SdlWindow : public FrameRenderer {
public:
    static constexpr int kMinimumWidth = 480;  // points; the 16:9 picture stays readable
    static constexpr int kMinimumHeight = 270;

    // nullptr (and the reason logged) when no window can be opened. Without a remembered
    // placement the window opens at the canvas's size; a remembered one (which may come from a
    // larger display) is brought within the display and the minimum size.
    static std::unique_ptr<SdlWindow> open(const char* title, const std::optional<WindowPlacement>& remembered = std::nullopt);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands this frame's events to the engine; false once the window was closed.
    bool pumpEvents(Engine& engine);
    // Seconds of the real clock since the last call (0 on the first).
    float secondsSinceLastFrame();
    void render(Engine& engine) override;
    // Draws the engine's frame again (what the last frame showed), reads it back and saves it
    // as a PNG at the window's pixels, letterbox bars left out; false when it cannot (logged).
    bool saveScreenshot(Engine& engine, const std::filesystem::path& file);
    SceneRenderer& scene() { return *scene_; }

    void toggleFullScreen();
    WindowPlacement placement() const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void handle(Engine& engine, const SDL_Event& event, bool& open);
    void handleKey(Engine& engine, const SDL_KeyboardEvent& key);
    void noteWindowedSize();
    void paceFrame();  // waits out the rest of a frame's period, for a renderer without vsync

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    float mouseX_ = 0, mouseY_ = 0;  // canvas px where the mouse last was: a wheel turns there
    std::uint64_t lastCounter_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // the size while not full screen, in points
    double framePeriod_;       // seconds; 0: the renderer waits for the display itself
    double nextFrameAt_ = 0;   // seconds of the performance counter
};

}  // namespace platform::sdl
