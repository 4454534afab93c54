// sdl_window.cpp - window, events and the letterboxed canvas.
#include "platform/sdl/sdl_window.hpp"

#include "platform/assets.hpp"
#include "platform/log.hpp"
#include "platform/ui/canvas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform::sdl {

namespace {
constexpr int kMousePointer = 0;  // fingers use ids from 1
constexpr std::uint64_t kPictureResizeInterval = 8;  // frames

// Whether GL here would be drawn by a graphics card. Without one (no render node on Linux, or
// Mesa told to draw in software) GL runs on the CPU through Mesa's rasteriser, which maps its
// compiler (some 60 MB) and keeps a copy of every texture, for frames no faster than SDL's own
// software renderer draws. SDL_RENDER_DRIVER, when set, chooses instead.
bool hasGraphicsCard() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE"); software && *software && std::string_view(software) != "0") return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
#else
    return true;
#endif
}

// Whether an accelerated renderer is in fact a software rasteriser behind GL (a machine with
// a card whose display has no GL of its own, such as a virtual X server).
bool rasterisesInSoftware(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return false;  // the browser's WebGL is the only way there
#else
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || !std::string_view(info.name).starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view glRenderer(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        if (glRenderer.find(software) != std::string_view::npos) return true;
    }
    return false;
#endif
}

// SDL's software renderer straight onto the window's own surface: no GL texture under it.
SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// A graphics card: GL with vsync. None: the software renderer, whose frames the window paces.
SDL_Renderer* createRenderer(SDL_Window* window) {
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !hasGraphicsCard()) {
        log::info("no graphics card: drawing in software");
        return createSoftwareRenderer(window);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && rasterisesInSoftware(renderer)) {
        log::info("GL is drawn in software here: drawing in SDL's software renderer instead");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    } else if (!renderer) {
        log::warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    return renderer ? renderer : createSoftwareRenderer(window);
}

// Seconds between frames for the software renderer, which presents at once, however often
// (it claims vsync, but on a window's surface nothing waits): the display's own refresh, or
// 60 a second when it tells none. 0: the renderer waits for the display (GL with vsync).
double pacedFramePeriod(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return 0;
    SDL_DisplayMode mode{};
    const int hertz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    return 1.0 / hertz;
}

// The placement within what the display offers: no larger than its usable area, no smaller
// than the minimum.
WindowPlacement fitToDisplay(WindowPlacement placement) {
    SDL_Rect usable{0, 0, placement.width, placement.height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, placement.width, placement.height};
    placement.width = std::clamp(placement.width, SdlWindow::kMinimumWidth, std::max(SdlWindow::kMinimumWidth, usable.w));
    placement.height = std::clamp(placement.height, SdlWindow::kMinimumHeight, std::max(SdlWindow::kMinimumHeight, usable.h));
    return placement;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const char* title, const std::optional<WindowPlacement>& remembered) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("no window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // drawing is 2D: no depth buffer to clear every frame
    const WindowPlacement placement = remembered ? fitToDisplay(*remembered) : WindowPlacement{};
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, placement.width, placement.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (placement.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) {
        log::error("no window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = createRenderer(window);
    if (!renderer) {
        log::error("no renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(ui::kCanvasWidth), static_cast<int>(ui::kCanvasHeight));
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
    opened->windowedWidth_ = placement.width;
    opened->windowedHeight_ = placement.height;
    return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      scene_(std::make_unique<SceneRenderer>(renderer, assets::find("pictures"))),
      framePeriod_(pacedFramePeriod(window, renderer)) {
    // A scale tween rasterises its picture every 8th frame (about 0.13 s) at most, not every
    // frame: a phone's browser has little time for a frame, and each size made is kept a while.
    scene_->setPictureResizeInterval(kPictureResizeInterval);
}

SdlWindow::~SdlWindow() {
    scene_.reset();  // its textures belong to the renderer
    // The renderer draws into the window, so it goes before the window, and the subsystems are
    // shut down last.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

float SdlWindow::secondsSinceLastFrame() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Zero marks that no frame was measured yet. The counter is stored before that test, so the
    // second call already has a start to measure from.
    const std::uint64_t last = lastCounter_;
    lastCounter_ = now;
    if (last == 0) return 0;
    // The difference is taken in whole ticks and only then converted: 16000 ticks at a frequency
    // of 1000000 give 0.016. Turning the large counter values into floats first would lose the
    // small difference.
    return static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
}

bool SdlWindow::pumpEvents(Engine& engine) {
    // A quit event only clears this flag. The queue is still drained, so input that arrived in the
    // same frame reaches the engine.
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
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) noteWindowedSize();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.input().loseFocus();
            break;
        case SDL_KEYDOWN:
            handleKey(engine, event.key);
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
            // Fingers come as fractions of the letterboxed canvas: the renderer maps them so.
            x = event.tfinger.x * ui::kCanvasWidth - ui::kCanvasWidth / 2;
            y = ui::kCanvasHeight / 2 - event.tfinger.y * ui::kCanvasHeight;
            const Type type = event.type == SDL_FINGERDOWN ? Type::Down : (event.type == SDL_FINGERUP ? Type::Up : Type::Move);
            engine.input().push({type, 1 + static_cast<int>(event.tfinger.fingerId % 1000), x, y});
            break;
        }
        default:
            break;
    }
}

// Escape is the back key; F11 and Alt+Enter switch full screen. A key held down acts once.
void SdlWindow::handleKey(Engine& engine, const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) engine.input().pressKey(Key::Back);
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) toggleFullScreen();
}

// Leaving full screen, the window takes back its own size (a window opened full screen has
// none the video driver knows of).
void SdlWindow::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log::warning("full screen could not be {}: {}", full ? "left" : "entered", SDL_GetError());
        return;
    }
    if (full) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

// Only a window's own size is kept for the next start, never the screen's while full screen.
void SdlWindow::noteWindowedSize() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
}

WindowPlacement SdlWindow::placement() const {
    return {windowedWidth_, windowedHeight_, (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0};
}

void SdlWindow::render(Engine& engine) {
    scene_->draw(engine);
    SDL_RenderPresent(renderer_);
    paceFrame();
}

void SdlWindow::paceFrame() {
    if (framePeriod_ <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    // The next frame is due one period after this one was; a late frame starts the count anew.
    nextFrameAt_ = std::max(nextFrameAt_ + framePeriod_, now());
    for (double left = nextFrameAt_ - now(); left > 0.0005; left = nextFrameAt_ - now()) {
        SDL_Delay(static_cast<Uint32>(std::max(left * 1000.0 - 1.0, 0.0)));
    }
}

bool SdlWindow::saveScreenshot(Engine& engine, const std::filesystem::path& file) {
    // After a present the back buffer's contents are undefined: draw, read, then present.
    scene_->draw(engine);
    const bool saved = scene_->saveFrame(file);
    // Presented even when saving failed, so the frame just drawn still reaches the window.
    SDL_RenderPresent(renderer_);
    return saved;
}

}  // namespace platform::sdl
