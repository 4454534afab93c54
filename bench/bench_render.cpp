// Benchmarks of drawing a kitchen-sized frame on the software renderer (the slowest one a
// player can end up with): the engine's frame through SceneRenderer beside the same texture
// copies made with SDL directly (no picture of this kitchen is turned, so both make plain
// copies). Budget: the renderer costs at most 15% over the bare copies.
#include "platform/assets.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/sdl/svg_raster.hpp"
#include "platform/sdl/text_textures.hpp"
#include "platform/ui/atlas.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A picture at its manifest size, top-left corner in canvas pixels (y down, as the art's
// layout notes give it), in draw order.
struct Item {
    // Names the picture twice over: the key looked up in the atlas, and the file stem under
    // pictures/ that the bare SDL side loads.
    std::string picture;
    float left, top;
    // Share of the width that is drawn, from 0 to 1, counted from the left edge on the bare side.
    // Both sides must apply it, or they would copy different numbers of pixels.
    float fill = 1;
    platform::Color color{};
    float width = 0, height = 0;  // set from the manifest
};

struct Text {
    std::string text;
    float x, y;  // centre, canvas pixels from the top left
    float size;
    platform::Color color{};
};

// The one description both benchmarks draw from, so a change to the scene reaches the two together
// and their times stay comparable. The order of items is the order of drawing.
struct Kitchen {
    std::vector<Item> items;
    std::vector<Text> texts;
};

// About 300 pictures and 30 labels laid out as the kitchen is: wall, customers with their
// orders and patience bars, the counter, stations, food, HUD.
Kitchen kitchen() {
    Kitchen k;
    auto& items = k.items;
    // Appends in draw order and leaves width and height at 0; the loop over the items further down
    // fills them in.
    auto add = [&](std::string picture, float left, float top, float fill = 1, platform::Color color = {}) {
        items.push_back({std::move(picture), left, top, fill, color});
    };
    const char* orders[] = {"MeatBurger", "MeatHotDogKetchup", "Fries", "Cup", "MeatBurgerSalad", "MeatBurgerTomatoSalad"};
    const char* customers[] = {"0", "3_happy", "5", "7_angry"};
    const platform::Color moods[] = {{0.3f, 0.8f, 0.3f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.95f, 0.5f, 0.1f, 1}, {0.6f, 0.1f, 0.1f, 1}};

    add("kitchen_background", 0, 0);
    for (int i = 0; i < 4; ++i) {
        const float x = 90.0f + 300.0f * static_cast<float>(i);
        add(customers[i], x, 40);
        add("order_bubble", x + 120, 0);
        // Each customer's three orders start one further along the list: customer 0 gets entries
        // 0, 1 and 2, customer 3 gets 3, 4 and 5.
        for (int o = 0; o < 3; ++o) add(orders[(i + o) % 6], x + 136 + 70.0f * static_cast<float>(o), 16);
        add("patience_bar_frame", x + 35, 140);
        // The fill falls from 1.0 through 0.8 and 0.6 to 0.4, so three of the four bars exercise
        // partly drawn pictures. All four share one picture with different tints.
        add("patience_bar_fill", x + 42, 147, 1.0f - 0.2f * static_cast<float>(i), moods[i]);
    }
    // Added after the customers, so it covers whatever of them reaches below y = 300; the coins
    // that follow lie on top of it.
    add("counter", 0, 300);
    for (int i = 0; i < 4; ++i) add(i % 2 ? "coins_tip" : "coins", 160.0f + 300.0f * static_cast<float>(i), 262);
    for (int i = 0; i < 6; ++i) {
        // Six pans stand 130 pixels apart, from x = 30 to x = 680, each followed by its food so
        // that the food is drawn over it.
        const float x = 30.0f + 130.0f * static_cast<float>(i);
        add(i < 3 ? "pan_patty" : "pan_sausage", x, 450);
        add(i < 3 ? "patty_cooking" : "sausage_ready", x + 15, 470);
    }
    add("fries_machine_idle", 830, 380);
    add("drink_machine", 1010, 380);
    const char* stations[] = {"warmer", "warmer", "bun_box_burger", "bun_box_hotdog", "patty_box", "sausage_box", "salad_bowl", "tomato_dispenser"};
    for (int i = 0; i < 8; ++i) add(stations[i], 10.0f + 127.0f * static_cast<float>(i), 550);
    add("ketchup_bottle", 1030, 560);
    for (int i = 0; i < 4; ++i) {
        add("plate_burger", 20.0f + 140.0f * static_cast<float>(i), 650);
        add("burger_meat_salad_tomato", 25.0f + 140.0f * static_cast<float>(i), 600);
    }
    for (int i = 0; i < 2; ++i) {
        add("plate_hotdog", 590.0f + 150.0f * static_cast<float>(i), 655);
        add("hotdog_meat_ketchup", 597.0f + 150.0f * static_cast<float>(i), 650);
    }
    for (int i = 0; i < 2; ++i) {
        add("fries_place", 850.0f + 90.0f * static_cast<float>(i), 590);
        add("fries_portion", 860.0f + 90.0f * static_cast<float>(i), 545);
    }
    for (int i = 0; i < 3; ++i) {
        add("cup_place", 1030.0f + 85.0f * static_cast<float>(i), 590);
        add("cup_drink", 1040.0f + 85.0f * static_cast<float>(i), 505);
    }
    add("dustbin_closed", 1160, 570);
    // The HUD along the bottom edge.
    add("coin_bar_frame", 480, 676);
    add("coin_bar_fill", 488, 684, 0.6f);
    for (int i = 0; i < 3; ++i) add(i ? "star_empty" : "star_filled", 560.0f + 80.0f * static_cast<float>(i), 640);
    add("icon_clock", 20, 670);
    add("icon_customers", 160, 670);
    add("counter_plate", 1050, 650);
    // The expression gives the digits 1, 4, 7, 0, 3, five different pictures, so five textures are
    // in use here.
    for (int i = 0; i < 5; ++i) add("digit_" + std::to_string((3 * i + 1) % 10), 1100.0f + 30.0f * static_cast<float>(i), 654);
    add("button_home", 1150, 8);
    // Small things on the wall and the steel top (coins flying, sparkles, steam, tools) make up
    // a busy frame: a grid of them over the lower half.
    const char* extras[] = {"coin", "sparkle", "steam_puff", "level_star_filled", "smoke_puff", "ketchup_splat", "lock", "upgrade_mark_filled"};
    // Tops the list up to exactly 300, however many items were added above; adding one there means
    // one fewer here. Rows hold 25: i = 30 is a lock at x = 12 + 50 * 5 = 262, y = 330 + 45 = 375.
    for (std::size_t i = 0; items.size() < 300; ++i) {
        add(extras[i % std::size(extras)], 12.0f + 50.0f * static_cast<float>(i % 25), 330.0f + 45.0f * static_cast<float>(i / 25));
    }
    // Sizes are looked up once, after the list is complete, so both benchmarks use the same ones.
    // A picture the atlas does not know keeps a size of 0 by 0.
    for (Item& item : items) {
        if (const platform::ui::PictureSize* size = platform::ui::Atlas::shared().find(item.picture)) {
            item.width = size->width;
            item.height = size->height;
        }
    }

    const char* words[] = {"00:45", "1250", "Level 12", "x3", "+15", "Tip!", "Order", "Ready", "Hot", "Next"};
    // Three rows of ten, cycling through sizes 24, 32 and 40, with odd labels tinted yellow. For i
    // = 14: the word "+15" at x = 70 + 128 * 4 = 582, y = 320, size 40, white.
    for (int i = 0; i < 30; ++i) {
        k.texts.push_back({words[i % 10], 70.0f + 128.0f * static_cast<float>(i % 10), 200.0f + 120.0f * static_cast<float>(i / 10),
                           24.0f + static_cast<float>((i % 3) * 8), {1, 1, i % 2 ? 0.4f : 1.0f, 1}});
    }
    return k;
}

