// Text as drawn stands out from what lies behind it (a contrast of at least 4.5:1, measured on
// the rendered pixels): the kitchen HUD's time left and count still to serve, and the question
// asked before a level is left.
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "platform/log.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "support/contrast.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace {

using platform::sdl::Rgba;

using tamborly::testing::contrast;

// The text's colour (light or dark: the pixel that differs most) against the colour most of
// the label's box shows (what lies behind it).
double labelContrast(const platform::sdl::OffscreenCanvas& canvas, const platform::SceneObject& label) {
    const platform::Vec3 at = platform::ui::worldToCanvas(label.worldPosition());
    const float size = label.getComponent<platform::ui::Label>()->fontSize;
    // Canvas coordinates start at the centre of the 1280 by 720 picture with y upwards, while
    // pixels start at the top left, hence 640 + x and 360 - y. The box reaches one font size to
    // each side and 0.4 of it up and down: at (0, 0) with size 40 it covers x 600 to 680 and y 344
    // to 376.
    const int left = static_cast<int>(at.x + 640 - size), right = static_cast<int>(at.x + 640 + size);
    const int top = static_cast<int>(360 - at.y - size * 0.4f), bottom = static_cast<int>(360 - at.y + size * 0.4f);
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Rgba p = canvas.pixel(x, y);
            ++counts[{p.r, p.g, p.b}];
        }
    }
    // The commonest exact colour is taken as the background, which holds while one flat colour
    // behind the glyphs fills more of the box than they do.
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = most->first;
    const Rgba behind{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
    // 1 is the ratio of a colour to itself, so a box of a single colour scores 1 and fails the 4.5
    // the tests ask for.
    double text = 1;
    for (const auto& [colour, count] : counts) {
        const auto [cr, cg, cb] = colour;
        // Blended pixels at a glyph's edge lie between the two colours, so the maximum settles on
        // the text's full colour.
        text = std::max(text, contrast({static_cast<std::uint8_t>(cr), static_cast<std::uint8_t>(cg), static_cast<std::uint8_t>(cb), 255}, behind));
    }
    return text;
}

// Level 1 in a headless game, its goal popup gone.
class Readability : public ::testing::Test {
protected:
    // The members are built before this body runs, so the reset falls after the Game is
    // constructed and before SetUp starts it.
    Readability() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
    }
    static tamborly::app::Options levelOne() {
        tamborly::app::Options options;
        options.headless = true;
        options.store = ":memory:";
        options.level = 1;
        return options;
    }
    void SetUp() override {
        ASSERT_TRUE(game.start());
        for (int frame = 0; frame < 600; ++frame) game.frame();
        // A fatal failure in SetUp skips the test body, so the tests use the canvas without
        // checking it again.
        ASSERT_NE(canvas, nullptr);
    }
    // Hidden objects of the same name are passed over and the first active match wins; the engine
    // keeps ownership. Null means nothing of that name is showing.
    const platform::SceneObject* find(std::string_view name) {
        for (const auto& o : game.engine().objects()) {
            if (o->name == name && o->activeInHierarchy()) return o.get();
        }
        return nullptr;
    }

    tamborly::app::Game game{levelOne()};
    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas = platform::sdl::OffscreenCanvas::create();
};

TEST_F(Readability, TheHudsTimeLeftAndCountStillToServeStandOut) {
    canvas->render(game.engine());
    for (const char* gauge : {"Timer", "RemainingCustomers"}) {
        const platform::SceneObject* hud = find("Hud");
        ASSERT_NE(hud, nullptr);
        const platform::SceneObject* label = hud->findChild(gauge)->findChild("Label");
        // The contrast comes from pixels alone and cannot tell letters from a patterned
        // background, so the text is checked separately.
        EXPECT_FALSE(label->getComponent<platform::ui::Label>()->text.empty()) << gauge;
        EXPECT_GE(labelContrast(*canvas, *label), 4.5) << gauge;
    }
}

TEST_F(Readability, TheQuestionBeforeLeavingALevelReadsClearly) {
    const platform::SceneObject* home = find("MenuButton");
    ASSERT_NE(home, nullptr);
    const platform::Vec3 at = platform::ui::worldToCanvas(home->worldPosition());
    using Type = platform::PointerEvent::Type;
    // Pointer events take the centred canvas coordinates, without the 640 and 360 offsets used for
    // pixels. A frame runs between press and release, so the game meets them one at a time.
    game.engine().input().push({Type::Down, 0, at.x, at.y});
    game.frame();
    game.engine().input().push({Type::Up, 0, at.x, at.y});
    for (int frame = 0; frame < 30; ++frame) game.frame();
    const platform::SceneObject* question = find("LeaveLevelPopup");
    ASSERT_NE(question, nullptr) << "the home button asks";
    canvas->render(game.engine());
    for (const char* text : {"Message", "Message2", "LeaveButton", "StayButton"}) {
        const platform::SceneObject* part = question->findChild(text);
        ASSERT_NE(part, nullptr) << text;
        // A part either carries the Label itself or keeps it in a child named Label.
        const platform::SceneObject* label = part->getComponent<platform::ui::Label>() ? part : part->findChild("Label");
        EXPECT_GE(labelContrast(*canvas, *label), 4.5) << text;
    }
}

}  // namespace
