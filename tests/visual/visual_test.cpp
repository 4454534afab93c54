// Render order of effects and objects that hide themselves after a delay.
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/widget.hpp"
#include "support/engine_fixture.hpp"
#include "visual/DestroyAfterTime.hpp"
#include "visual/SetRenderQueue.hpp"

namespace {

using tamborly::testing::EngineTest;
using platform::ui::kWidgetQueue;

// Drives the two components frame by frame on the virtual clock and reads the outcome from the
// scene objects and renderers. The hiding tests run game time to either side of the delay, and the
// queue tests set a number, step, then compare what the renderers report.
class VisualTest : public EngineTest {};

TEST_F(VisualTest, DestroyAfterTimeHidesHalfASecondAfterEachShowing) {
    platform::SceneObject& popup = engine.createObject("popup");
    popup.addComponent<tamborly::DestroyAfterTime>();
    engine.settle();
    for (int showing = 0; showing < 2; ++showing) {
        popup.setActive(true);
        // The two runs bracket the delay: still shown at 0.45 s, hidden by 0.55 s. The second pass
        // holds only if showing the popup again starts a full new wait.
        runner.runFor(0.45);
        EXPECT_TRUE(popup.activeSelf()) << "showing " << showing;
        runner.runFor(0.1);
        EXPECT_FALSE(popup.activeSelf()) << "showing " << showing;
    }
    // The count skips the component on the hidden popup, so the next check looks at the object
    // itself to prove it is still attached.
    EXPECT_EQ(engine.countComponents<tamborly::DestroyAfterTime>(), 0u) << "hidden, not destroyed";
    EXPECT_EQ(popup.components().size(), 1u);
}

TEST_F(VisualTest, DestroyAfterTimeWaitsInGameTime) {
    platform::SceneObject& popup = engine.createObject("popup");
    popup.addComponent<tamborly::DestroyAfterTime>();
    engine.settle();
    engine.setTimeScale(0);
    // Far longer than the delay, so any paused time that counted would have hidden the popup
    // already.
    runner.runFor(2.0);
    EXPECT_TRUE(popup.activeSelf()) << "a pause holds the hiding";
    engine.setTimeScale(1);
    runner.runFor(0.55);
    EXPECT_FALSE(popup.activeSelf());
}

TEST_F(VisualTest, SetRenderQueueGivesTheRendererItsOwnMaterialAndFollowsChanges) {
    platform::SceneObject& sparkles = engine.createObject("sparkles");
    auto& emitter = sparkles.addComponent<platform::ui::ParticleEmitter>();
    auto& queue = sparkles.addComponent<tamborly::SetRenderQueue>();
    queue.renderQueue = kWidgetQueue + 10;
    // Acts as the control: its queue would move too if the change were written to the shared
    // material.
    platform::SceneObject& neighbour = engine.createObject("neighbour");
    auto& widget = neighbour.addComponent<platform::ui::Widget>();
    step();
    EXPECT_EQ(emitter.renderQueue(), kWidgetQueue + 10);
    EXPECT_EQ(widget.renderQueue(), kWidgetQueue) << "the shared material is untouched";
    // Kept to compare addresses later; ownership stays with mMat.
    const platform::ui::Material* copy = queue.mMat.get();
    ASSERT_NE(copy, nullptr);

    queue.renderQueue = kWidgetQueue - 5;
    step();
    EXPECT_EQ(emitter.renderQueue(), kWidgetQueue - 5) << "applied on the next frame";
    EXPECT_EQ(queue.mMat.get(), copy) << "no second copy";

    // Do not use the queue reference after this; the last check reads the emitter instead.
    engine.destroy(queue);
    step();
    EXPECT_EQ(emitter.renderQueue(), kWidgetQueue) << "released: back on the shared material";
}

TEST_F(VisualTest, SetRenderQueuePrefersTheObjectsOwnRendererAndWithoutOneDoesNothing) {
    platform::SceneObject& both = engine.createObject("both");
    // Added before the widget, so the widget's win below cannot come from the order of adding.
    auto& emitter = both.addComponent<platform::ui::ParticleEmitter>();
    auto& widget = both.addComponent<platform::ui::Widget>();
    both.addComponent<tamborly::SetRenderQueue>().renderQueue = 4000;
    platform::SceneObject& bare = engine.createObject("bare");
    auto& idle = bare.addComponent<tamborly::SetRenderQueue>();
    idle.renderQueue = 4000;
    step(2);
    EXPECT_EQ(widget.renderQueue(), 4000);
    EXPECT_EQ(emitter.renderQueue(), kWidgetQueue);
    EXPECT_EQ(idle.mMat, nullptr);
}

}  // namespace
