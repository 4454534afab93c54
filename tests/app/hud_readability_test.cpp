// The kitchen's HUD as drawn: its time left and its count still to serve stand out from what
// lies behind them (a contrast of at least 4.5:1, measured on the rendered pixels).
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "platform/log.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

using platform::sdl::Rgba;

double luminance(Rgba p) {
    const auto channel = [](std::uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
}

double contrast(Rgba a, Rgba b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text's colour against the colour most of the label's box shows (what lies behind it).
double labelContrast(const platform::sdl::OffscreenCanvas& canvas, const platform::SceneObject& label) {
    const platform::Vec3 at = platform::ui::worldToCanvas(label.worldPosition());
    const float size = label.getComponent<platform::ui::Label>()->fontSize;
    const int left = static_cast<int>(at.x + 640 - size), right = static_cast<int>(at.x + 640 + size);
    const int top = static_cast<int>(360 - at.y - size * 0.4f), bottom = static_cast<int>(360 - at.y + size * 0.4f);
    std::map<std::tuple<int, int, int>, int> counts;
    Rgba lightest{0, 0, 0, 255};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Rgba p = canvas.pixel(x, y);
            ++counts[{p.r, p.g, p.b}];
            if (luminance(p) > luminance(lightest)) lightest = p;
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = most->first;
    return contrast(lightest, {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255});
}

TEST(HudReadability, TheTimeLeftAndTheCountStillToServeStandOut) {
    tamborly::app::resetGameWideState();
    platform::log::setQuiet(true);
    tamborly::app::Options options;
    options.headless = true;
    options.store = ":memory:";
    options.level = 1;
    tamborly::app::Game game{options};
    ASSERT_TRUE(game.start());
    for (int frame = 0; frame < 600; ++frame) game.frame();  // the goal popup has gone
    auto canvas = platform::sdl::OffscreenCanvas::create();
    ASSERT_NE(canvas, nullptr);
    canvas->render(game.engine());
    for (const char* gauge : {"Timer", "RemainingCustomers"}) {
        const platform::SceneObject* hud = nullptr;
        for (const auto& o : game.engine().objects()) {
            if (o->name == "Hud" && o->activeInHierarchy()) hud = o.get();
        }
        ASSERT_NE(hud, nullptr);
        const platform::SceneObject* label = hud->findChild(gauge)->findChild("Label");
        EXPECT_FALSE(label->getComponent<platform::ui::Label>()->text.empty()) << gauge;
        EXPECT_GE(labelContrast(*canvas, *label), 4.5) << gauge;
    }
}

}  // namespace
