// sdl_window.cpp - window, events and the letterboxed canvas.
#include "platform/sdl/sdl_window.hpp"

#include "platform/assets.hpp"
#include "platform/log.hpp"
#include "platform/ui/canvas.hpp"

#include <SDL.h>

namespace platform::sdl {

namespace {
constexpr int kMousePointer = 0;  // fingers use ids from 1
#ifdef __EMSCRIPTEN__
constexpr std::uint64_t kBrowserPictureResizeInterval = 8;  // frames
#endif
}

std::unique_ptr<SdlWindow> SdlWindow::open(const char* title) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("no window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // drawing is 2D: no depth buffer to clear every frame
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(ui::kCanvasWidth),
                                          static_cast<int>(ui::kCanvasHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log::error("no window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        log::warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log::error("no renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(ui::kCanvasWidth), static_cast<int>(ui::kCanvasHeight));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), scene_(std::make_unique<SceneRenderer>(renderer, assets::find("pictures"))) {
#ifdef __EMSCRIPTEN__
    // A phone's browser has little time for a frame: a scale tween rasterises its picture
    // every 8th frame (about 0.13 s), not every frame.
    scene_->setPictureResizeInterval(kBrowserPictureResizeInterval);
#endif
}

SdlWindow::~SdlWindow() {
    scene_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

float SdlWindow::secondsSinceLastFrame() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t last = lastCounter_;
    lastCounter_ = now;
    if (last == 0) return 0;
    return static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
}

void SdlWindow::toCanvas(float windowX, float windowY, float& canvasX, float& canvasY) const {
    float logicalX = 0, logicalY = 0;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(windowX), static_cast<int>(windowY), &logicalX, &logicalY);
    canvasX = logicalX - ui::kCanvasWidth / 2;
    canvasY = ui::kCanvasHeight / 2 - logicalY;
}

bool SdlWindow::pumpEvents(Engine& engine) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(engine, event, open);
    return open;
}

void SdlWindow::handle(Engine& engine, const SDL_Event& event, bool& open) {
    using Type = PointerEvent::Type;
    float x = 0, y = 0;
#ifdef __EMSCRIPTEN__
    // A browser's touches may also come as mouse events from the touch mouse: one tap is one touch.
    const bool touchMouse = ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) && event.button.which == SDL_TOUCH_MOUSEID) ||
                            (event.type == SDL_MOUSEMOTION && event.motion.which == SDL_TOUCH_MOUSEID);
    if (touchMouse) return;
#endif
    switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.input().loseFocus();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.input().loseFocus();
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) engine.input().pressKey(Key::Back);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Mouse events already come in the renderer's logical (canvas) pixels.
            x = static_cast<float>(event.button.x) - ui::kCanvasWidth / 2;
            y = ui::kCanvasHeight / 2 - static_cast<float>(event.button.y);
            engine.input().push({event.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, kMousePointer, x, y});
            break;
        case SDL_MOUSEMOTION:
            x = static_cast<float>(event.motion.x) - ui::kCanvasWidth / 2;
            y = ui::kCanvasHeight / 2 - static_cast<float>(event.motion.y);
            mouseX_ = x;
            mouseY_ = y;
            engine.input().push({Type::Move, kMousePointer, x, y});
            break;
        case SDL_MOUSEWHEEL: {
            const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            if (notches != 0) engine.input().push({Type::Wheel, kMousePointer, mouseX_, mouseY_, notches});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            toCanvas(event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height), x, y);
            const Type type = event.type == SDL_FINGERDOWN ? Type::Down : (event.type == SDL_FINGERUP ? Type::Up : Type::Move);
            engine.input().push({type, 1 + static_cast<int>(event.tfinger.fingerId % 1000), x, y});
            break;
        }
        default:
            break;
    }
}

void SdlWindow::render(Engine& engine) {
    scene_->draw(engine);
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::saveScreenshot(Engine& engine, const std::filesystem::path& file) {
    // After a present the back buffer's contents are undefined: draw, read, then present.
    scene_->draw(engine);
    const bool saved = scene_->saveFrame(file);
    SDL_RenderPresent(renderer_);
    return saved;
}

}  // namespace platform::sdl
