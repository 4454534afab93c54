// Panels and popups moving in and out on unscaled time: a popup rises and fades in, live from
// its first frame; whatever is hidden leaves a drawn-only copy over the screen below (a
// popup's sinks and fades, a screen's slides away) that is gone after its movement; taps
// meanwhile answer once and are not lost.
#include "menus_fixture.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/trigger_world.hpp"
#include "platform/ui/drawable.hpp"
#include "visual/PanelTransition.hpp"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using platform::SceneObject;
using tamborly::GameState;
using tamborly::LeavingPanel;
using tamborly::PanelTransition;

class PanelTransitionTest : public tamborly::testing::MenusTest {
protected:
    void play() {
        playLevel(1);
        runner.runFor(PanelTransition::kSlideSeconds);  // the grid's copy has gone
    }

    // The drawn-only copies of panels going out.
    std::vector<SceneObject*> leaving() const {
        std::vector<SceneObject*> copies;
        for (const auto& object : engine.objects()) {
            if (object->getComponent<LeavingPanel>() && !object->isBeingDestroyed()) copies.push_back(object.get());
        }
        return copies;
    }

    // Components in the subtree other than pictures and labels drawn over the screen below and
    // the fade: anything that could take a touch or act.
    static int notDrawnOnly(const SceneObject& copy) {
        int found = 0;
        for (const auto& component : copy.components()) {
            const auto* drawable = dynamic_cast<const platform::ui::Drawable*>(component.get());
            const bool fade = dynamic_cast<const LeavingPanel*>(component.get()) != nullptr;
            if (!fade && !(drawable && drawable->renderQueue() > platform::ui::kWidgetQueue)) ++found;
        }
        for (const SceneObject* child : copy.children()) found += notDrawnOnly(*child);
        return found;
    }

    static float groupAlpha(const SceneObject& root) {
        const auto* group = root.getComponent<platform::ui::Drawable>();
        return group ? group->alpha() : 1;
    }
};

struct PopupCase {
    const char* popup;
    std::function<void()> setUp;
    const char* opener;
    const char* root;  // the popup's object, once open
    const char* close;
};

TEST_F(PanelTransitionTest, PopupsMoveInAndOutWhileTheLevelIsFrozen) {
    const PopupCase cases[] = {
        {"the upgrades over a level", [&] { play(); }, "UpgradesButton", "kitchenPanel", "CloseButton"},
        {"the pause menu", [&] { play(); }, "PauseButton", "PauseMenu", "ResumeButton"},
        {"the options over the pause menu",
         [&] {
             play();
             tap("PauseButton");
         },
         "OptionButton", "OptionPanel", "OkButton"},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.popup);
        c.setUp();
        tap(c.opener);
        SceneObject* popup = find(c.root);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(engine.time().timeScale, 0) << "the level is frozen";
        const double gameTime = engine.time().time;
        const auto* transition = popup->getComponent<PanelTransition>();
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(transition->comingIn());
        EXPECT_LT(popup->localPosition.y, 0) << "still rising";
        EXPECT_LT(groupAlpha(*popup), 1) << "still fading in";

        runner.runFor(PanelTransition::kInSeconds);
        EXPECT_FALSE(transition->comingIn()) << "it moves on unscaled time";
        EXPECT_EQ(engine.time().time, gameTime) << "while game time stands";
        EXPECT_EQ(popup->localPosition.y, 0);
        EXPECT_EQ(groupAlpha(*popup), 1);

        tap(c.close, popup);
        EXPECT_EQ(find(c.root), nullptr) << "closed at once";
        const auto copies = leaving();
        ASSERT_EQ(copies.size(), 1u) << "one copy goes out";
        EXPECT_EQ(copies.front()->name, std::string("Leaving ") + c.root);
        EXPECT_EQ(notDrawnOnly(*copies.front()), 0) << "drawn only, over the screen below";
        EXPECT_LT(groupAlpha(*copies.front()), 1);
        runner.runFor(PanelTransition::kOutSeconds);
        EXPECT_TRUE(leaving().empty()) << "gone after its movement";
    }
}

TEST_F(PanelTransitionTest, TapsDuringTheMovementAnswerOnceAndReachWhatLiesBelow) {
    play();
    tap("PauseButton");
    ASSERT_TRUE(find("PauseMenu")->getComponent<PanelTransition>()->comingIn());
    tap("ResumeButton", find("PauseMenu"));
    EXPECT_EQ(find("PauseMenu"), nullptr) << "a tap while it rises answers";
    EXPECT_EQ(engine.time().timeScale, 1);

    ASSERT_FALSE(leaving().empty());
    tap("PauseButton");
    EXPECT_NE(find("PauseMenu"), nullptr) << "a tap through the fading copy reaches the kitchen";
    tap("ResumeButton", find("PauseMenu"));

    // A level's tile twice in quick succession: the second tap finds only the grid's copy where
    // the tile was, so the level starts once.
    open();
    push(GameState::SelectionScene);
    runner.runFor(PanelTransition::kSlideSeconds);
    const SceneObject* tile = find("GridButton");
    ASSERT_NE(tile, nullptr);
    const platform::Vec3 at = platform::ui::worldToCanvas(tile->worldPosition());
    runner.tap(at.x, at.y);
    const auto* level = panel<tamborly::BasePanel>(GameState::GamePlay);
    ASSERT_NE(level, nullptr);
    runner.tap(at.x, at.y);
    step();
    EXPECT_EQ(navigation().navigationStack, (std::vector<GameState>{GameState::MainMenu, GameState::SelectionScene, GameState::GamePlay}));
    EXPECT_EQ(panel<tamborly::BasePanel>(GameState::GamePlay), level) << "not started a second time";
}

TEST_F(PanelTransitionTest, AScreenSlidesAwayOverTheOneThatReplacesItAndTheNewOneIsLiveAtOnce) {
    auto canvas = platform::sdl::OffscreenCanvas::create();
    ASSERT_NE(canvas, nullptr);
    open();
    // The frame, a pixel every 40 px, each taken `shift` canvas px to its left.
    const auto samples = [&](int shift) {
        canvas->render(engine);
        std::vector<platform::sdl::Rgba> taken;
        for (int y = 20; y < 720; y += 40) {
            for (int x = 220; x < 1280; x += 40) taken.push_back(canvas->pixel(x - shift, y));
        }
        return taken;
    };
    const auto menu = samples(0);

    const auto shared = [](const std::vector<platform::sdl::Rgba>& a, const std::vector<platform::sdl::Rgba>& b) {
        std::size_t same = 0;
        for (std::size_t i = 0; i < a.size(); ++i) same += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) < 40;
        return static_cast<double>(same) / static_cast<double>(a.size());
    };

    tap("PlayButton");
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::SelectionScene);
    ASSERT_EQ(leaving().size(), 1u);
    const SceneObject& copy = *leaving().front();
    EXPECT_EQ(groupAlpha(copy), 1) << "a screen goes out opaque";
    const float slid = -copy.localPosition.x;  // from where the menu was
    EXPECT_GT(shared(samples(static_cast<int>(std::lround(slid))), menu), 0.8) << "the whole menu, moved, lies over the grid";
    step(3);
    EXPECT_GT(-copy.localPosition.x, slid) << "sliding off to the left";
    runner.runFor(PanelTransition::kSlideSeconds);
    EXPECT_TRUE(leaving().empty());
    EXPECT_LT(shared(samples(0), menu), 0.7) << "then the grid is uncovered";

    // The grid answers while the menu's copy is still over it.
    tap("HomeButton");
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::MainMenu);
    ASSERT_EQ(leaving().size(), 1u);
    tap("PlayButton");
    EXPECT_EQ(navigation().NavigationStackPeek(), GameState::SelectionScene) << "a tap through the grid's copy reaches the menu";
}

}  // namespace
