// The desktop window (the dummy video driver): F11 and Alt+Enter switch full screen, a tap on
// a resized window lands on what the letterboxed picture shows there, and the window's size
// and full screen come back at the next start.
#include "app/Game.hpp"
#include "bot/Sight.hpp"
#include "kitchen/kitchen_fixture.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "state/StoredKeys.hpp"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
#include <string>

namespace {

using platform::sdl::SdlWindow;

// The one window this process has open (each test closes its own).
SDL_Window* openWindow() {
    for (Uint32 id = 1; id < 10000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

void pushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.windowID = SDL_GetWindowID(openWindow());
    SDL_PushEvent(&event);
}

class DesktopWindowTest : public tamborly::testing::KitchenTest {
protected:
    DesktopWindowTest() { ::setenv("SDL_VIDEODRIVER", "dummy", 0); }
};

TEST_F(DesktopWindowTest, F11AndAltEnterSwitchFullScreenEscapeIsTheBackKeyAndAHeldKeyActsOnce) {
    auto window = SdlWindow::open("Tamborly test");
    ASSERT_TRUE(window);
    struct Press {
        const char* keys;
        SDL_Keycode key;
        Uint16 modifiers;
        Uint8 repeat;
        bool fullScreenAfter;
    };
    const Press presses[] = {
        {"F11", SDLK_F11, KMOD_NONE, 0, true},
        {"F11 held down", SDLK_F11, KMOD_NONE, 1, true},
        {"F11 again", SDLK_F11, KMOD_NONE, 0, false},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, 0, true},
        {"Enter alone", SDLK_RETURN, KMOD_NONE, 0, true},
        {"Alt+Enter again", SDLK_RETURN, KMOD_RALT, 0, false},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.keys);
        pushKey(press.key, press.modifiers, press.repeat);
        ASSERT_TRUE(window->pumpEvents(engine));
        EXPECT_EQ(window->placement().fullScreen, press.fullScreenAfter);
        EXPECT_EQ((SDL_GetWindowFlags(openWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0, press.fullScreenAfter);
    }

    // Escape is the back key, once per press.
    for (const Uint8 repeat : {Uint8{1}, Uint8{0}}) {
        pushKey(SDLK_ESCAPE, KMOD_NONE, repeat);
        ASSERT_TRUE(window->pumpEvents(engine));
        EXPECT_EQ(engine.input().queued().keys != 0, repeat == 0) << (repeat ? "Escape held down" : "Escape");
    }
}

// The burger basket, tapped where a resized window shows it, with bars above and below (a
// square or a tall window) or beside it (a wide one), by mouse and by finger: a bun comes on a
// plate each time.
TEST_F(DesktopWindowTest, ATapOnAResizedWindowReachesTheLetterboxedBurgerBasket) {
    struct Case {
        const char* shape;
        int width, height;
        bool finger;
    };
    const Case cases[] = {
        {"square window, mouse", 900, 900, false},
        {"wide window, finger", 1000, 400, true},
        {"tall window, mouse", 600, 900, false},
    };
    openLevel(2, {{tamborly::keys::unlockedBurgerPlate, 3}});  // a free plate for each tap
    auto window = SdlWindow::open("Tamborly test");
    ASSERT_TRUE(window);
    SDL_Window* sdl = openWindow();
    runner.runFor(6);  // the level starts taking orders
    const auto opened = tamborly::bot::lookAtKitchen(engine);
    ASSERT_TRUE(opened);
    ASSERT_GE(opened->openBurgerPlates, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        SDL_SetWindowSize(sdl, c.width, c.height);
        ASSERT_TRUE(window->pumpEvents(engine));  // the resize reaches the renderer
        const auto before = tamborly::bot::lookAtKitchen(engine);
        ASSERT_TRUE(before);

        // Where the window shows the basket: the 16:9 picture scaled to fit and centred.
        const float scale = std::min(static_cast<float>(c.width) / 1280, static_cast<float>(c.height) / 720);
        const float x = (static_cast<float>(c.width) - 1280 * scale) / 2 + (before->burgerBox.at.x + 640) * scale;
        const float y = (static_cast<float>(c.height) - 720 * scale) / 2 + (360 - before->burgerBox.at.y) * scale;
        for (const Uint32 type : c.finger ? std::array<Uint32, 2>{SDL_FINGERDOWN, SDL_FINGERUP} : std::array<Uint32, 2>{SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            if (c.finger) {
                event.tfinger.fingerId = 1;
                event.tfinger.x = x / static_cast<float>(c.width);
                event.tfinger.y = y / static_cast<float>(c.height);
                event.tfinger.windowID = SDL_GetWindowID(sdl);
            } else {
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.x = static_cast<int>(x);
                event.button.y = static_cast<int>(y);
                event.button.windowID = SDL_GetWindowID(sdl);
            }
            SDL_PushEvent(&event);
            ASSERT_TRUE(window->pumpEvents(engine));
            step(2);
        }
        step(10);
        const auto after = tamborly::bot::lookAtKitchen(engine);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->burgers.size(), before->burgers.size() + 1) << "a bun came on a plate";
    }
}

// A windowed run whose player made the window full screen: the next run opens full screen,
// and one whose player resized it opens at that size.
TEST_F(DesktopWindowTest, TheWindowComesBackAsThePlayerLeftIt) {
    const auto store = std::filesystem::temp_directory_path() / ("tamborly-window-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(store);
    tamborly::app::Options options;
    options.store = store.string();
    options.seconds = 0.3;
    const auto run = [&](const std::function<void()>& duringTheRun) {
        tamborly::app::Game game(options);
        EXPECT_TRUE(game.start());
        SDL_Window* window = openWindow();
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const bool fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        game.frame();
        duringTheRun();
        while (game.frame()) {
        }
        EXPECT_TRUE(game.finish());
        return std::tuple{width, height, fullScreen};
    };
    EXPECT_EQ(run([] { SDL_SetWindowSize(openWindow(), 800, 450); }), std::tuple(1280, 720, false)) << "the first run opens at the canvas's size";
    EXPECT_EQ(run([] { pushKey(SDLK_F11); }), std::tuple(800, 450, false));
    EXPECT_TRUE(std::get<2>(run([] { pushKey(SDLK_F11); }))) << "full screen, left again during the run";
    EXPECT_EQ(run([] {}), std::tuple(800, 450, false)) << "the window's own size outlives a full-screen run";
    std::filesystem::remove(store);
}

}  // namespace
