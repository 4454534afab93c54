// Widgets and their helpers: fill amounts, opacity down the hierarchy, picture sizes from the
// atlas, sliders and the scroll view they move, table layout, children from templates, the
// animator and particle emitters.
#include "platform/trigger_world.hpp"
#include "platform/ui/animator.hpp"
#include "platform/ui/atlas.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/particle_emitter.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/table.hpp"
#include "platform/ui/template_child.hpp"
#include "platform/ui/widget.hpp"
#include "support/engine_fixture.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using tamborly::testing::EngineTest;
using platform::BoxVolume;
using platform::Component;
using platform::SceneObject;
using platform::Vec3;
namespace ui = platform::ui;
namespace fs = std::filesystem;

// The target of slider and animator handlers.
class Calls : public Component {
public:
    std::vector<std::string> from;  // the object each onChange carried
    int finished = 0;

    // Keeps one entry per call, so the length of the list counts the changes and the entries show
    // which object each call carried.
    void changed(SceneObject& slider) { from.push_back(slider.name); }
    void stateFinished() { ++finished; }

    // The names that handler() is given in these tests. One method takes the object and the other
    // takes nothing, and both can serve as handlers.
    TAMBORLY_METHODS(platform::bindMethod<&Calls::changed>("changed"),
                     platform::bindMethod<&Calls::stateFinished>("stateFinished"))
};

class UiWidgetsTest : public EngineTest {
protected:
    UiWidgetsTest()
        : root(engine.createObject("UiRoot")),
          listener(engine.createObject("Listener")),
          calls(listener.addComponent<Calls>()) {
        root.localScale = ui::uiRootScale();
    }

    // Points a handler at the shared listener. The method must be one of the names that Calls
    // exposes.
    ui::Handler handler(const char* method) { return {platform::Ref<SceneObject>(listener), method}; }

    // Has no box volume, so a test that touches the widget must add one, as slider() does.
    SceneObject& widget(std::string name, SceneObject* parent = nullptr, Vec3 at = {}) {
        SceneObject& o = engine.createObject(std::move(name), parent ? parent : &root);
        o.localPosition = at;
        o.addComponent<ui::Widget>();
        return o;
    }

    // A slider of 400 canvas pixels, touchable along its track, with a thumb.
    ui::Slider& slider(ui::SliderAxis axis, Vec3 at = {}) {
        SceneObject& track = widget("Slider", nullptr, at);
        auto& s = track.addComponent<ui::Slider>();
        s.axis = axis;
        s.length = 400;
        // A child of the track, so its local position is measured from the track's centre; the
        // thumb checks rely on that.
        s.thumb = widget("Thumb", &track);
        s.onChange = handler("changed");
        // The touch area is as long as the track's 400 pixels and 40 pixels across, turned to
        // match the axis.
        track.addComponent<BoxVolume>().size = axis == ui::SliderAxis::Horizontal ? Vec3{400, 40, 0} : Vec3{40, 400, 0};
        return s;
    }

    SceneObject& root;
    // Members are initialised in the order declared here. `calls` is made by adding a component to
    // `listener`, so it must stay below it.
    SceneObject& listener;
    Calls& calls;
};

TEST_F(UiWidgetsTest, FillAmountIsKeptWithinZeroAndOne) {
    struct Case {
        float set, kept;
    };
    auto& bar = *widget("Bar").getComponent<ui::Widget>();
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    // Covers both ends, a value between them and one beyond each end. Infinity counts as too large
    // and gives 1.
    for (const Case& c : {Case{-0.5f, 0}, Case{0, 0}, Case{0.3f, 0.3f}, Case{1, 1}, Case{1.7f, 1},
                          Case{std::numeric_limits<float>::infinity(), 1}}) {
        bar.setFillAmount(c.set);
        EXPECT_EQ(bar.fillAmount(), c.kept) << "set " << c.set;
    }
    // A progress of 0 / 0 must not escape the range either.
    bar.setFillAmount(std::numeric_limits<float>::quiet_NaN());
    // Any value within the range will do here. A NaN that got through would fail, since it
    // compares false with every number.
    EXPECT_GE(bar.fillAmount(), 0.0f);
    EXPECT_LE(bar.fillAmount(), 1.0f);
}

