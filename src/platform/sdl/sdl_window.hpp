// sdl_window.hpp - the desktop window over SDL2: the 1280 x 720 canvas scaled to the window
// and letterboxed, on the real clock. Mouse, finger and key events become the engine's
// pointer events and keys. Drawing fills the background for now.
#pragma once

#include "platform/engine.hpp"

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::sdl {

class SdlWindow : public FrameRenderer {
public:
    // nullptr (and the reason logged) when no window can be opened.
    static std::unique_ptr<SdlWindow> open(const char* title);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands this frame's events to the engine; false once the window was closed.
    bool pumpEvents(Engine& engine);
    // Seconds of the real clock since the last call (0 on the first).
    float secondsSinceLastFrame();
    void render(Engine& engine) override;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void toCanvas(float windowX, float windowY, float& canvasX, float& canvasY) const;
    void handle(Engine& engine, const SDL_Event& event, bool& open);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::uint64_t lastCounter_ = 0;
};

}  // namespace platform::sdl
