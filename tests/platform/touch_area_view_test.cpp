// The touch-area view (--show-touch-areas): over the frame, each touch area padded to a thumb's
// 88 x 88 canvas px is outlined in yellow, the box it grows from in blue; a shield is left out.
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/canvas.hpp"
#include "support/engine_fixture.hpp"

namespace {

using platform::sdl::Rgba;
namespace ui = platform::ui;

bool yellow(Rgba p) { return p.r > 200 && p.g > 150 && p.b < 80; }
bool blue(Rgba p) { return p.r < 80 && p.g > 90 && p.b > 150; }

class TouchAreaViewTest : public tamborly::testing::EngineTest {};

TEST_F(TouchAreaViewTest, OutlinesEachPaddedAreaAndTheBoxItGrowsFrom) {
    auto canvas = platform::sdl::OffscreenCanvas::create();
    ASSERT_NE(canvas, nullptr);
    platform::SceneObject& root = engine.createObject("UiRoot");
    root.localScale = ui::uiRootScale();
    platform::SceneObject& small = engine.createObject("Small", &root);
    small.addComponent<platform::BoxVolume>().size = {40, 40, 0};  // at the centre: canvas (640, 360)
    platform::SceneObject& layer = engine.createObject("Layer", &root);
    auto& shield = layer.addComponent<platform::BoxVolume>();
    shield.size = {ui::kCanvasWidth, ui::kCanvasHeight, 0};
    shield.shield = true;
    step();

    canvas->render(engine);
    EXPECT_FALSE(yellow(canvas->pixel(640 + 44, 360))) << "off until asked for";
    canvas->scene().setShowTouchAreas(true);
    canvas->render(engine);
    EXPECT_TRUE(yellow(canvas->pixel(640 + 43, 360))) << "the padded area's right edge, 44 px out";
    EXPECT_TRUE(yellow(canvas->pixel(640, 360 - 44))) << "its top edge";
    EXPECT_TRUE(blue(canvas->pixel(640 - 20, 360))) << "the box's left edge, 20 px out";
    EXPECT_FALSE(yellow(canvas->pixel(1, 360)) || yellow(canvas->pixel(1278, 360))) << "the shield is not outlined";
}

}  // namespace