TEST_F(UiWidgetsTest, WorldAlphaMultipliesByEveryDrawableAbove) {
    SceneObject& panel = widget("Panel");
    SceneObject& group = engine.createObject("Group", &panel);  // no drawable: counts as opaque
    SceneObject& row = engine.createObject("Row", &group);
    auto& caption = row.addComponent<ui::Label>();
    SceneObject& icon = widget("Icon", &row);
    // The expected product is 0.5 * 0.8 * 0.5 = 0.2: panel, caption and icon. The caption is a
    // label and not a widget, yet it dims what hangs below it just the same.
    panel.getComponent<ui::Widget>()->setAlpha(0.5f);
    caption.setAlpha(0.8f);
    auto& own = *icon.getComponent<ui::Widget>();
    own.setAlpha(0.5f);

    EXPECT_FLOAT_EQ(own.worldAlpha(), 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(caption.worldAlpha(), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(panel.getComponent<ui::Widget>()->worldAlpha(), 0.5f);
    // Kept at 1, the icon drops out of the product and leaves 0.8 * 0.5 = 0.4. Kept at 3, it would
    // give 1.2.
    own.setAlpha(3);
    EXPECT_FLOAT_EQ(own.worldAlpha(), 0.8f * 0.5f) << "an alpha above 1 is kept at 1";
}

class UiAtlasTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process reuse the name, which works because the destructor removes the
    // folder.
    UiAtlasTest() : folder(fs::temp_directory_path() / ("ui-atlas-" + std::to_string(::getpid()))) {
        platform::log::setQuiet(true);
        fs::create_directories(folder);
    }
    ~UiAtlasTest() override { fs::remove_all(folder); }

    fs::path manifest(const std::string& json) {
        const fs::path file = folder / "manifest.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before an atlas opens the file.
        std::ofstream(file) << json;
        return file;
    }

    fs::path folder;
    tamborly::testing::LogCapture log;
    platform::log::OnceMemory loggedOnce;  // an atlas on its own, as an engine's would be
};

TEST_F(UiAtlasTest, FindsPicturesByNameAndLogsAMissingNameOnce) {
    tamborly::testing::expectErrorLine("picture 'lettuce_gold' missing");
    const ui::Atlas atlas(manifest(R"({"pictures": {"bun": {"w": 120, "h": 64}, "patty": {"w": 90.5, "h": 40}}})"));
    const ui::PictureSize* bun = atlas.find("bun");
    ASSERT_NE(bun, nullptr);
    EXPECT_EQ(bun->width, 120.0f);
    EXPECT_EQ(bun->height, 64.0f);
    ASSERT_NE(atlas.find("patty"), nullptr);
    // Sizes may be fractional: 90.5 comes back as written, not rounded.
    EXPECT_EQ(atlas.find("patty")->width, 90.5f);

    // Both lookups must return nullptr, but only the first may log.
    EXPECT_EQ(atlas.find("lettuce_gold"), nullptr);
    EXPECT_EQ(atlas.find("lettuce_gold"), nullptr);
    EXPECT_EQ(log.count("lettuce_gold"), 1u);
}

TEST_F(UiAtlasTest, MissingOrBrokenManifestIsLoggedAndKeepsWhatItCouldRead) {
    tamborly::testing::expectErrorLine("picture manifest '");
    // A missing file must not stop the constructor. The atlas is simply empty, and the log names
    // the path.
    const ui::Atlas absent(folder / "nowhere.json");
    EXPECT_TRUE(absent.pictures().empty());
    EXPECT_TRUE(log.contains("nowhere.json"));

    // Entries are read in name order: "apple" is whole, "bread" lacks its height.
    const ui::Atlas broken(manifest(R"({"pictures": {"apple": {"w": 10, "h": 20}, "bread": {"w": 30}}})"));
    // Because "apple" is read ahead of the faulty entry, it shows that what was read before the
    // fault is kept.
    EXPECT_TRUE(broken.contains("apple"));
    EXPECT_FALSE(broken.contains("bread"));
    EXPECT_TRUE(log.contains("unreadable"));
}

TEST_F(UiWidgetsTest, SetPictureSizesTheWidgetFromTheSharedAtlas) {
    // Uses the real assets through the shared atlas, since setPicture takes no atlas of its own.
    // With no pictures there is nothing to compare, hence the skip.
    const auto& pictures = ui::Atlas::shared().pictures();
    if (pictures.empty()) GTEST_SKIP() << "assets/pictures/manifest.json holds no pictures yet";
    const auto& [name, size] = *pictures.begin();

    auto& picture = *widget("Picture").getComponent<ui::Widget>();
    // A placeholder size, so that the checks below see what setPicture wrote.
    picture.width = picture.height = 1;
    picture.setPicture(name);
    EXPECT_EQ(picture.pictureName, name);
    EXPECT_EQ(picture.width, size.width);
    EXPECT_EQ(picture.height, size.height);

    // Set back to 1, or the size left by setPicture would satisfy the checks even if
    // makePixelPerfect did nothing.
    picture.width = picture.height = 1;
    picture.makePixelPerfect();
    EXPECT_EQ(picture.width, size.width);
    EXPECT_EQ(picture.height, size.height);
}

TEST_F(UiWidgetsTest, PictureTheAssetsLackKeepsTheWidgetsSizeAndIsLoggedOnce) {
    tamborly::testing::expectErrorLine("picture 'no_such_picture_anywhere' missing");
    auto& picture = *widget("Picture").getComponent<ui::Widget>();
    picture.width = 33;
    picture.height = 44;
    picture.setPicture("no_such_picture_anywhere");
    // Meets the missing name a second time. The size must still stay as it was, and the log must
    // still hold one line.
    picture.makePixelPerfect();
    EXPECT_EQ(picture.pictureName, "no_such_picture_anywhere");
    EXPECT_EQ(picture.width, 33.0f);
    EXPECT_EQ(picture.height, 44.0f);
    EXPECT_EQ(log.count("no_such_picture_anywhere"), 1u);
}

TEST_F(UiWidgetsTest, SliderSetValueClampsFiresOnChangeOncePerChangeAndMovesItsThumb) {
    struct Case {
        float set, value;
        // A running total over the cases, not the count for one case.
        std::size_t changes;
        float thumbAlong;  // canvas pixels from the track's centre, towards value 1
    };
    for (const auto axis : {ui::SliderAxis::Horizontal, ui::SliderAxis::Vertical}) {
        const bool horizontal = axis == ui::SliderAxis::Horizontal;
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        ui::Slider& s = slider(axis);
        step();
        // Drops the calls of the previous axis and any made during setup, so the totals start from
        // 0.
        calls.from.clear();
        // The thumb belongs at (value - 0.5) * 400: 0.25 gives -100 and 1 gives 200. Setting 0.25
        // twice fires once, and 5 after 2 fires nothing, because both are kept at 1 and the value
        // does not change.
        for (const Case& c : {Case{0.25f, 0.25f, 1, -100}, Case{0.25f, 0.25f, 1, -100}, Case{2, 1, 2, 200},
                              Case{5, 1, 2, 200}, Case{-1, 0, 3, -200}, Case{0.5f, 0.5f, 4, 0}}) {
            s.setValue(c.set);
            // Read straight after setValue, with no step between, so the thumb has to move within
            // the call.
            const Vec3 thumb = s.thumb->localPosition;
            EXPECT_EQ(s.value(), c.value) << "set " << c.set;
            EXPECT_EQ(calls.from.size(), c.changes) << "set " << c.set;
            // Vertical tracks run top to bottom: value 1 is at the bottom.
            EXPECT_FLOAT_EQ(horizontal ? thumb.x : -thumb.y, c.thumbAlong) << "set " << c.set;
        }
        EXPECT_EQ(calls.from, std::vector<std::string>(4, "Slider"));
        s.setValue(std::numeric_limits<float>::quiet_NaN());
        // As with the fill amount, only the range is required, and a stored NaN would fail both
        // checks.
        EXPECT_GE(s.value(), 0.0f) << "NaN";
        EXPECT_LE(s.value(), 1.0f) << "NaN";
        engine.destroy(s.object());
        step();
    }
}

TEST_F(UiWidgetsTest, DraggingAlongASliderSetsItsValue) {
    struct Case {
        ui::SliderAxis axis;
        Vec3 press, dragTo;
        // Worked from the track's ends. The horizontal one runs from x = -100 to 300, so a press
        // at 200 gives 300 / 400 = 0.75 and x = 0 gives 0.25. The vertical one runs down from y =
        // 150 to -250, so y = 50 gives 100 / 400 = 0.25 and y = -250 gives 1.
        float pressed, dropped;
    };
    // The slider sits at canvas (100, -50); its track is 400 pixels long.
    for (const Case& c : {Case{ui::SliderAxis::Horizontal, {200, -50, 0}, {0, -40, 0}, 0.75f, 0.25f},
                          Case{ui::SliderAxis::Horizontal, {100, -50, 0}, {-600, 200, 0}, 0.5f, 0},
                          Case{ui::SliderAxis::Vertical, {100, 50, 0}, {100, -250, 0}, 0.25f, 1}}) {
        ui::Slider& s = slider(c.axis, {100, -50, 0});
        step();
        runner.touchDown(c.press.x, c.press.y);
        step();
        EXPECT_NEAR(s.value(), c.pressed, 1e-4f) << "the press itself sets the value";
        runner.touchMove(c.dragTo.x, c.dragTo.y);
        step();
        EXPECT_NEAR(s.value(), c.dropped, 1e-4f) << "held, even off the track";
        runner.touchUp(c.dragTo.x, c.dragTo.y);
        // Goes back to the press point, whose value differs from the dropped one, so a slider
        // still following the pointer would be caught.
        runner.touchMove(c.press.x, c.press.y);
        step();
        EXPECT_NEAR(s.value(), c.dropped, 1e-4f) << "released";
        engine.destroy(s.object());
        step();
    }
}

TEST_F(UiWidgetsTest, ScrollViewMovesItsContentByValueTimesTravel) {
    struct Case {
        ui::SliderAxis axis;
        float value;
        // Measured from the start at (10, 40) with a travel of 600. Vertical content moves up: 40
        // + 0.5 * 600 = 340. Horizontal content moves left: 10 - 0.25 * 600 = -140.
        Vec3 content;
    };
    for (const Case& c : {Case{ui::SliderAxis::Vertical, 0.5f, {10, 340, 0}}, Case{ui::SliderAxis::Vertical, 1, {10, 640, 0}},
                          Case{ui::SliderAxis::Horizontal, 0.25f, {-140, 40, 0}}}) {
        SceneObject& view = engine.createObject("View", &root);
        SceneObject& content = engine.createObject("Content", &view);
        // A start away from the origin shows that the scroll is added to the content's own
        // position and does not replace it.
        content.localPosition = {10, 40, 0};
        ui::Slider& bar = slider(c.axis);
        auto& scroll = view.addComponent<ui::ScrollView>();
        scroll.content = content;
        scroll.slider = &bar;
        scroll.travel = 600;
        scroll.axis = c.axis;
        step();

        bar.setValue(c.value);
        // No step since setValue, so the view must follow the slider within that call.
        EXPECT_EQ(content.localPosition, c.content);
        bar.setValue(0);
        EXPECT_EQ(content.localPosition, (Vec3{10, 40, 0})) << "value 0 shows the start";
        engine.destroy(view);
        // The slider hangs under the root and not under the view, so destroying the view does not
        // remove it.
        engine.destroy(bar.object());
        step();
    }
}

TEST_F(UiWidgetsTest, DraggingTheSliderScrollsTheContent) {
    SceneObject& view = engine.createObject("View", &root);
    SceneObject& content = engine.createObject("Content", &view);
    ui::Slider& bar = slider(ui::SliderAxis::Vertical, {500, 0, 0});
    auto& scroll = view.addComponent<ui::ScrollView>();
    scroll.content = content;
    scroll.slider = &bar;
    // The view's axis is left unset here. The check on y below therefore also relies on a new
    // scroll view being vertical.
    scroll.travel = 1000;
    step();

    // The track runs from y = 200 down to -200, so letting go at y = 100 gives 100 / 400 = 0.25,
    // and 0.25 * 1000 moves the content by 250. The press at 190 only has to land on the track.
    runner.drag(500, 190, 500, 100, 4);  // ends a quarter of the way down from the top
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4f);
    EXPECT_NEAR(content.localPosition.y, 250.0f, 0.1f);
}