// Turns a top-left corner with y down into a centre measured from the middle of the canvas with y
// up, which is why top is subtracted. A picture at 0, 0 as large as the canvas gives 0, 0. A label
// passes no size, because its point is already a centre.
platform::Vec3 canvasCentre(float left, float top, float width, float height) {
    return {left + width / 2 - platform::ui::kCanvasWidth / 2, platform::ui::kCanvasHeight / 2 - (top + height / 2), 0};
}

// Builds the engine's version of the scene under one root that carries the UI scale, so the
// positions below can stay in canvas pixels.
void buildKitchen(platform::Engine& engine, const Kitchen& k) {
    platform::SceneObject& root = engine.createObject("UiRoot");
    root.localScale = platform::ui::uiRootScale();
    int depth = 0;
    for (const Item& item : k.items) {
        platform::SceneObject& object = engine.createObject(item.picture, &root);
        object.localPosition = canvasCentre(item.left, item.top, item.width, item.height);
        auto& widget = object.addComponent<platform::ui::Widget>();
        widget.pictureName = item.picture;
        widget.width = item.width;
        widget.height = item.height;
        widget.setFillAmount(item.fill);
        widget.color = item.color;
        // Each picture gets a depth of its own, which carries the list order over to the engine.
        // With 300 pictures these run from 0 to 299, and the labels then all share 300.
        widget.depth = depth++;
    }
    for (const Text& text : k.texts) {
        platform::SceneObject& object = engine.createObject("label", &root);
        object.localPosition = canvasCentre(text.x, text.y, 0, 0);
        auto& label = object.addComponent<platform::ui::Label>();
        label.text = text.text;
        label.fontSize = text.size;
        label.color = text.color;
        label.depth = depth;
    }
    engine.settle();
}

