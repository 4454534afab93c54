// Drawing the engine's frame: the headless engine renders onto the offscreen canvas and the
// tests read its pixels back. Where and how big a widget lands (crisp at any size), draw
// order, fill amounts, tint and opacity, faulty pictures, labels and their faces, rasterising once, and
// screenshots from the offscreen canvas and from a window.
#include "platform/sdl/flat_picture.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/text_textures.hpp"
#include "platform/sdl/texture_cache.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/widget.hpp"
#include "support/engine_fixture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::Quat;
using platform::SceneObject;
using platform::Vec3;
using platform::sdl::OffscreenCanvas;
using platform::sdl::Rgba;
using tamborly::testing::EngineTest;
namespace ui = platform::ui;
namespace fs = std::filesystem;

// Black is the canvas background, so it also stands for "nothing drawn here". Comparisons cover
// all four channels.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Filled by a path, not a rectangle, so that it is rasterised as most pictures are.
std::string solid(const char* colour, bool withViewBox = true) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"") + (withViewBox ? " viewBox=\"0 0 10 10\"" : "") +
           "><path d=\"M0,0 H10 V10 H0 Z\" fill=\"" + colour + "\"/></svg>";
}

// One rectangle over the whole frame: drawn as a filled rectangle, never rasterised.
std::string flatRect(const char* fill, const char* more = "") {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1280\" height=\"720\" viewBox=\"0 0 1280 720\"><rect x=\"0\" y=\"0\" ") +
           "width=\"1280\" height=\"720\" fill=\"" + fill + "\" " + more + "/></svg>";
}

// A folder of flat pictures whose every pixel is known.
fs::path makePictureFolder() {
    const fs::path folder = fs::temp_directory_path() / ("tamborly-render-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::pair<const char*, std::string> files[] = {
        {"red", solid("#ff0000")},         {"red_without_viewbox", solid("#ff0000", false)},
        {"blue", solid("#0000ff")},        {"white", solid("#ffffff")},
        {"damaged", "this is no picture"},  {"overlay", flatRect("#3366cc", "fill-opacity=\"0.6\"")},
    };
    for (const auto& [name, text] : files) std::ofstream(folder / (std::string(name) + ".svg")) << text;
    return folder;
}

// Attaches an offscreen canvas to the headless engine, so each step() draws a frame whose pixels
// can be read. Tests place widgets under the shared UI root, step, compare pixels and destroy what
// they made before the next case.
class SdlRenderTest : public EngineTest {
protected:
    // Members are built in the order of their declaration: the folder has to exist before the
    // canvas is made from it.
    SdlRenderTest() : folder(makePictureFolder()), canvas(OffscreenCanvas::create(folder)), root(engine.createObject("UiRoot")) {
        // With this scale on the root, the positions and sizes of its children are in canvas
        // pixels.
        root.localScale = ui::uiRootScale();
        engine.setRenderer(canvas.get());
    }
    ~SdlRenderTest() override {
        // The engine is part of the base class and outlives the canvas, so it has to let go of the
        // canvas here.
        engine.setRenderer(nullptr);
        fs::remove_all(folder);
    }

    // The position is the widget's centre, with x and y counted from the parent's centre and y
    // upwards. Without a parent the widget hangs under the UI root. An empty picture name gives a
    // widget that draws nothing.
    ui::Widget& widget(std::string picture, Vec3 at, float width, float height, SceneObject* parent = nullptr) {
        SceneObject& o = engine.createObject(picture, parent ? parent : &root);
        o.localPosition = at;
        auto& w = o.addComponent<ui::Widget>();
        // Moved only here, because the object's name above is taken from the same string.
        w.pictureName = std::move(picture);
        w.width = width;
        w.height = height;
        return w;
    }

    // Pixels from the top left, y down.
    Rgba px(int x, int y) const { return canvas->pixel(x, y); }
    // Counts pixels that aren't background. The right and bottom edges are excluded, so a strip
    // one pixel high is written as 360 to 361.
    int litPixels(int left, int top, int right, int bottom) const {
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) lit += px(x, y) != kBlack;
        }
        return lit;
    }

    fs::path folder;
    std::unique_ptr<OffscreenCanvas> canvas;
    SceneObject& root;
};