TEST_F(UiWidgetsTest, TableLaysOutItsActiveChildrenInRows) {
    SceneObject& grid = engine.createObject("Grid", &root);
    grid.localPosition = {0, 100, 0};
    auto& table = grid.addComponent<ui::Table>();
    table.columns = 3;
    table.cellWidth = 100;
    table.cellHeight = 80;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 6; ++i) {
        // No cell of this table belongs at (999, 999), so a child that the layout skips can be
        // told from one it placed.
        cells.push_back(&widget("Cell" + std::to_string(i), &grid, {999, 999, 0}));
    }
    cells[2]->setActive(false);
    step();

    // Three columns of 100, centred, stand at -100, 0 and 100, and each row is 80 lower. The
    // inactive cell 2 keeps its place and leaves no gap: cell 3 takes the third column. A row that
    // is not full starts at the left and is not centred.
    const Vec3 expected[] = {{-100, 0, 0}, {0, 0, 0}, {999, 999, 0}, {100, 0, 0}, {-100, -80, 0}, {0, -80, 0}};
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->localPosition, expected[i]) << "cell " << i;

    cells[2]->setActive(true);
    // The layout runs within the message, with no step before the checks. Cell 2 takes its slot
    // back and the cells after it move on by one.
    grid.sendMessage("Reposition");
    EXPECT_EQ(cells[2]->localPosition, (Vec3{100, 0, 0}));
    EXPECT_EQ(cells[3]->localPosition, (Vec3{-100, -80, 0}));
    EXPECT_EQ(cells[5]->localPosition, (Vec3{100, -80, 0}));
}