// Times the engine's path only: the scene is built and rendered once before the loop, so the loop
// measures repeated frames of an unchanged scene.
void BM_RenderKitchen(benchmark::State& state) {
    platform::log::setQuiet(true);
    auto canvas = platform::sdl::OffscreenCanvas::create();
    platform::Engine engine(1);
    buildKitchen(engine, kitchen());
    canvas->render(engine);  // the first frame rasterises everything
    // Taken after the first frame, so that frame's work is left out and the counter shows only
    // what later frames rasterise again.
    const std::size_t rasterisedBefore = canvas->scene().rasterisations();
    for (auto _ : state) canvas->render(engine);
    // Divides as doubles so that a rare event still shows: 5 rasterisations in 10 frames give 0.5,
    // not 0.
    state.counters["rasterisations_per_frame"] = benchmark::Counter(
        static_cast<double>(canvas->scene().rasterisations() - rasterisedBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RenderKitchen)->Unit(benchmark::kMillisecond);

// ---- the same frame with SDL alone ----

struct Copy {
    // Borrowed: copies of the same picture share one texture, and the list of made textures is
    // what gets destroyed.
    SDL_Texture* texture;
    SDL_Rect source, dest;
    SDL_Color tint;
};

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 128 and 1 becomes 255. The
// input must lie between 0 and 1, since a float outside the byte's range has no defined
// conversion.
Uint8 toByte(float unit) { return static_cast<Uint8>(unit * 255.0f + 0.5f); }

// Rasterises at the exact size drawn, so the copies in the loop need no scaling. The caller owns
// the returned texture.
SDL_Texture* pictureTexture(SDL_Renderer* renderer, const std::string& name, int width, int height) {
    std::ifstream in(platform::assets::find("pictures/" + name + ".svg"), std::ios::binary);
    const std::string svg(std::istreambuf_iterator<char>(in), {});
    std::string error;
    SDL_Surface* surface = platform::sdl::rasteriseSvg(svg, width, height, error);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The texture holds its own copy of the pixels, so the surface can go now.
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Does all the costly preparation ahead of timing: textures, rectangles and tints are ready when
// it returns. Each texture it creates is appended to made, which the caller must destroy while the
// renderer still exists.
std::vector<Copy> bareCopies(SDL_Renderer* renderer, TTF_Font* font, const Kitchen& k, std::vector<SDL_Texture*>& made) {
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> pictures;
    std::vector<Copy> copies;
    for (const Item& item : k.items) {
        const int w = static_cast<int>(std::round(item.width)), h = static_cast<int>(std::round(item.height));
        // A reference into the map: a new key starts as null, and the assignment below stores the
        // texture in the map itself. The four burger plates therefore load their picture once, and
        // made lists it once, so it is destroyed once.
        SDL_Texture*& texture = pictures[{item.picture, w, h}];
        if (!texture) made.push_back(texture = pictureTexture(renderer, item.picture, w, h));
        // Source and destination both take this width, so a partial fill cuts off the right side
        // instead of squeezing the picture. A width of 200 with a fill of 0.6 copies 120 pixels.
        const int shown = static_cast<int>(std::round(static_cast<float>(w) * item.fill));
        copies.push_back({texture,
                          {0, 0, shown, h},
                          {static_cast<int>(std::round(item.left)), static_cast<int>(std::round(item.top)), shown, h},
                          {toByte(item.color.r), toByte(item.color.g), toByte(item.color.b), toByte(item.color.a)}});
    }
    for (const Text& text : k.texts) {
        // The font is shared by all labels, so its size has to be set before each one is rendered.
        TTF_SetFontSize(font, static_cast<int>(text.size));
        // Rendered white because the label's colour is applied as a tint when copying. A wrap
        // width of 0 breaks lines only at newlines.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        made.push_back(texture);
        // The text's point is its centre, so half the rendered size is taken off: 61 pixels wide
        // at x = 70 starts at 39.5, rounded to 40.
        const int x = static_cast<int>(std::round(text.x - static_cast<float>(surface->w) / 2));
        const int y = static_cast<int>(std::round(text.y - static_cast<float>(surface->h) / 2));
        copies.push_back({texture, {0, 0, surface->w, surface->h}, {x, y, surface->w, surface->h},
                          {toByte(text.color.r), toByte(text.color.g), toByte(text.color.b), toByte(text.color.a)}});
        SDL_FreeSurface(surface);
    }
    return copies;
}

// The baseline: clears and copies in a plain loop, with nothing looked up or created while the
// clock runs.
void BM_RenderBareSdl(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    TTF_Init();
    // The size given here has no effect on the result, since bareCopies sets one for each label.
    TTF_Font* font = TTF_OpenFont(platform::sdl::FontFiles{}.display.c_str(), 32);
    std::vector<SDL_Texture*> made;
    const std::vector<Copy> copies = bareCopies(renderer, font, kitchen(), made);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Copy& c : copies) {
            // The tint stays with the texture, and textures are shared, so it is set before every
            // copy. Otherwise the four patience bars would all take the last colour set.
            SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(c.texture, c.tint.a);
            SDL_RenderCopy(renderer, c.texture, &c.source, &c.dest);
        }
        // SDL may queue draw calls; flushing makes the pixels get written inside the iteration
        // that is being timed.
        SDL_RenderFlush(renderer);
    }
    state.counters["copies"] = static_cast<double>(copies.size());
    // Order matters: textures go before their renderer, the font before the library closes, and
    // the renderer before the surface it draws into.
    for (SDL_Texture* texture : made) SDL_DestroyTexture(texture);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RenderBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace
