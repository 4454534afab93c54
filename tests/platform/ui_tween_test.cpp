// Tweens on the virtual clock: the three styles, direction and reset, several of one kind on
// one object, scaled against unscaled time, local against world space, and opacity.
#include "platform/ui/canvas.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "support/engine_fixture.hpp"

#include <algorithm>
#include <string>

namespace {

using tamborly::testing::EngineTest;
using platform::Component;
using platform::SceneObject;
using platform::Vec3;
namespace ui = platform::ui;

// The target of onFinished handlers.
class FinishCounter : public Component {
public:
    int finished = 0;
    void onFinishedTween() { ++finished; }

    TAMBORLY_METHODS(platform::bindMethod<&FinishCounter::onFinishedTween>("onFinishedTween"))
};

class UiTweenTest : public EngineTest {
protected:
    // Members are initialised in the order of their declaration below, not of this list. Root has
    // to come before panel, its parent, and listener before counter, so that order must be kept.
    UiTweenTest()
        : root(engine.createObject("UiRoot")),
          panel(engine.createObject("Panel", &root)),
          listener(engine.createObject("Listener")),
          counter(listener.addComponent<FinishCounter>()) {
        root.localScale = ui::uiRootScale();
        panel.addComponent<ui::Widget>();
    }

    // Adds a tween to the panel, or to another object if one is given, and wires its end to the
    // shared counter. The caller sets from, to and style, as their types and values differ; the
    // tween runs without being started.
    template <typename T>
    T& tween(float duration, SceneObject* on = nullptr) {
        auto& t = (on ? *on : panel).addComponent<T>();
        t.duration = duration;
        t.onFinished = {platform::Ref<SceneObject>(listener), "onFinishedTween"};
        return t;
    }