TEST_F(UiWidgetsTest, AddChildGivesANeutralTransformWhateverTheTemplateSets) {
    // Sets position, scale and rotation all to something not neutral, so a part that addChild
    // failed to reset would show. The inner child has an offset that must survive.
    const platform::Template coin{"Coin", [](SceneObject& r) {
                                      r.localPosition = {40, -30, 0};
                                      r.localScale = {3, 3, 3};
                                      r.localRotation = platform::Quat::fromDegreesZ(45);
                                      r.engine().createObject("Shine", &r).localPosition = {5, 6, 0};
                                  }};
    SceneObject& panel = widget("Panel", nullptr, {100, 100, 0});
    // The parent's own transform must not be compensated for: the child's local scale is still
    // expected to be 1.
    panel.localScale = {2, 2, 1};

    SceneObject& added = ui::addChild(panel, coin);
    EXPECT_EQ(added.name, "Coin");
    EXPECT_EQ(added.parent(), &panel);
    EXPECT_EQ(added.localPosition, (Vec3{}));
    EXPECT_EQ(added.localRotation, platform::Quat::identity());
    EXPECT_EQ(added.localScale, (Vec3{1, 1, 1}));
    ASSERT_NE(added.findChild("Shine"), nullptr);
    EXPECT_EQ(added.findChild("Shine")->localPosition, (Vec3{5, 6, 0})) << "the template's inner layout stays";
}

