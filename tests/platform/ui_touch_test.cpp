// Touches under a UI root: which object a press goes to, press / release / click and their
// handlers, dragging, buttons' press effect and looks, and two fingers at once. Touches are
// injected in canvas pixels, as the backends deliver them.
#include "platform/trigger_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/drag_object.hpp"
#include "platform/ui/touch_events.hpp"
#include "platform/ui/widget.hpp"
#include "support/engine_fixture.hpp"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using tamborly::testing::EngineTest;
using platform::BoxVolume;
using platform::Component;
using platform::SceneObject;
using platform::Vec3;
namespace ui = platform::ui;

// The notifications the touched object's components receive.
class Touches : public Component {
public:
    int presses = 0, releases = 0, clicks = 0;

    // One callback serves both edges of a touch, and the flag picks the counter. A tap that ends
    // over the object leaves presses, releases and clicks at 1 each.
    void onPress(bool pressed) override { ++(pressed ? presses : releases); }
    void onClick() override { ++clicks; }
    // Lets one object serve several cases in a loop; without it the counts of earlier cases would
    // add to the later ones.
    void reset() { presses = releases = clicks = 0; }
};

// Named handlers for TouchEvents, noting the object each call carries.
class HandlerLog : public Component {
public:
    std::vector<std::string> calls;  // "press:Card"

    // Notes the name of the object passed in, not of the component's own object, so a call that
    // carried the listener instead of the touched object would show.
    void pressed(SceneObject& o) { calls.push_back("press:" + o.name); }
    void released(SceneObject& o) { calls.push_back("release:" + o.name); }
    void clicked(SceneObject& o) { calls.push_back("click:" + o.name); }

    // These strings are the names that bindEvents puts into its handlers. Rename a method here and
    // the string there must change with it.
    TAMBORLY_METHODS(platform::bindMethod<&HandlerLog::pressed>("pressed"),
                     platform::bindMethod<&HandlerLog::released>("released"),
                     platform::bindMethod<&HandlerLog::clicked>("clicked"))
};

// Fixture for touch tests. Widgets hang under a root scaled by uiRootScale, so the local positions
// of its direct children read as canvas pixels, the unit in which touches are injected. Each built
// object counts its own notifications, and a test reads them after stepping the engine.
class UiTouchTest : public EngineTest {
protected:
    UiTouchTest() : root(engine.createObject("UiRoot")) { root.localScale = ui::uiRootScale(); }

    // A widget of `size` canvas pixels at `at`, touchable through its box volume.
    SceneObject& touchable(std::string name, Vec3 at, int depth, SceneObject* parent = nullptr, Vec3 size = {100, 100, 0}) {
        // With no parent given the object goes straight under the root. Under another parent, `at`
        // is in that parent's local units, so its scale and position come into play.
        SceneObject& o = engine.createObject(std::move(name), parent ? parent : &root);
        o.localPosition = at;
        // The widget's depth ranks overlapping objects, while the volume below gives the touch
        // area. The widget's own size is left as it is, so `size` affects touches only.
        o.addComponent<ui::Widget>().depth = depth;
        o.addComponent<BoxVolume>().size = size;
        o.addComponent<Touches>();
        return o;
    }
    // Dereferences without a check, so pass only objects built by touchable, which have a Touches
    // component.
    static Touches& touches(SceneObject& o) { return *o.getComponent<Touches>(); }

    // TouchEvents on `o` whose three handlers go to the log on `listener`.
    static void bindEvents(SceneObject& o, SceneObject& listener) {
        // The listener needs a component that exposes these three names, as HandlerLog does. It is
        // a different object from `o`, so the tests can tell who was touched from who was told.
        auto& events = o.addComponent<ui::TouchEvents>();
        events.pressHandler = {platform::Ref<SceneObject>(listener), "pressed"};
        events.releaseHandler = {platform::Ref<SceneObject>(listener), "released"};
        events.clickHandler = {platform::Ref<SceneObject>(listener), "clicked"};
    }

