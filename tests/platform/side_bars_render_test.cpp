// The side bars of a screen wider than 16:9: on a 1688 x 780 surface the canvas lies in the
// middle (1386 px wide from x = 151), and each bar shows the pictures that span the canvas's
// width, mirrored at the canvas's edge, with what lies over them (a half-dark layer dims
// them); a picture that does not span the width stays inside the canvas. The same on a phone
// at one device pixel a CSS pixel (844 x 390), where the canvas is drawn smaller than itself.
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/widget.hpp"
#include "support/engine_fixture.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using platform::SceneObject;
using platform::sdl::OffscreenCanvas;
using platform::sdl::Rgba;
using tamborly::testing::EngineTest;
namespace ui = platform::ui;
namespace fs = std::filesystem;

// A surface wider than 16:9 and where SDL puts the canvas on it: as wide as the height
// allows (whole pixels, rounded down), centred.
struct Surface {
    int width, height;
    float scale() const { return static_cast<float>(height) / 720; }  // device pixels per canvas pixel
    int canvasOut() const { return static_cast<int>(1280 * scale()); }
    int bar() const { return (width - canvasOut()) / 2; }
};

// A backdrop whose edges are known: red then green from the left edge, 64 canvas px each,
// blue 64 px at the right edge, white between; a small black square; a flat black layer.
fs::path makePictures() {
    const fs::path folder = fs::temp_directory_path() / ("tamborly-bars-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "backdrop.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">)"
                                              R"(<rect width="1280" height="720" fill="#ffffff"/><rect width="64" height="720" fill="#ff0000"/>)"
                                              R"(<rect x="64" width="64" height="720" fill="#00ff00"/><rect x="1216" width="64" height="720" fill="#0000ff"/></svg>)";
    std::ofstream(folder / "black.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="10" fill="#000000"/></svg>)";
    return folder;
}

bool near(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24; }

class SideBarsRenderTest : public EngineTest, public ::testing::WithParamInterface<Surface> {
protected:
    SideBarsRenderTest()
        : folder(makePictures()), canvas(OffscreenCanvas::create(GetParam().width, GetParam().height, folder)), root(engine.createObject("UiRoot")) {
        root.localScale = ui::uiRootScale();
    }
    ~SideBarsRenderTest() override { fs::remove_all(folder); }

    ui::Widget& widget(const char* picture, float width, float height, platform::Vec3 at = {}) {
        SceneObject& o = engine.createObject(picture, &root);
        o.localPosition = at;
        auto& w = o.addComponent<ui::Widget>();
        w.pictureName = picture;
        w.width = width;
        w.height = height;
        return w;
    }

    // The colour `canvasPixels` canvas px out from the canvas's left (or right) edge, at mid height.
    Rgba leftBar(float canvasPixels) const { return canvas->pixel(surface.bar() - 1 - static_cast<int>(canvasPixels * surface.scale()), surface.height / 2); }
    Rgba rightBar(float canvasPixels) const {
        return canvas->pixel(surface.bar() + surface.canvasOut() + static_cast<int>(canvasPixels * surface.scale()), surface.height / 2);
    }

    const Surface surface = GetParam();

    fs::path folder;
    std::unique_ptr<OffscreenCanvas> canvas;
    SceneObject& root;
};

TEST_P(SideBarsRenderTest, EachBarMirrorsTheBackdropAtTheCanvasEdge) {
    ASSERT_NE(canvas, nullptr);
    widget("backdrop", ui::kCanvasWidth, ui::kCanvasHeight);
    widget("black", 40, 40, {-620, 0, 0});  // at the left edge, not spanning the canvas
    step();
    canvas->render(engine);

    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    struct Case {
        const char* where;
        Rgba seen, expected;
    };
    for (const Case& c : {Case{"inside the canvas, the small square", canvas->pixel(surface.bar() + 10, surface.height / 2), {0, 0, 0, 255}},
                          Case{"left bar beside the edge: the square is not mirrored, red is", leftBar(2), red},
                          Case{"left bar, 56 px out", leftBar(56), red},
                          Case{"left bar, 74 px out", leftBar(74), green},
                          Case{"left bar, 120 px out", leftBar(120), green},
                          Case{"right bar beside the edge", rightBar(2), blue},
                          Case{"right bar, 56 px out", rightBar(56), blue},
                          Case{"right bar, 74 px out: white", rightBar(74), {255, 255, 255, 255}}}) {
        EXPECT_TRUE(near(c.seen, c.expected)) << c.where << ": " << int(c.seen.r) << "," << int(c.seen.g) << "," << int(c.seen.b);
    }
}

TEST_P(SideBarsRenderTest, ALayerOverTheBackdropDimsTheBarsToo) {
    widget("backdrop", ui::kCanvasWidth, ui::kCanvasHeight);
    ui::Widget& dark = widget("black", ui::kCanvasWidth, ui::kCanvasHeight + 80);
    dark.color.a = 0.5f;
    dark.depth = 10;
    step();
    canvas->render(engine);
    const Rgba dimmedRed = leftBar(30);
    EXPECT_NEAR(dimmedRed.r, 128, 8);
    EXPECT_EQ(dimmedRed.g, 0);
    EXPECT_TRUE(near(rightBar(100), canvas->pixel(surface.bar() + surface.canvasOut() - 1 - static_cast<int>(100 * surface.scale()), surface.height / 2))) << "dimmed white on both sides";
}

TEST_P(SideBarsRenderTest, ACanvasSizedSurfaceHasNoBars) {
    auto exact = OffscreenCanvas::create(1280, 720, folder);
    widget("backdrop", ui::kCanvasWidth, ui::kCanvasHeight);
    step();
    exact->render(engine);
    EXPECT_TRUE(near(exact->pixel(0, 360), {255, 0, 0, 255}));
    EXPECT_TRUE(near(exact->pixel(1279, 360), {0, 0, 255, 255}));
}

// A tablet's 1688 x 780 at two device pixels a CSS pixel, and an 844 x 390 phone at one, whose
// canvas is drawn at 693 device px for its 1280.
std::string surfaceName(const ::testing::TestParamInfo<Surface>& surface) {
    return std::to_string(surface.param.width) + "x" + std::to_string(surface.param.height);
}
INSTANTIATE_TEST_SUITE_P(Surfaces, SideBarsRenderTest, ::testing::Values(Surface{1688, 780}, Surface{844, 390}), surfaceName);

}  // namespace