class UiAnimatorTest : public UiWidgetsTest {
protected:
    // The star is made under the goal, so `goal` must stay declared before `star`.
    UiAnimatorTest() : goal(widget("Goal")), star(widget("Star", &goal)) {}

    // "Pop" grows the goal over 0.2 s and fades the star in from 0.1 s to 0.3 s; "Slide"
    // moves the goal.
    ui::Animator& addAnimator() {
        auto& animator = goal.addComponent<ui::Animator>();
        ui::AnimationState pop{"Pop", {}, false, handler("stateFinished")};
        // The two numbers after the end value are the track's start and length in seconds. The
        // empty last field leaves the track on the animator's own object, the goal.
        pop.tracks.push_back({ui::AnimatedProperty::Scale, {0, 0, 0}, {1.5f, 1.5f, 1}, 0, 0.2f, ui::TweenCurve::Linear, {}});
        // An alpha track uses only the x of its two vectors. It starts at 0.1 s and lasts 0.2 s,
        // so it ends at 0.3 s, and the state lasts that long too.
        pop.tracks.push_back({ui::AnimatedProperty::Alpha, {0.2f, 0, 0}, {0.9f, 0, 0}, 0.1f, 0.2f, ui::TweenCurve::Linear, star});
        ui::AnimationState slide{"Slide", {}, false, {}};
        slide.tracks.push_back({ui::AnimatedProperty::Position, {}, {0, 50, 0}, 0, 0.2f, ui::TweenCurve::Linear, {}});
        animator.states = {pop, slide};
        return animator;
    }
    float starAlpha() const { return star.getComponent<ui::Widget>()->alpha(); }

    SceneObject& goal;
    SceneObject& star;
};