TEST_F(SdlRenderTest, WidgetCoversItsRectOnTheCanvasCrisply) {
    struct Case {
        const char* what;
        const char* picture;
        Vec3 at;  // canvas pixels, under a parent at the centre
        float width, height, parentScale, parentDegrees;
        int left, top, right, bottom;  // the expected rect, pixels from the top left (right and bottom excluded)
    };
    // The canvas is 1280 x 720 with its centre at (640, 360). Plain: the centre moves to (840,
    // 260), so 300 x 150 covers x 690 to 990 and y 185 to 335. At half scale offset and size are
    // halved: centre (740, 310), size 150 x 80.
    const Case cases[] = {
        {"plain", "red", {200, 100, 0}, 300, 150, 1, 0, 690, 185, 990, 335},
        {"size from width and height only", "red_without_viewbox", {200, 100, 0}, 300, 150, 1, 0, 690, 185, 990, 335},
        {"parent at half scale", "red", {200, 100, 0}, 300, 160, 0.5f, 0, 665, 270, 815, 350},
        {"parent turned a quarter", "red", {200, 100, 0}, 300, 150, 1, 90, 465, 10, 615, 310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& parent = engine.createObject("Parent", &root);
        parent.localScale = {c.parentScale, c.parentScale, 1};
        // A quarter turn carries the offset (200, 100) to (-100, 200), which puts the centre at
        // (540, 160). Width and height change places, so the rect is x 465 to 615 and y 10 to 310.
        parent.localRotation = Quat::fromDegreesZ(c.parentDegrees);
        widget(c.picture, c.at, c.width, c.height, &parent);
        step();
        // One pixel in from each corner is the picture's own colour (rasterised at this size,
        // not stretched with blurred edges); one pixel out is the background.
        for (const auto& [x, y] : {std::pair{c.left + 1, c.top + 1}, {c.right - 2, c.top + 1}, {c.left + 1, c.bottom - 2},
                                   {c.right - 2, c.bottom - 2}, {(c.left + c.right) / 2, (c.top + c.bottom) / 2}}) {
            EXPECT_EQ(px(x, y), kRed) << x << "," << y;
        }
        // One point outside each of the four sides; a picture drawn too large or shifted would
        // colour at least one of them.
        for (const auto& [x, y] : {std::pair{c.left - 2, c.top + 5}, {c.right + 1, c.top + 5}, {c.left + 5, c.top - 2}, {c.left + 5, c.bottom + 1}}) {
            EXPECT_EQ(px(x, y), kBlack) << x << "," << y;
        }
        // The widget goes with its parent, but only in the frame that follows; without that frame
        // it would be drawn into the next case.
        engine.destroy(parent);
        step();
    }
}

TEST_F(SdlRenderTest, QueueThenDepthThenCreationOrderDecideWhatIsOnTop) {
    struct Case {
        const char* what;
        int depthRed, depthBlue, queueRed, queueBlue;
        Rgba top;
    };
    const Case cases[] = {
        {"same depth: the later made", 0, 0, ui::kWidgetQueue, ui::kWidgetQueue, kBlue},
        {"higher depth on top", 2, 1, ui::kWidgetQueue, ui::kWidgetQueue, kRed},
        {"lower depth below", 0, 1, ui::kWidgetQueue, ui::kWidgetQueue, kBlue},
        {"a later queue over any depth", 0, 9, ui::kWidgetQueue + 100, ui::kWidgetQueue, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The widgets are given pointers to these, so both materials have to last until the step
        // at the end of the round has removed the widgets.
        ui::Material redMaterial{c.queueRed}, blueMaterial{c.queueBlue};
        // Red is made first, so with equal queue and depth blue has to come out on top.
        ui::Widget& red = widget("red", {}, 200, 200);
        ui::Widget& blue = widget("blue", {50, 0, 0}, 200, 200);
        red.depth = c.depthRed;
        blue.depth = c.depthBlue;
        red.setMaterial(&redMaterial);
        blue.setMaterial(&blueMaterial);
        step();
        // Red covers x 540 to 740 and blue 590 to 790, right ends excluded, so 650 lies in both
        // and shows which was drawn last.
        EXPECT_EQ(px(650, 360), c.top);
        EXPECT_EQ(px(560, 360), kRed);   // only the red one there
        EXPECT_EQ(px(740, 360), kBlue);  // only the blue one there
        engine.destroy(red.object());
        engine.destroy(blue.object());
        step();
    }
}

TEST_F(SdlRenderTest, FillAmountDrawsTheLeftOrBottomPart) {
    // A 400 x 200 widget at the centre covers x 440..840, y 260..460.
    struct Case {
        const char* what;
        ui::FillDirection direction;
        float amount, scaleX;
        std::pair<int, int> shown, hidden;
    };
    const Case cases[] = {
        {"half from the left", ui::FillDirection::Horizontal, 0.5f, 1, {540, 360}, {740, 360}},
        {"half from the bottom", ui::FillDirection::Vertical, 0.5f, 1, {640, 410}, {640, 310}},
        {"a quarter, mirrored: from the right", ui::FillDirection::Horizontal, 0.25f, -1, {790, 360}, {600, 360}},
        {"none", ui::FillDirection::Horizontal, 0, 1, {-1, -1}, {640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Widget& bar = widget("red", {}, 400, 200);
        bar.object().localScale = {c.scaleX, 1, 1};
        bar.fillDirection = c.direction;
        bar.setFillAmount(c.amount);
        step();
        if (c.shown.first >= 0) {
            EXPECT_EQ(px(c.shown.first, c.shown.second), kRed);
        }
        EXPECT_EQ(px(c.hidden.first, c.hidden.second), kBlack);
        const int filledColumns = litPixels(0, 360, 1280, 361);
        const int filledRows = litPixels(640, 0, 641, 720);
        EXPECT_EQ(c.direction == ui::FillDirection::Horizontal ? filledColumns : filledRows,
                  static_cast<int>((c.direction == ui::FillDirection::Horizontal ? 400 : 200) * c.amount));
        engine.destroy(bar.object());
        step();
    }
}

TEST_F(SdlRenderTest, ColourTintsAndOpacityFadesDownTheHierarchy) {
    struct Case {
        const char* what;
        Color color;
        float parentAlpha;
        Rgba expected;
    };
    // Half opacity over black gives 255 * 0.5 = 127.5, hence 128. The tolerance of 2 below leaves
    // room for rounding when colours are blended.
    const Case cases[] = {
        {"white stays white", {1, 1, 1, 1}, 1, {255, 255, 255, 255}},
        {"tinted green", {0, 1, 0, 1}, 1, {0, 255, 0, 255}},
        {"half opaque red over black", {1, 0, 0, 0.5f}, 1, {128, 0, 0, 255}},
        {"opacity 0 draws nothing", {1, 1, 1, 0}, 1, kBlack},
        {"a parent at opacity 0 hides it", {1, 1, 1, 1}, 0, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Widget& panel = widget("", {}, 600, 600);  // draws nothing itself
        panel.setAlpha(c.parentAlpha);
        // Hung under the panel, so the panel's opacity multiplies its own: 1 * 0 leaves nothing to
        // draw.
        ui::Widget& w = widget("white", {}, 100, 100, &panel.object());
        w.color = c.color;
        step();
        const Rgba got = px(640, 360);
        EXPECT_NEAR(got.r, c.expected.r, 2);
        EXPECT_NEAR(got.g, c.expected.g, 2);
        EXPECT_NEAR(got.b, c.expected.b, 2);
        engine.destroy(panel.object());
        step();
    }
}

// A full-frame overlay of one colour is drawn as a rectangle: blended as the raster would be,
// tinted and filled in part like any widget, and never rasterised.
TEST_F(SdlRenderTest, AFlatPictureIsFilledAsARectangleWithoutARaster) {
    widget("white", {}, 1280, 720);
    step();
    const std::size_t made = canvas->scene().rasterisations();
    ui::Widget& overlay = widget("overlay", {}, 1280, 720);
    overlay.setFillAmount(0.5f);
    step();
    EXPECT_EQ(canvas->scene().rasterisations(), made) << "no raster for the flat picture";
    const auto blended = [](float over, float under) { return over * 0.6f + under * 0.4f; };
    const Rgba covered = px(100, 360), uncovered = px(1180, 360);
    EXPECT_NEAR(covered.r, blended(0x33, 255), 2);
    EXPECT_NEAR(covered.g, blended(0x66, 255), 2);
    EXPECT_NEAR(covered.b, blended(0xcc, 255), 2);
    EXPECT_EQ(uncovered, (Rgba{255, 255, 255, 255})) << "the right half is not filled";

    overlay.setFillAmount(1);
    overlay.color = {1, 0, 0, 1};  // a red tint keeps only the red channel
    step();
    const Rgba tinted = px(1180, 360);
    EXPECT_NEAR(tinted.r, blended(0x33, 255), 2);
    EXPECT_NEAR(tinted.g, blended(0, 255), 2);
    EXPECT_NEAR(tinted.b, blended(0, 255), 2);
}

// What counts as flat: one rectangle over the whole frame, one colour, nothing else.
TEST(FlatPictureTest, OnlyOneWholeFrameRectangleOfOneColourIsFlat) {
    struct Case {
        const char* what;
        std::string svg;
        std::optional<platform::Color> colour;
    };
    const Case cases[] = {
        {"the game's dark overlay", flatRect("#1e120a", "rx=\"0\" ry=\"0\" fill-opacity=\"0.6\""), platform::Color{0x1e / 255.0f, 0x12 / 255.0f, 0x0a / 255.0f, 0.6f}},
        {"short colour, opacity", flatRect("#fff", "opacity=\"0.5\""), platform::Color{1, 1, 1, 0.5f}},
        {"rounded corners", flatRect("#ffffff", "rx=\"4\""), std::nullopt},
        {"a stroke", flatRect("#ffffff", "stroke=\"#000000\""), std::nullopt},
        {"a colour by name", flatRect("white"), std::nullopt},
        {"a gradient", flatRect("url(#g)"), std::nullopt},
        {"a smaller rectangle", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"9\" height=\"10\" fill=\"#ffffff\"/></svg>", std::nullopt},
        {"two rectangles", "<svg width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\" fill=\"#ffffff\"/><rect width=\"10\" height=\"10\" fill=\"#000000\"/></svg>", std::nullopt},
        {"a path", solid("#ff0000"), std::nullopt},
        {"no picture", "this is no picture", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<platform::Color> got = platform::sdl::flatColour(c.svg);
        ASSERT_EQ(got.has_value(), c.colour.has_value()) << c.what;
        if (!got) continue;
        EXPECT_NEAR(got->r, c.colour->r, 1e-3f) << c.what;
        EXPECT_NEAR(got->g, c.colour->g, 1e-3f) << c.what;
        EXPECT_NEAR(got->b, c.colour->b, 1e-3f) << c.what;
        EXPECT_NEAR(got->a, c.colour->a, 1e-3f) << c.what;
    }
}

TEST_F(SdlRenderTest, MissingAndDamagedPicturesAreLoggedOnceAndTheFrameGoesOn) {
    tamborly::testing::expectErrorLine("missing; drawn as nothing");
    tamborly::testing::expectErrorLine("picture 'damaged' damaged");
    widget("not_in_the_folder", {-300, 0, 0}, 100, 100);
    widget("damaged", {0, 0, 0}, 100, 100);
    widget("../red", {0, 200, 0}, 100, 100);  // a name is never a path
    widget("red", {300, 0, 0}, 100, 100);
    step(3);
    EXPECT_EQ(log.count("picture 'not_in_the_folder' missing; drawn as nothing"), 1u);
    EXPECT_EQ(log.count("picture 'damaged' damaged"), 1u);
    EXPECT_EQ(log.count("picture '../red' missing"), 1u);
    EXPECT_EQ(px(340, 360), kBlack);
    EXPECT_EQ(px(640, 360), kBlack);
    EXPECT_EQ(px(640, 160), kBlack);
    EXPECT_EQ(px(940, 360), kRed);
}

TEST_F(SdlRenderTest, LabelDrawsItsTextOnTheSideItIsAlignedTo) {
    struct Case {
        ui::TextAlignment alignment;
        bool litLeft, litRight;  // of the object's x
    };
    // The alignment says where the text lies from the object's x: left-aligned text starts there
    // and fills the right side, right-aligned text ends there, and centred text covers both.
    const Case cases[] = {{ui::TextAlignment::Center, true, true}, {ui::TextAlignment::Left, false, true}, {ui::TextAlignment::Right, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        SceneObject& o = engine.createObject("Title", &root);
        auto& label = o.addComponent<ui::Label>();
        label.text = "Tamborly";
        label.fontSize = 48;
        label.alignment = c.alignment;
        label.color = {1, 1, 0, 1};
        step();
        // The threshold of 300 pixels separates a side that holds text from one that a letter's
        // edge merely touches.
        EXPECT_EQ(litPixels(300, 330, 640, 390) > 300, c.litLeft);
        EXPECT_EQ(litPixels(640, 330, 980, 390) > 300, c.litRight);
        EXPECT_EQ(litPixels(0, 0, 1280, 320) + litPixels(0, 400, 1280, 720), 0);  // a line of 48 px, centred on y 360
        EXPECT_EQ(px(640, 360).b, 0);                                            // tinted yellow, no blue
        engine.destroy(o);
        step();
    }
}

TEST_F(SdlRenderTest, SteadyFramesRasteriseNothingAndOnlyNewTextRendersAgain) {
    widget("red", {-300, 0, 0}, 120, 80);
    // The half-filled widget is part of the steady scene, so the counts below also show that a
    // partial fill makes no new picture from frame to frame.
    widget("blue", {300, 0, 0}, 90, 90).setFillAmount(0.5f);
    SceneObject& text = engine.createObject("Text", &root);
    text.localPosition = {0, 200, 0};
    auto& label = text.addComponent<ui::Label>();
    label.text = "250";
    SceneObject& steam = engine.createObject("Steam", &root);
    steam.localPosition = {0, -200, 0};
    auto& emitter = steam.addComponent<ui::ParticleEmitter>();
    emitter.pictureName = "white";
    emitter.ratePerSecond = 60;
    // Half a second to draw everything for the first time, with particles already in the air at 60
    // a second.
    step(30);
    const std::size_t made = canvas->scene().rasterisations();
    EXPECT_GT(made, 0u);
    EXPECT_GT(litPixels(540, 360, 740, 560), 0);  // the particles rise from y 560
    step(60);
    // New particles keep appearing and moving during these frames, so they have to share the
    // picture made earlier.
    EXPECT_EQ(canvas->scene().rasterisations(), made);

    // Colour is applied while drawing, so the text made before can be used again; only different
    // characters need a new one.
    label.color = {1, 0, 0, 1};
    step();
    EXPECT_EQ(canvas->scene().rasterisations(), made);
    label.text = "260";
    // Two frames but one rasterisation: the second frame finds the new text ready.
    step(2);
    EXPECT_EQ(canvas->scene().rasterisations(), made + 1);
}

// Scale tweens with the browser's resize interval (by default every size is rasterised as it
// is drawn): a picture grows or swells every frame for a while, then holds its size. Each
// frame it is drawn at its size; a swell back to where it began rasterises nothing, a growth
// far beyond its raster at most every interval, and a size that holds is made once.
TEST_F(SdlRenderTest, PictureChangingSizeIsDrawnScaledRasterisedNowAndThenAndCrispOnceItHolds) {
    constexpr std::size_t kInterval = 8;
    struct Case {
        const char* what;
        const char* picture;  // one each, so no case finds another's rasters
        Rgba colour;
        float from, to;  // side in canvas pixels, over 60 frames
        bool back;       // returns to `from` over the last 30 of them
        std::size_t fewest, most;  // rasterisations while it changes and once it holds
    };
    const Case cases[] = {
        {"a swell by a fifth and back", "red", kRed, 100, 120, true, 0, 0},
        {"a growth by three fifths", "blue", kBlue, 100, 160, false, 1, 2},
        {"a growth from a tenth", "white", {255, 255, 255, 255}, 10, 100, false, 3, 60 / kInterval + 2},
    };
    canvas->scene().setPictureResizeInterval(kInterval);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Widget& w = widget(c.picture, {}, c.from, c.from);
        step();
        const std::size_t made = canvas->scene().rasterisations();
        float side = c.from;
        for (int frame = 1; frame <= 60; ++frame) {
            const float share = c.back ? 1 - std::abs(static_cast<float>(frame) - 30) / 30 : static_cast<float>(frame) / 60;
            side = std::round(c.from + (c.to - c.from) * share);
            w.width = w.height = side;
            step();
            const int left = 640 - static_cast<int>(side) / 2;
            EXPECT_EQ(px(left + 1, 360), c.colour) << "frame " << frame << ": drawn at its size";
            EXPECT_EQ(px(left - 2, 360), kBlack) << "frame " << frame;
        }
        step(6);  // a size held for five frames is made
        const std::size_t settled = canvas->scene().rasterisations();
        EXPECT_GE(settled - made, c.fewest);
        EXPECT_LE(settled - made, c.most);
        step(60);
        EXPECT_EQ(canvas->scene().rasterisations(), settled) << "a size that holds is rasterised once, then kept";
        const int left = 640 - static_cast<int>(side) / 2;
        EXPECT_EQ(px(left + 1, 360), c.colour);
        EXPECT_EQ(px(left - 1, 360), kBlack);
        w.object().setActive(false);
    }
}

TEST_F(SdlRenderTest, PictureLongUnseenIsFreedAndRasterisedAgainWhenShown) {
    ui::Widget& w = widget("red", {}, 100, 100);
    step();
    const std::size_t made = canvas->scene().rasterisations();
    // An inactive object isn't drawn, so the picture goes unused and its unseen frames begin to
    // count.
    w.object().setActive(false);
    // The extra 120 frames go well past the limit, so the test doesn't depend on the exact frame
    // in which pictures are freed.
    step(static_cast<int>(platform::sdl::TextureCache::kForgetAfterFrames) + 120);
    w.object().setActive(true);
    step();
    // Exactly one more: no more would mean that the picture was kept, two that it was made twice.
    EXPECT_EQ(canvas->scene().rasterisations(), made + 1);
    EXPECT_EQ(px(640, 360), kRed);
}

// Both screenshots are taken with the game's own pictures: a patience bar fill (#f4f4f4 in
// its middle) tinted red, at the centre of the canvas.
TEST_F(SdlRenderTest, ScreenshotsHoldTheFrameFromTheCanvasAndFromAWindow) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // At the centre this covers x 504 to 776 and y 346 to 374, so (640, 360) lies in the bar and
    // (640, 300) above it.
    ui::Widget& bar = widget("patience_bar_fill", {}, 272, 28);
    bar.color = {1, 0, 0, 1};
    // The fixture's canvas knows only the flat test pictures, so it is taken off. The two canvases
    // below are made without that folder.
    engine.setRenderer(nullptr);
    // Runs the frame without drawing; the bar is then ready for the canvas and the window, which
    // both draw the same scene.
    step();
    const fs::path offscreenShot = folder / "offscreen.png", windowShot = folder / "window.png";
    auto offscreen = OffscreenCanvas::create();
    ASSERT_TRUE(offscreen);
    // Called directly, as this canvas isn't set as the engine's renderer.
    offscreen->render(engine);
    ASSERT_TRUE(offscreen->savePng(offscreenShot));
    auto window = platform::sdl::SdlWindow::open("Tamborly test");
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->saveScreenshot(engine, windowShot));

    for (const fs::path& shot : {offscreenShot, windowShot}) {
        SCOPED_TRACE(shot.filename().string());
        SDL_Surface* loaded = IMG_Load(shot.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // A loaded PNG may come in several pixel layouts. Converting it to 32 bits per pixel lets
        // the code below read each pixel as one number.
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, 1280);
        EXPECT_EQ(image->h, 720);
        auto at = [&](int x, int y) {
            Rgba c;
            // The pitch is the length of a row in bytes, so dividing by 4 gives it in pixels. The
            // width wouldn't do if rows were padded.
            SDL_GetRGBA(static_cast<const Uint32*>(image->pixels)[y * image->pitch / 4 + x], image->format, &c.r, &c.g, &c.b, &c.a);
            return c;
        };
        // The tint multiplies each channel: 0xf4 is 244, times 1 for red and times 0 for green and
        // blue.
        EXPECT_EQ(at(640, 360), (Rgba{244, 0, 0, 255}));
        EXPECT_EQ(at(640, 300), kBlack);
        SDL_FreeSurface(image);
    }
}

// Labels are drawn in the display face; without it in the fallback, and that is said once.
TEST(TextFacesTest, AMissingDisplayFaceFallsBackWithOneLogLine) {
    tamborly::testing::expectErrorLine("font '/nonexistent/");
    platform::log::setQuiet(true);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const platform::sdl::FontFiles debian;
    struct Case {
        const char* what;
        platform::sdl::FontFiles files;
        fs::path inUse;
        std::size_t lines;
    };
    const Case cases[] = {
        {"both faces there", debian, debian.display, 0},
        {"display face missing", {"/nonexistent/display.otf", debian.fallback}, debian.fallback, 1},
        {"both missing", {"/nonexistent/display.otf", "/nonexistent/fallback.ttf"}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tamborly::testing::LogCapture log;
        platform::sdl::TextTextures texts(renderer, c.files);
        const bool drawn = texts.get("PLAY", 40, ui::TextAlignment::Center).texture && texts.get("1250", 40, ui::TextAlignment::Left).texture;
        EXPECT_EQ(texts.faceInUse(), c.inUse);
        EXPECT_EQ(drawn, !c.inUse.empty());
        EXPECT_EQ(log.count("font '"), c.lines);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
