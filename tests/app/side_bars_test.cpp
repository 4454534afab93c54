// A phone wider than 16:9 (844 x 390 CSS px at a device pixel ratio of 2: 1688 x 780) shows
// the canvas in the middle; the bars beside it show the scene's own backdrop (the wall and the
// counter, the menu's rays, a popup's dark layer over them), never black, and a finger there
// touches nothing. How the bars mirror the pictures: tests/platform/side_bars_render_test.cpp.
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/touch_router.hpp"
#include "support/whole_game.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using platform::sdl::Rgba;

constexpr int kWidth = 1688, kHeight = 780;
// Where the renderer puts the canvas: as wide as the height allows (whole pixels), centred.
const int kCanvasOut = static_cast<int>(std::floor(1280.0f * (static_cast<float>(kHeight) / 720)));
const int kBar = (kWidth - kCanvasOut) / 2;

class SideBarsTest : public ::testing::Test {
protected:
    SideBarsTest() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
    }

    // Nothing of either bar is left black (tested every 8 px down, 7 px across).
    void expectBarsFilled(const std::string& screen) {
        int black = 0;
        for (int y = 4; y < kHeight; y += 8) {
            for (int k = 0; k < kBar; k += 7) {
                for (const Rgba p : {canvas->pixel(k, y), canvas->pixel(kWidth - 1 - k, y)}) black += p.r + p.g + p.b < 20;
            }
        }
        EXPECT_EQ(black, 0) << screen << ": black points in the side bars";
    }

    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas = platform::sdl::OffscreenCanvas::create(kWidth, kHeight);
};

TEST_F(SideBarsTest, TheKitchenTheMenuAndAPopupGoOnIntoTheBars) {
    ASSERT_NE(canvas, nullptr);
    ASSERT_GT(kBar, 100);
    {
        tamborly::app::Game game{tamborly::testing::headlessRun(2)};
        ASSERT_TRUE(game.start());
        tamborly::testing::runSeconds(game, 6);
        canvas->render(game.engine());
        expectBarsFilled("kitchen");
        game.engine().input().pressKey(platform::Key::Back);
        tamborly::testing::runSeconds(game, 1);
        canvas->render(game.engine());
        expectBarsFilled("pause menu over the kitchen");
        const Rgba dimmed = canvas->pixel(kBar / 2, kHeight / 2);
        game.engine().input().pressKey(platform::Key::Back);  // resumes
        tamborly::testing::runSeconds(game, 1);
        canvas->render(game.engine());
        const Rgba bright = canvas->pixel(kBar / 2, kHeight / 2);
        EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, bright.r + bright.g + bright.b) << "the pause menu's dark layer dims the bars too";
    }
    tamborly::app::resetGameWideState();
    tamborly::app::Game menu{tamborly::testing::headlessRun()};
    ASSERT_TRUE(menu.start());
    tamborly::testing::runSeconds(menu, 4);  // past the splash
    canvas->render(menu.engine());
    expectBarsFilled("main menu");
}

TEST_F(SideBarsTest, AFingerInABarTouchesNothing) {
    tamborly::app::Game game{tamborly::testing::headlessRun(2)};
    ASSERT_TRUE(game.start());
    tamborly::testing::runSeconds(game, 6);
    // The pause button's padded area reaches the canvas's right edge; a bar begins there.
    EXPECT_NE(platform::ui::TouchRouter::topmostAt(game.engine(), 639, 300), nullptr);
    EXPECT_EQ(platform::ui::TouchRouter::topmostAt(game.engine(), 645, 300), nullptr);
    EXPECT_EQ(platform::ui::TouchRouter::topmostAt(game.engine(), -700, -300), nullptr);
}

}  // namespace