TEST_F(UiAnimatorTest, PlaysTheNamedStatesTracksAndFiresOnFinishedOnce) {
    ui::Animator& animator = addAnimator();
    step();
    animator.play("Pop");
    EXPECT_EQ(goal.localScale, (Vec3{0, 0, 0})) << "the state starts from its beginning at once";
    // Until its start time a track leaves its property alone: the star keeps its alpha of 1 and
    // does not jump to the track's first value, 0.2.
    EXPECT_EQ(starAlpha(), 1.0f) << "the star's track has not begun";

    // The scale is at 0.15 / 0.2 = 0.75 of its track, so 1.125. The alpha is at (0.15 - 0.1) / 0.2
    // = 0.25 of its own, so 0.375.
    runner.runFor(0.15);
    EXPECT_NEAR(goal.localScale.x, 1.5f * 0.75f, 0.01f);
    EXPECT_NEAR(starAlpha(), 0.2f + 0.7f * 0.25f, 0.01f) << "a quarter into its track, which began at 0.1 s";
    EXPECT_TRUE(animator.playing());
    EXPECT_EQ(calls.finished, 0);

    runner.runFor(0.3);
    // Exact, as a finished track must rest on its end value even when the last frame goes past it.
    EXPECT_EQ(goal.localScale, (Vec3{1.5f, 1.5f, 1}));
    EXPECT_FLOAT_EQ(starAlpha(), 0.9f);
    EXPECT_EQ(goal.localPosition, (Vec3{})) << "another state's tracks do not run";
    EXPECT_FALSE(animator.playing());
    EXPECT_EQ(calls.finished, 1);
    // Runs on after the end to show that the handler does not fire again.
    runner.runFor(0.5);
    EXPECT_EQ(calls.finished, 1);
}

TEST_F(UiAnimatorTest, UnknownStateIsLoggedOnceAndIgnored) {
    tamborly::testing::expectErrorLine("animator state 'Celebrate' missing");
    ui::Animator& animator = addAnimator();
    step();
    animator.play("Pop");
    runner.runFor(0.1);
    // The unknown name arrives once as a message and once as a direct call. Both are ignored, and
    // together they give one log line.
    goal.sendMessage("Play", {"Celebrate"});
    animator.play("Celebrate");
    EXPECT_EQ(log.count("Celebrate"), 1u);
    EXPECT_EQ(animator.currentState(), "Pop");
    EXPECT_TRUE(animator.playing());

    // "Pop" has now had 0.4 s in all and needs 0.3 s, so it must have run on to its end despite
    // the two bad requests.
    runner.runFor(0.3);
    EXPECT_EQ(goal.localScale, (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(calls.finished, 1);
}

// Adding an animator and playing it at once is how scene code starts a state.
TEST_F(UiAnimatorTest, StatePlayedRightAfterAddingTheAnimatorRuns) {
    // No step between adding and playing, so whatever the component does when it starts must not
    // drop the state already requested.
    addAnimator().play("Pop");
    runner.runFor(0.5);
    EXPECT_EQ(goal.localScale, (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(calls.finished, 1);
}

TEST_F(UiWidgetsTest, ParticleBurstRespectsMaxParticlesAndParticlesDieAfterTheirLifetime) {
    SceneObject& fries = engine.createObject("Fries", &root);
    auto& emitter = fries.addComponent<ui::ParticleEmitter>();
    // Keeps the emitter from starting by itself, so the first counts come from burst alone.
    emitter.playOnStart = false;
    emitter.maxParticles = 5;
    // Equal bounds give every particle the same lifetime, which makes the moment they die
    // predictable.
    emitter.lifetimeMin = emitter.lifetimeMax = 0.5f;
    step();

    emitter.burst(3);
    EXPECT_EQ(emitter.particles().size(), 3u);
    // Asks for 10 with 3 alive and a limit of 5, so only 2 are added.
    emitter.burst(10);
    EXPECT_EQ(emitter.particles().size(), 5u);
    runner.runFor(0.4);
    EXPECT_EQ(emitter.particles().size(), 5u) << "younger than their lifetime";
    // The particles are now 0.6 s old, past their 0.5 s.
    runner.runFor(0.2);
    EXPECT_TRUE(emitter.particles().empty());

    emitter.ratePerSecond = 1000;
    // Longer than the run below, so no particle dies during it. At 1000 per second about 500 would
    // be due in 0.5 s, and only the limit can hold the count at 5.
    emitter.lifetimeMin = emitter.lifetimeMax = 10;
    emitter.play();
    runner.runFor(0.5);
    EXPECT_EQ(emitter.particles().size(), 5u) << "a steady stream stays within the limit too";
    // Without the stop, new particles would take the place of those that die. With it, even the
    // youngest is past its 10 s after 10.1 s.
    emitter.stop();
    runner.runFor(10.1);
    EXPECT_TRUE(emitter.particles().empty());
}

}  // namespace