    // Goes through the world position, so objects under moved or scaled parents can be compared
    // directly with finger positions.
    Vec3 canvasPosition(const SceneObject& o) const { return ui::worldToCanvas(o.worldPosition()); }

    SceneObject& root;
};

// Compares x and y only. A caller that cares about z has to check it separately, as the button
// scale test does.
void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// Two overlapping widgets: "High" drawn above "Low" but made first, so a tie on depth would
// favour "Low" (the latest enabled).
struct TopmostCase {
    // Also becomes the test's name once everything but letters and digits is dropped, so two cases
    // must not differ in punctuation alone.
    const char* change;
    std::function<void(SceneObject& high)> apply;
    const char* pressed;  // nullptr: nothing
};

// GoogleTest finds this overload by argument type and prints the case's words in place of its raw
// bytes.
void PrintTo(const TopmostCase& c, std::ostream* out) { *out << c.change; }

class UiTopmostTest : public UiTouchTest, public ::testing::WithParamInterface<TopmostCase> {};

TEST_P(UiTopmostTest, PressGoesToTheTopmostTouchableObjectUnderTheFinger) {
    SceneObject& high = touchable("High", {0, 0, 0}, 5);
    SceneObject& low = touchable("Low", {30, 0, 0}, 1);
    step();
    // The change is made between two steps, so it meets objects that are already running and not
    // ones still being set up.
    GetParam().apply(high);
    step();

    // The finger lies on both widgets: "High" covers x from -50 to 50 and "Low" from -20 to 80,
    // and both cover y from -50 to 50. Only the ranking can decide, unless the case takes "High"
    // out of reach.
    runner.tap(40, 10);
    const int highPresses = touches(high).presses, lowPresses = touches(low).presses;
    // A std::string must not be built from nullptr, so "nothing" becomes an empty string. It
    // equals neither name, and both counts are then expected to be 0.
    const std::string pressed = GetParam().pressed ? GetParam().pressed : "";
    EXPECT_EQ(highPresses, pressed == "High" ? 1 : 0);
    EXPECT_EQ(lowPresses, pressed == "Low" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, UiTopmostTest,
    ::testing::Values(
        TopmostCase{"as built", [](SceneObject&) {}, "High"},
        TopmostCase{"volume disabled", [](SceneObject& h) { h.getComponent<BoxVolume>()->setEnabled(false); }, "Low"},
        TopmostCase{"object inactive", [](SceneObject& h) { h.setActive(false); }, "Low"},
        TopmostCase{"drawn below", [](SceneObject& h) { h.getComponent<ui::Widget>()->depth = 0; }, "Low"},
        // Equal depths draw in the order of creation: "Low", made later, is drawn on top.
        TopmostCase{"equal depth, the later made is drawn on top", [](SceneObject& h) { h.getComponent<ui::Widget>()->depth = 1; }, "Low"},
        TopmostCase{"equal depth, re-enabled last",
                    [](SceneObject& h) {
                        // Depth 1 ties with "Low". Turning the volume off and on makes "High" the
                        // latest enabled, and that wins the tie although "High" was made first.
                        h.getComponent<ui::Widget>()->depth = 1;
                        h.getComponent<BoxVolume>()->setEnabled(false);
                        h.getComponent<BoxVolume>()->setEnabled(true);
                    },
                    "High"},
        TopmostCase{"moved away from the finger", [](SceneObject& h) { h.localPosition = {-400, 0, 0}; }, "Low"}),
    [](const ::testing::TestParamInfo<TopmostCase>& tested) {
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces and
        // commas have to go.
        std::string name = tested.param.change;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

// Small pictures, 40 x 40 canvas px, each padded to a thumb's 88 x 88 for touches: "Left" at
// (0, 0) and "Right" at (70, 0), their padded areas meeting between them; "Big" (200 x 200, no
// padding) at (-200, 0), drawn under everything; a finger lands at (x, y).
struct PaddedCase {
    const char* where;
    float x, y;
    // Runs between two steps and gets only the two objects that cases alter; "Big" and "Right"
    // stay as built.
    std::function<void(SceneObject& left, SceneObject& shieldLayer)> arrange;
    const char* pressed;  // nullptr: nothing
};

void PrintTo(const PaddedCase& c, std::ostream* out) { *out << c.where; }

class UiPaddedTouchTest : public UiTouchTest, public ::testing::WithParamInterface<PaddedCase> {};

TEST_P(UiPaddedTouchTest, AFingerBesideASmallPictureFindsItByItsPaddedArea) {
    // Covers x from -300 to -100 at depth 0, so anything else that contains the finger ranks above
    // it.
    SceneObject& big = touchable("Big", {-200, 0, 0}, 0, nullptr, {200, 200, 0});
    SceneObject& left = touchable("Left", {0, 0, 0}, 5, nullptr, {40, 40, 0});
    // The padded areas run from -44 to 44 for "Left" and from 26 to 114 for "Right". They overlap
    // between 26 and 44, and the nearer centre wins there: x = 33 is 33 from "Left" and 37 from
    // "Right", and x = 37 is the reverse.
    SceneObject& right = touchable("Right", {70, 0, 0}, 5, nullptr, {40, 40, 0});
    // Depth 3 puts the shield over "Big" and under both small pictures. It spans the whole canvas,
    // so once enabled it lies under a finger anywhere on it.
    SceneObject& shieldLayer = touchable("Shield", {0, 0, 0}, 3, nullptr, {ui::kCanvasWidth, ui::kCanvasHeight, 0});
    // Disabled before the first step, so a case has the shield only if its arrange function turns
    // it on.
    shieldLayer.getComponent<BoxVolume>()->setEnabled(false);
    shieldLayer.getComponent<BoxVolume>()->shield = true;
    step();
    GetParam().arrange(left, shieldLayer);
    step();

    runner.tap(GetParam().x, GetParam().y);
    const std::string expected = GetParam().pressed ? GetParam().pressed : "";
    // Checks all four objects, so a tap that pressed the right one and a second one as well would
    // fail. With nothing expected, no name matches and every count must be 0.
    for (SceneObject* o : {&big, &left, &right, &shieldLayer}) EXPECT_EQ(touches(*o).presses, o->name == expected ? 1 : 0) << o->name;
}

const auto kAsBuilt = [](SceneObject&, SceneObject&) {};
const auto kShieldOn = [](SceneObject&, SceneObject& shield) { shield.getComponent<BoxVolume>()->setEnabled(true); };

// The numbers follow from a half padding of 44. At y = -40 the finger is off the 20 pixel half
// picture but inside the padding, and at y = -50 it is outside. With "Left" at -130, x = -101 is
// 29 from its centre, so within its padding, yet on "Big" itself. With "Left" at 630 the padding
// would reach 674, but a finger at 660 is off the canvas and presses nothing.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiPaddedTouchTest,
    ::testing::Values(
        PaddedCase{"on the picture", 10, 10, kAsBuilt, "Left"},
        PaddedCase{"beside the picture, within its padding", 0, -40, kAsBuilt, "Left"},
        PaddedCase{"past the padding", 0, -50, kAsBuilt, nullptr},
        PaddedCase{"where two padded areas meet, nearer the left centre", 33, 0, kAsBuilt, "Left"},
        PaddedCase{"where two padded areas meet, nearer the right centre", 37, 0, kAsBuilt, "Right"},
        // A neighbour's padding never takes a finger from a picture drawn under it, even one
        // drawn lower.
        PaddedCase{"on a big picture, within a small one's padding", -101, 0,
                   [](SceneObject& l, SceneObject&) { l.localPosition = {-130, 0, 0}; }, "Big"},
        PaddedCase{"a padded area reaches over a shield under it", 0, -40, kShieldOn, "Left"},
        PaddedCase{"a shield takes the finger away from anything under it", -200, 0, kShieldOn, "Shield"},
        PaddedCase{"padding under a shield reaches nothing",  0, -40,
                   [](SceneObject& l, SceneObject& s) {
                       // Both changes are needed. With "Left" still at depth 5 its padding would
                       // win over the shield, as an earlier case shows; at depth 1 it lies under
                       // the shield's 3.
                       l.getComponent<ui::Widget>()->depth = 1;
                       s.getComponent<BoxVolume>()->setEnabled(true);
                   },
                   "Shield"},
        PaddedCase{"beside the canvas, at a padded area's edge", 660, 0,
                   [](SceneObject& l, SceneObject&) { l.localPosition = {630, 0, 0}; }, nullptr}),
    [](const ::testing::TestParamInfo<PaddedCase>& tested) {
        std::string name = tested.param.where;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST_F(UiTouchTest, HandlersReceiveThePressedObject) {
    SceneObject& listener = engine.createObject("Listener");
    auto& handlers = listener.addComponent<HandlerLog>();
    SceneObject& card = touchable("Card", {200, -100, 0}, 1);
    bindEvents(card, listener);
    step();

    // Ten pixels off the centre on each axis, well inside the 100 pixel volume. Press and release
    // get a step each, so the first check can show that nothing but the press has been sent.
    runner.touchDown(210, -90);
    step();
    EXPECT_EQ(handlers.calls, (std::vector<std::string>{"press:Card"}));
    runner.touchUp(210, -90);
    step();
    // The whole sequence is compared, which fixes the order too: release comes before click.
    EXPECT_EQ(handlers.calls, (std::vector<std::string>{"press:Card", "release:Card", "click:Card"}));
}

TEST_F(UiTouchTest, ClickOnlyWhenReleasedOverThePressedObject) {
    SceneObject& card = touchable("Card", {0, 0, 0}, 1);
    SceneObject& other = touchable("Other", {300, 0, 0}, 1);
    step();

    struct Case {
        const char* name;
        float releaseX, releaseY;
        int clicks;
    };
    // The card reaches 50 pixels from its centre, so (40, -40) is still on it, (0, 300) is on
    // nothing and (300, 0) is the centre of "Other".
    for (const Case& c : {Case{"within the card", 40, -40, 1}, Case{"off into empty space", 0, 300, 0},
                          Case{"onto another object", 300, 0, 0}}) {
        touches(card).reset();
        touches(other).reset();
        runner.drag(0, 0, c.releaseX, c.releaseY, 5);
        EXPECT_EQ(touches(card).presses, 1) << c.name;
        // The release goes to the pressed object wherever the finger lifts; only the click depends
        // on the place.
        EXPECT_EQ(touches(card).releases, 1) << c.name;
        EXPECT_EQ(touches(card).clicks, c.clicks) << c.name;
        // The touch belongs to the object it went down on, so one it merely ends over hears
        // nothing, not even a release.
        EXPECT_EQ(touches(other).presses + touches(other).releases + touches(other).clicks, 0) << c.name;
    }
}

TEST_F(UiTouchTest, DragKeepsTheTargetsOffsetFromTheFingerExactly) {
    // The board is moved and scaled, so local and canvas pixels differ below it.
    SceneObject& board = engine.createObject("Board", &root);
    board.localPosition = {100, -50, 0};
    board.localScale = {2, 2, 1};

    // The pass that moves the board has to come last. It leaves the board near (-329, 206), and a
    // piece built there would no longer lie under the press at (130, -5).
    for (bool separateTarget : {false, true}) {
        SCOPED_TRACE(separateTarget ? "handle drags the board" : "piece drags itself");
        // The board's scale doubles the local position: 100 + 2 * 10 = 120 and -50 + 2 * 20 = -10.
        // The volume doubles as well.
        SceneObject& piece = touchable("Piece", {10, 20, 0}, 1, &board, {40, 40, 0});  // canvas 120, -10
        auto& drag = piece.addComponent<ui::DragObject>();
        SceneObject& moved = separateTarget ? board : piece;
        // With no target set, the component drags the object it sits on.
        if (separateTarget) drag.target = board;
        step();

        const Vec3 press{130, -5, 0};
        // For the piece this is (-10, -5), for the board (-30, -45). It must hold throughout the
        // drag, so the target neither jumps to centre on the finger nor drifts.
        const Vec3 offset = canvasPosition(moved) - press;
        runner.touchDown(press.x, press.y);
        step();
        expectNear(canvasPosition(moved), press + offset, "after the press");
        // Two long moves and then one of a single pixel, so both lost distance and a small move
        // being ignored would show.
        for (const Vec3 finger : {Vec3{200, 100, 0}, Vec3{-300, 250, 0}, Vec3{-299, 251, 0}}) {
            runner.touchMove(finger.x, finger.y);
            step();
            expectNear(canvasPosition(moved), finger + offset, "while dragging");
        }
        runner.touchUp(-299, 251);
        step();
        const Vec3 dropped = canvasPosition(moved);
        runner.touchMove(0, 0);  // a pointer with no press only hovers
        step();
        expectNear(canvasPosition(moved), dropped, "after the release");

        engine.destroy(piece);
        step();
    }
}

TEST_F(UiTouchTest, ButtonThatIsNotInteractableSwallowsTheTouch) {
    SceneObject& listener = engine.createObject("Listener");
    auto& handlers = listener.addComponent<HandlerLog>();
    SceneObject& below = touchable("Below", {0, 0, 0}, 1);
    SceneObject& button = touchable("Button", {0, 0, 0}, 5);
    bindEvents(below, listener);
    bindEvents(button, listener);
    // The button lies over "Below" at the same place, and both have handlers. An empty log
    // therefore means that the touch neither reached the button's handlers nor fell through to the
    // object under it.
    button.addComponent<ui::Button>().setInteractable(false);
    step();

    runner.tap(0, 0);
    EXPECT_TRUE(handlers.calls.empty());
    EXPECT_EQ(touches(button).presses + touches(button).clicks, 0);
    EXPECT_EQ(touches(below).presses + touches(below).clicks, 0);
    // The press effect must not start either.
    EXPECT_EQ(button.localScale, (Vec3{1, 1, 1}));

    button.getComponent<ui::Button>()->setInteractable(true);
    runner.tap(0, 0);
    // The log was empty until now, so these three entries come from this tap alone.
    EXPECT_EQ(handlers.calls, (std::vector<std::string>{"press:Button", "release:Button", "click:Button"}));
}

TEST_F(UiTouchTest, ButtonScaleEasesToPressScaleWhileHeldAndBackOnUnscaledTime) {
    SceneObject& button = touchable("Button", {0, 0, 0}, 1);
    // A rest scale other than 1 tells "press scale times rest" from a fixed scale: 0.5 * 2 = 1 is
    // expected, where a fixed one would settle at 0.5.
    button.localScale = {2, 2, 1};
    auto& effect = button.addComponent<ui::Button>();
    effect.pressScale = 0.5f;
    effect.easeSeconds = 0.1f;
    step();
    engine.setTimeScale(0);  // the effect must not need scaled time

    runner.touchDown(0, 0);
    step();
    EXPECT_LT(button.localScale.x, 2.0f) << "eases, from the first frame";
    EXPECT_GT(button.localScale.x, 1.0f) << "eases, not a jump";
    // Twice easeSeconds, so the easing is over whatever part of it the first step took.
    runner.runFor(0.2);
    expectNear(button.localScale, {1, 1, 0}, "held: press scale times rest");
    // Here z rests at 1, so it halves to 0.5. expectNear leaves z out, and the 0 passed to it
    // above is not compared.
    EXPECT_NEAR(button.localScale.z, 0.5f, 0.01f);

    runner.touchUp(0, 0);
    step();
    EXPECT_GT(button.localScale.x, 1.0f);
    EXPECT_LT(button.localScale.x, 2.0f);
    runner.runFor(0.2);
    // Exact, not near: the easing has to end on the rest scale itself, or repeated presses could
    // drift.
    EXPECT_EQ(button.localScale, (Vec3{2, 2, 1}));
}

TEST_F(UiTouchTest, ButtonShowsAPicturePerLook) {
    SceneObject& button = touchable("Button", {0, 0, 0}, 1);
    auto& widget = *button.getComponent<ui::Widget>();
    auto& looks = button.addComponent<ui::Button>();
    looks.normalPicture = "play";
    looks.pressedPicture = "play_down";
    looks.disabledPicture = "play_off";
    step();
    EXPECT_EQ(widget.pictureName, "play");

    runner.touchDown(0, 0);
    step();
    EXPECT_EQ(widget.pictureName, "play_down");
    runner.touchUp(0, 0);
    step();
    EXPECT_EQ(widget.pictureName, "play");

    looks.setInteractable(false);
    // Checked without a step, so the picture must change inside setInteractable.
    EXPECT_EQ(widget.pictureName, "play_off");
    runner.touchDown(0, 0);
    step();
    EXPECT_EQ(widget.pictureName, "play_off") << "a press on a disabled button changes nothing";
    // The finger lifts before the button is enabled again, so the last check sees a button that
    // nobody holds.
    runner.touchUp(0, 0);
    step();
    looks.setInteractable(true);
    EXPECT_EQ(widget.pictureName, "play");
}

// However a press ends, the button comes back to the scale it rests at.
TEST_F(UiTouchTest, ButtonSettlesAtItsRestScaleHoweverThePressEnds) {
    struct Case {
        const char* name;
        std::function<void(ui::Button&)> press;
    };
    const Case cases[] = {
        {"quick taps, each pressed while the last release still eases",
         [this](ui::Button&) {
             // If the button took its rest scale afresh at each press, it would read a half eased
             // value and shrink tap by tap.
             for (int i = 0; i < 4; ++i) runner.tap(0, 0);
         }},
        {"made not interactable while held",
         [this](ui::Button& b) {
             // Held for 0.2 s so that the press effect has set in. The release then reaches a
             // button that is not interactable, which must still return to its rest scale.
             runner.touchDown(0, 0);
             runner.runFor(0.2);
             b.setInteractable(false);
             runner.touchUp(0, 0);
             step();
             b.setInteractable(true);
         }},
    };
    for (const Case& c : cases) {
        SceneObject& button = touchable("Button", {0, 0, 0}, 1);
        auto& effect = button.addComponent<ui::Button>();
        step();
        c.press(effect);
        runner.runFor(0.5);
        expectNear(button.localScale, {1, 1, 1}, c.name);
        // Each case gets its own button; a leftover one would lie at the same place and depth as
        // the next.
        engine.destroy(button);
        step();
    }
}

TEST_F(UiTouchTest, TwoFingersPressAndDragTheirOwnObjects) {
    SceneObject& left = touchable("Left", {-300, 0, 0}, 1);
    SceneObject& right = touchable("Right", {300, 0, 0}, 1);
    left.addComponent<ui::DragObject>();
    right.addComponent<ui::DragObject>();
    step();

    runner.touchDown(-300, 0, 0);
    runner.touchDown(300, 0, 1);
    step();
    // The fingers move along different axes, so swapped or shared positions would put at least one
    // object in the wrong place.
    runner.touchMove(-240, 0, 0);
    runner.touchMove(300, -40, 1);
    step();
    expectNear(canvasPosition(left), {-240, 0, 0}, "finger 0 drags the left one only");
    expectNear(canvasPosition(right), {300, -40, 0}, "finger 1 drags the right one only");

    runner.touchUp(300, -40, 1);
    step();
    // The right object followed its finger to (300, -40), so the release is over it and counts as
    // a click.
    EXPECT_EQ(touches(right).clicks, 1);
    EXPECT_EQ(touches(left).releases, 0) << "finger 0 still holds the left one";
    runner.touchMove(-200, 20, 0);
    step();
    expectNear(canvasPosition(left), {-200, 20, 0}, "finger 0 drags on alone");
    runner.touchUp(-200, 20, 0);
    step();
    // Totals for the whole gesture: neither the moves nor the other finger's release caused a
    // second press.
    EXPECT_EQ(touches(left).presses, 1);
    EXPECT_EQ(touches(left).clicks, 1);
    EXPECT_EQ(touches(right).presses, 1);
}

}  // namespace
