// How meat on a pan looks at play size, drawn as the player sees it: raw, cooking, ready and
// burnt are told apart by colour, a ready one steams and a burnt one smokes. The four moments
// of one patty and one sausage are kept side by side in meat-looks.png beside the test.
#include "kitchen/CookingMeat.hpp"
#include "kitchen_fixture.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/widget.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using platform::SceneObject;
using platform::sdl::Rgba;
using tamborly::CookingState;
using tamborly::testing::KitchenTest;

// The part of the frame a look is judged and kept by, in canvas pixels from the meat's centre.
constexpr int kShotWidth = 150, kShotHeight = 130, kShotAbove = 85;

struct Look {
    Rgba colour;  // the meat's own colour, at both ends of its top, where no puff drifts
    bool steams = false, smokes = false;
};

class CookingLooksTest : public KitchenTest {
protected:
    CookingLooksTest() { platform::log::setQuiet(true); }

    SceneObject& newMeat(const char* tray, const platform::Ref<SceneObject>& container) {
        tapOn(tray);
        return *itemsIn(container).back();
    }

    static bool emitting(const SceneObject& meat, const char* effect) {
        const SceneObject* holder = meat.findChild(effect);
        const auto* emitter = holder ? holder->getComponent<platform::ui::ParticleEmitter>() : nullptr;
        return emitter && holder->activeInHierarchy() && emitter->playing() && !emitter->particles().empty();
    }

    // Draws the frame, keeps the shot around the meat in row `row`, column `column` of the
    // sheet, and says how it looks.
    Look look(const SceneObject& root, int row, int column) {
        canvas->render(engine);
        const platform::Vec3 at = canvasOf(root);
        const int x0 = std::clamp(static_cast<int>(std::lround(at.x)) + 640 - kShotWidth / 2, 0, 1280 - kShotWidth);
        const int cx = static_cast<int>(std::lround(at.x)) + 640;
        const int y0 = 360 - static_cast<int>(std::lround(at.y)) - kShotAbove;
        auto* pixels = static_cast<Uint32*>(sheet->pixels);
        for (int y = 0; y < kShotHeight; ++y) {
            for (int x = 0; x < kShotWidth; ++x) {
                const Rgba p = canvas->pixel(x0 + x, y0 + y);
                pixels[(row * kShotHeight + y) * (sheet->pitch / 4) + column * kShotWidth + x] = SDL_MapRGBA(sheet->format, p.r, p.g, p.b, 255);
            }
        }
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -6; dy <= 4; dy += 2) {
            for (int dx = 26; dx <= 34; dx += 2) {
                for (const int side : {-1, 1}) {
                    const Rgba p = canvas->pixel(cx + side * dx, y0 + kShotAbove + dy);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            }
        }
        const SceneObject& meat = *root.child(0);
        return {{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255},
                emitting(meat, "readySteam"),
                emitting(meat, "burning")};
    }

    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas = platform::sdl::OffscreenCanvas::create();
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 4 * kShotWidth, 2 * kShotHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ~CookingLooksTest() override { SDL_FreeSurface(sheet); }
};

double lightness(Rgba c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }
int distance(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_F(CookingLooksTest, RawCookingReadyAndBurntAreToldApartAtPlaySize) {
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(sheet, nullptr);
    openLevel(2);
    runner.runFor(6);  // the goal popup has gone
    struct Meat {
        const char* kind;
        const char* tray;
        platform::Ref<SceneObject> container;
    };
    const Meat kinds[] = {{"patty", "UnDoneMeatButton", table().undoneMeatParent}, {"sausage", "UnDoneHotDogButton", table().undoneHotDogParent}};
    for (int row = 0; row < 2; ++row) {
        const Meat& kind = kinds[row];
        SCOPED_TRACE(kind.kind);
        SceneObject& root = newMeat(kind.tray, kind.container);
        const auto state = [&] { return root.child(0)->getComponent<tamborly::CookingMeat>()->cookingState(); };
        step();
        const Look raw = look(root, row, 0);
        runner.runFor(2.5);  // half way through the raw phase
        const Look cooking = look(root, row, 1);
        ASSERT_TRUE(runner.runUntil([&] { return state() == CookingState::ready; }, 10));
        runner.runFor(1);  // as it looks when the player turns to it
        const Look ready = look(root, row, 2);
        ASSERT_TRUE(runner.runUntil([&] { return state() == CookingState::burn; }, 20));
        runner.runFor(0.5);
        EXPECT_TRUE(emitting(*root.child(0), "burning")) << "it smokes as soon as it starts to burn";
        EXPECT_FALSE(emitting(*root.child(0), "readySteam"));
        const auto* burntPicture = root.child(0)->getComponent<tamborly::CookingMeat>()->burnMeatTexture.get();
        ASSERT_TRUE(runner.runUntil([&] { return burntPicture->color.a >= 1; }, 10));
        const Look burnt = look(root, row, 3);

        EXPECT_GT(distance(raw.colour, ready.colour), 120) << "raw is pink, ready is browned";
        EXPECT_GT(distance(cooking.colour, raw.colour), 40) << "cooking is on its way";
        EXPECT_GT(lightness(ready.colour) - lightness(burnt.colour), 45) << "burnt is dark beside ready";
        EXPECT_FALSE(raw.steams || raw.smokes);
        EXPECT_TRUE(ready.steams);
        EXPECT_FALSE(ready.smokes);
        EXPECT_TRUE(burnt.smokes);
        EXPECT_FALSE(burnt.steams) << "smoke, not steam";
        // Throw it away, so the next kind cooks alone.
        engine.destroy(root);
        step();
    }
    const auto file = std::filesystem::current_path() / "meat-looks.png";
    EXPECT_EQ(IMG_SavePNG(sheet, file.string().c_str()), 0) << SDL_GetError();
}

}  // namespace