    SceneObject& root;
    SceneObject& panel;
    SceneObject& listener;
    FinishCounter& counter;
};

// The tolerance is a parameter because values read in mid-tween depend on where a frame falls,
// while end positions can be checked far more tightly.
void expectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(UiTweenTest, OnceEndsAtToDisablesItselfAndFiresOnFinishedOnce) {
    auto& move = tween<ui::PositionTween>(0.5f);
    move.from = {0, 0, 0};
    move.to = {300, -120, 0};

    runner.runFor(0.25);
    // Half of the way to (300, -120). One frame moves x by about 10, so a tolerance of 12 allows
    // for roughly one frame.
    expectNear(panel.localPosition, {150, -60, 0}, 12, "half way");
    EXPECT_TRUE(move.enabled());
    EXPECT_EQ(counter.finished, 0);

    runner.runFor(0.3);
    // 0.55 s have passed, more than the duration, and the end must be hit exactly, not overshot.
    EXPECT_EQ(panel.localPosition, move.to);
    EXPECT_FALSE(move.enabled());
    EXPECT_EQ(counter.finished, 1);

    // A further second shows that the finished tween neither moves the panel nor reports again.
    runner.runFor(1);
    EXPECT_EQ(panel.localPosition, move.to);
    EXPECT_EQ(counter.finished, 1);
}

TEST_F(UiTweenTest, PlayBackwardReturnsToFromFromWhereItIs) {
    auto& grow = tween<ui::ScaleTween>(0.5f);
    grow.from = {1, 1, 1};
    grow.to = {3, 3, 1};
    runner.runFor(0.25);
    ASSERT_GT(panel.localScale.x, 1.5f);

    // Turns round at about half way, without first jumping to either end.
    grow.playBackward();
    runner.runFor(0.2);
    EXPECT_GT(panel.localScale.x, 1.0f) << "still on its way back";
    // Reversing is not the same as finishing, so nothing has been reported yet.
    EXPECT_EQ(counter.finished, 0);
    // The way back takes about 0.25 s: after 0.2 s it is still going and after 0.3 s it is done.
    runner.runFor(0.1);  // half the way back takes half the duration
    EXPECT_EQ(panel.localScale, grow.from);
    EXPECT_FALSE(grow.enabled());
    // Arriving at from counts as an end just as arriving at to does.
    EXPECT_EQ(counter.finished, 1);
}

TEST_F(UiTweenTest, PingPongNeverFinishesAndStaysWithinRange) {
    auto& sway = tween<ui::PositionTween>(0.2f);
    sway.style = ui::TweenStyle::PingPong;
    sway.from = {-100, 0, 0};
    sway.to = {100, 0, 0};

    float lowest = 0, highest = 0;
    // 180 frames are 3 s, or about 15 passes of 0.2 s, enough to turn round many times.
    for (int frame = 0; frame < 180; ++frame) {
        step();
        ASSERT_GE(panel.localPosition.x, -100.0f) << "frame " << frame;
        ASSERT_LE(panel.localPosition.x, 100.0f) << "frame " << frame;
        lowest = std::min(lowest, panel.localPosition.x);
        highest = std::max(highest, panel.localPosition.x);
    }
    // One frame covers about 17 units and a turn may fall between two frames, so the extremes seen
    // can miss 100 by about 8.
    EXPECT_LT(lowest, -90.0f) << "reaches back to from";
    EXPECT_GT(highest, 90.0f) << "reaches out to to";
    EXPECT_TRUE(sway.enabled());
    EXPECT_EQ(counter.finished, 0);
}

TEST_F(UiTweenTest, ResetToBeginningGoesToTheStartOfItsDirectionAndKeepsItsState) {
    struct Case {
        const char* name;
        bool forward;
        bool finishFirst;
        Vec3 expected;
    };
    const Vec3 from{0, 0, 0}, to{200, 100, 0};
    for (const Case& c : {Case{"forward, running", true, false, from}, Case{"backward, running", false, false, to},
                          Case{"forward, finished", true, true, from}}) {
        SceneObject& box = engine.createObject("Box", &root);
        auto& move = tween<ui::PositionTween>(0.5f, &box);
        move.from = from;
        move.to = to;
        // Puts the tween at the start of its direction. A backward tween left at factor 0 would
        // already be at its end.
        move.setFactor(c.forward ? 0.0f : 1.0f);
        move.play(c.forward);
        // One second runs the 0.5 s tween to its end; 0.25 s leaves it half way.
        runner.runFor(c.finishFirst ? 1.0 : 0.25);
        const bool enabledBefore = move.enabled();

        move.resetToBeginning();
        // The position is right at once, with no frame in between.
        EXPECT_EQ(box.localPosition, c.expected) << c.name;
        // Going back to the start neither starts a finished tween nor stops a running one.
        EXPECT_EQ(move.enabled(), enabledBefore) << c.name;
        // Makes sure the case really was in the state its name claims.
        EXPECT_EQ(move.enabled(), !c.finishFirst) << c.name;
        engine.destroy(box);
        step();
    }
}

TEST_F(UiTweenTest, SeveralTweensOfOneKindAreAddressedInTheOrderAdded) {
    for (float size : {2.0f, 3.0f, 4.0f}) {
        auto& grow = tween<ui::ScaleTween>(0.2f);
        grow.to = {size, size, 1};
        // Disabled before any frame runs, so none of them moves until it is asked to.
        grow.setEnabled(false);
    }
    // A tween of another kind on the same object, which must not turn up in the list of scale
    // tweens.
    tween<ui::PositionTween>(0.2f).setEnabled(false);
    step();

    const auto scales = panel.getComponents<ui::ScaleTween>();
    ASSERT_EQ(scales.size(), 3u);
    EXPECT_EQ(scales[0]->to.x, 2.0f);
    EXPECT_EQ(scales[1]->to.x, 3.0f);
    EXPECT_EQ(scales[2]->to.x, 4.0f);

    // Starts a disabled tween, so playing must enable it as well.
    scales[1]->playForward();
    runner.runFor(0.3);
    EXPECT_EQ(panel.localScale, (Vec3{3, 3, 1}));
    EXPECT_EQ(scales[0]->factor(), 0.0f);
    EXPECT_EQ(scales[2]->factor(), 0.0f);
    // All four tweens report to the same counter, so one report means that only the chosen one
    // ran.
    EXPECT_EQ(counter.finished, 1);
}

TEST_F(UiTweenTest, ScaledTweenFreezesAtTimeScaleZeroWhileUnscaledGoesOn) {
    SceneObject& menu = engine.createObject("Menu", &root);
    auto& kitchen = tween<ui::RotationTween>(1.0f);
    kitchen.to = 90;
    auto& overlay = tween<ui::RotationTween>(1.0f, &menu);
    overlay.clock = ui::TweenClock::Unscaled;
    overlay.to = 90;

    runner.runFor(0.2);
    const float frozenAt = kitchen.factor();
    EXPECT_NEAR(frozenAt, 0.2f, 0.02f);
    engine.setTimeScale(0);
    runner.runFor(0.3);
    // Exact equality, since a frozen tween must not move at all.
    EXPECT_EQ(kitchen.factor(), frozenAt);
    // Its clock went on: 0.2 + 0.3 = 0.5 of the one-second duration, which is 45 of the 90
    // degrees.
    EXPECT_NEAR(overlay.factor(), 0.5f, 0.02f);
    EXPECT_NEAR(menu.localRotation.degreesZ(), 45.0f, 2.0f);

    engine.setTimeScale(1);
    runner.runFor(0.3);
    // Goes on from where it froze, without making up for the time that was stopped.
    EXPECT_NEAR(kitchen.factor(), frozenAt + 0.3f, 0.02f);
}

TEST_F(UiTweenTest, PositionTweenInWorldSpaceIgnoresAMovedParent) {
    struct Case {
        ui::TweenSpace space;
        Vec3 to;           // in the tween's space
        Vec3 canvasAt;     // where the object ends on the canvas
    };
    SceneObject& tray = engine.createObject("Tray", &root);
    // In local space the tray's transform applies: 50 * 2 + 200 = 300 for x and 100 for y. In
    // world space the item must end at (50, 0) whatever the tray does.
    tray.localPosition = {200, 100, 0};
    tray.localScale = {2, 2, 1};
    for (const Case& c : {Case{ui::TweenSpace::Local, {50, 0, 0}, {300, 100, 0}},
                          Case{ui::TweenSpace::World, ui::canvasToWorld(50, 0), {50, 0, 0}}}) {
        SceneObject& item = engine.createObject("Item", &tray);
        auto& move = tween<ui::PositionTween>(0.1f, &item);
        move.space = c.space;
        // Start and end are equal, so the result depends on the space alone and not on progress.
        move.from = c.to;
        move.to = c.to;
        runner.runFor(0.2);
        expectNear(ui::worldToCanvas(item.worldPosition()), c.canvasAt, 0.01f,
                   c.space == ui::TweenSpace::World ? "world" : "local");
        engine.destroy(item);
        step();
    }
}

TEST_F(UiTweenTest, AlphaTweenSetsTheWidgetsAlpha) {
    auto& fade = tween<ui::AlphaTween>(0.4f);
    fade.from = 1;
    fade.to = 0.2f;
    const auto& widget = *panel.getComponent<ui::Widget>();

    runner.runFor(0.2);
    // Half way from 1 to 0.2 is 0.6. One frame changes it by about 0.033, so the tolerance is
    // roughly one frame.
    EXPECT_NEAR(widget.alpha(), 0.6f, 0.03f);
    runner.runFor(0.3);
    // 0.5 s in all is past the 0.4 s duration, so the fade has ended on its target.
    EXPECT_FLOAT_EQ(widget.alpha(), 0.2f);
    EXPECT_EQ(counter.finished, 1);
}

}  // namespace
