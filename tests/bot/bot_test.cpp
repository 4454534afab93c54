// The autoplay bot: it wins a level by touches alone, its finger moves at a hand's pace, and
// its drags keep clear of what the carried item would react with.
#include "app/GameWideState.hpp"
#include "bot/AutoPlayer.hpp"
#include "customers/Customer.hpp"
#include "customers/CustomerHandler.hpp"
#include "bot/Route.hpp"
#include "guide/FirstLevelGuide.hpp"
#include "kitchen/GamePlay.hpp"
#include "menus/LeaveLevelConfirmation.hpp"
#include "menus/PauseMenu.hpp"
#include "navigation/GameNavigationController.hpp"
#include "scene/CustomerScene.hpp"
#include "scene/Scenes.hpp"
#include "platform/settings_store.hpp"
#include "state/GameManager.hpp"
#include "state/StoredKeys.hpp"
#include "support/engine_fixture.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <vector>

namespace {

using tamborly::bot::Box;
using tamborly::bot::Point;

// A pointer event and the unscaled time it was routed at.
struct TimedEvent {
    platform::PointerEvent event;
    double at;
};

// Passes every pointer event on to the real touch router, keeping a copy.
class RecordingRouter : public platform::InputRouter {
public:
    explicit RecordingRouter(std::vector<TimedEvent>& events) : events_(events) {}
    void route(platform::Engine& engine, const platform::PointerEvent& event) override {
        events_.push_back({event, engine.time().unscaledTime});
        router_.route(engine, event);
    }

private:
    std::vector<TimedEvent>& events_;
    platform::ui::TouchRouter router_;
};

class BotTest : public tamborly::testing::EngineTest {
protected:
    BotTest() {
        tamborly::app::resetGameWideState();
        engine.setInputRouter(std::make_unique<RecordingRouter>(events));
    }

    // Plays `level` with the bot until its results are pushed; false when it never ends (within
    // the longest level's time, 1080 s, its intro and the way to the results).
    // `watch` looks at the game after every frame.
    bool playLevel(int level, std::uint32_t seed, tamborly::bot::Pace pace = tamborly::bot::kQuickPace, const std::function<void()>& watch = {}) {
        tamborly::scenes::registerAll(engine, level, seed);
        engine.loadScene(tamborly::scenes::UIScene);
        tamborly::bot::AutoPlayer bot(seed, pace);
        return runner.runUntil(
            [&] {
                if (watch) watch();
                bot.play(engine);
                const auto* guide = engine.findComponent<tamborly::FirstLevelGuide>();
                handShowed = handShowed || (guide && guide->handShows() != tamborly::FirstLevelGuide::Step::None);
                const auto* navigation = tamborly::GameNavigationController::Instance();
                return navigation && navigation->NavigationStackPeek() == tamborly::GameState::LevelComplete;
            },
            1200);
    }

    std::vector<TimedEvent> events;
    bool handShowed = false;  // the first level's guide pointed at something
};

// A fresh store: the level's lessons come first, and the bot plays through them.
TEST_F(BotTest, WinsLevelOneByTouchesAtAHandsPaceThroughItsLessons) {
    ASSERT_TRUE(playLevel(1, 7)) << "the level never ended";
    const tamborly::GameManager& game = *tamborly::GameManager::Instance();
    EXPECT_TRUE(handShowed) << "the guide's hand never showed";
    const auto* guide = engine.findComponent<tamborly::FirstLevelGuide>();
    EXPECT_TRUE(!guide || !guide->teaching()) << "the lessons were not finished";
    EXPECT_FALSE(tamborly::FirstLevelGuide::teachesNow(engine.store())) << "won, level 1 teaches no more";
    EXPECT_TRUE(game.levelWin);
    EXPECT_GE(game.starsCount, 2);
    EXPECT_GE(game.customerServed, 8);

    // One finger: down, moves, up, in that order; no step longer than a hand moves in a frame.
    using Type = platform::PointerEvent::Type;
    constexpr float kLongestStep = tamborly::bot::Hand::kQuickSpeed / 60.0f + 1;
    ASSERT_FALSE(events.empty());
    bool down = false;
    Point last;
    for (const auto& [e, time] : events) {
        const Point at{e.x, e.y, 0};
        EXPECT_EQ(e.type == Type::Down, !down) << "a press while pressed, or a move or release with no press";
        if (e.type != Type::Down) {
            EXPECT_LE(std::hypot(at.x - last.x, at.y - last.y), kLongestStep) << "the finger jumped";
        }
        down = e.type != Type::Up;
        last = at;
    }
}

// At a person's pace every gesture starts a think after the last one ended, and the finger
// drags at an aimed hand's speed; the level is still played to its end.
TEST_F(BotTest, AtAPersonsPaceEachGestureWaitsAThinkAndTheFingerIsSlower) {
    const tamborly::bot::Pace pace = *tamborly::bot::paceNamed("person");
    ASSERT_TRUE(playLevel(2, 9, pace)) << "the level never ended";
    EXPECT_GT(tamborly::GameManager::Instance()->customerServed, 0);

    using Type = platform::PointerEvent::Type;
    // One frame of slack each way: the bot and the clock both move in frames.
    constexpr float kFrame = 1.0f / 60;
    const float longestStep = pace.fingerSpeed * kFrame + 1;
    ASSERT_FALSE(events.empty());
    int gestures = 0;
    double liftedAt = -1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& [e, at] = events[i];
        if (e.type == Type::Down) {
            ++gestures;
            if (liftedAt >= 0) {
                EXPECT_GE(at - liftedAt, pace.thinkMin - kFrame) << "gesture " << gestures << " came without a think";
            }
        } else if (i > 0) {
            EXPECT_LE(std::hypot(e.x - events[i - 1].event.x, e.y - events[i - 1].event.y), longestStep) << "the finger moved faster than aimed";
        }
        if (e.type == Type::Up) liftedAt = at;
    }
    EXPECT_GT(gestures, 20);
}

// Asked whether to leave the level, from the kitchen's home button and from the pause menu (a
// stray tap on each), the bot stays and plays the level on to its end.
TEST_F(BotTest, AskedWhetherToLeaveTheLevelItStays) {
    int asked = 0;
    int framesAsked = 0;
    const auto askAgainAfter = [&](double seconds) { return engine.time().unscaledTime > seconds && engine.time().timeScale == 1; };
    ASSERT_TRUE(playLevel(2, 9, tamborly::bot::kQuickPace, [&] {
        auto* level = engine.findComponent<tamborly::GamePlay>();
        if (!level) return;
        if (asked == 0 && askAgainAfter(20)) {
            level->MenuButtonClick(nullptr);
            ++asked;
        } else if (asked == 1 && askAgainAfter(40)) {
            engine.broadcast("onPauseButton");
            auto* pause = engine.findComponent<tamborly::PauseMenu>();
            ASSERT_NE(pause, nullptr);
            pause->onMainMenuButton(*pause->object().findChild("MainMenuButton"));
            ++asked;
        }
        const auto* question = engine.findComponent<tamborly::LeaveLevelConfirmation>();
        framesAsked += question && question->object().activeInHierarchy();
    })) << "the level never ended";
    EXPECT_EQ(asked, 2);
    EXPECT_GT(framesAsked, 2) << "the question was shown";
    EXPECT_LT(framesAsked, 2 * 60) << "and soon answered";
    EXPECT_GT(tamborly::GameManager::Instance()->customerServed, 0);
}

// A topping's dish, the tool that makes it and the first level it may be ordered on.
struct DishCase {
    const char* dish;
    const char* tool;
    int tamborly::CustomerHandler::dishUnlockLevels::*firstLevel;
    int first() const { return tamborly::scenes::dishesFromLevel().*firstLevel; }
};

class NewDishTest : public BotTest, public ::testing::WithParamInterface<DishCase> {
protected:
    // Over a level played through by the bot: the kinds ordered, those served, and whether the
    // tool and the menu board's picture of the dish were ever shown.
    struct Seen {
        std::set<std::string> ordered, served, onBoard;
        bool toolShown = false;
    };

    Seen play(int level) {
        Seen seen;
        std::map<const platform::SceneObject*, std::pair<platform::Ref<platform::SceneObject>, std::string>> waiting;
        const auto watch = [&] {
            for (const auto& object : engine.objects()) {
                if (object->name == GetParam().tool && object->activeInHierarchy()) seen.toolShown = true;
                if (object->parent() && object->parent()->name == "MenuBoard" && object->activeInHierarchy()) {
                    seen.onBoard.insert(object->getComponent<platform::ui::Widget>()->pictureName);
                }
                const auto* customer = object->getComponent<tamborly::Customer>();
                if (!customer) continue;
                for (const auto& item : customer->listITems) {
                    if (item && item->activeInHierarchy()) {
                        seen.ordered.insert(item->tag);
                        waiting[item.get()] = {item, item->tag};
                    }
                }
            }
            // An order item switched off while its customer still waits was served.
            for (auto it = waiting.begin(); it != waiting.end();) {
                const auto& [item, kind] = it->second;
                if (item && item->activeSelf()) {
                    ++it;
                    continue;
                }
                if (item) seen.served.insert(kind);
                it = waiting.erase(it);
            }
        };
        EXPECT_TRUE(playLevel(level, 11, tamborly::bot::kQuickPace, watch)) << "level " << level << " never ended";
        return seen;
    }
};

TEST_P(NewDishTest, NeitherTheDishNorItsToolBeforeItsLevel) {
    const Seen before = play(GetParam().first() - 1);
    EXPECT_FALSE(before.ordered.empty());
    EXPECT_EQ(before.ordered.count(GetParam().dish), 0u);
    EXPECT_EQ(before.onBoard.count(GetParam().dish), 0u);
    EXPECT_FALSE(before.toolShown);
}

TEST_P(NewDishTest, OrderedFromItsLevelOnAndTheBotMakesIt) {
    const Seen from = play(GetParam().first());
    EXPECT_EQ(from.ordered.count(GetParam().dish), 1u);
    EXPECT_EQ(from.served.count(GetParam().dish), 1u) << "the bot made it and served it";
    EXPECT_EQ(from.onBoard.count(GetParam().dish), 1u);
    EXPECT_TRUE(from.toolShown);
    EXPECT_TRUE(tamborly::GameManager::Instance()->levelWin);
}

INSTANTIATE_TEST_SUITE_P(Toppings, NewDishTest,
                         ::testing::Values(DishCase{"MeatBurgerSalad", "SaladTool", &tamborly::CustomerHandler::dishUnlockLevels::salad},
                                           DishCase{"MeatBurgerTomato", "TomatoTable", &tamborly::CustomerHandler::dishUnlockLevels::tomato},
                                           DishCase{"MeatHotDogKetchup", "KetchupTool", &tamborly::CustomerHandler::dishUnlockLevels::ketchup}),
                         [](const auto& named) { return std::string(named.param.tool); });

struct RouteCase {
    const char* what;
    std::vector<Box> hazards;
    bool found;
    bool straight;  // the route is the straight line
};

TEST(RouteTest, KeepsTheCarriedBoxClearOfHazards) {
    const Point from{0, 0, 0}, to{400, 0, 0};
    const Box carried{-40, -40, 40, 40};
    const std::vector<RouteCase> cases{
        {"nothing in the way", {}, true, true},
        {"a bun on the straight line", {{180, -30, 220, 30}}, true, false},
        {"a bun touched where the item rests", {{30, -10, 60, 10}}, true, true},
        {"the target walled in", {{300, -500, 320, 500}}, false, false},
    };
    for (const RouteCase& c : cases) {
        const auto legs = tamborly::bot::route(from, to, carried, c.hazards);
        ASSERT_EQ(legs.has_value(), c.found) << c.what;
        if (!legs) continue;
        EXPECT_EQ(legs->size() == 1, c.straight) << c.what;
        EXPECT_FLOAT_EQ(legs->back().x, to.x) << c.what;
        // Every leg's end point keeps the carried box off every hazard not touched at rest.
        for (const Point& p : *legs) {
            const Box at{p.x - 40, p.y - 40, p.x + 40, p.y + 40};
            for (const Box& h : c.hazards) {
                if (!h.overlaps(carried)) {
                    EXPECT_FALSE(at.overlaps(h)) << c.what;
                }
            }
        }
    }
}

}  // namespace

namespace {

using tamborly::bot::KitchenSight;
using tamborly::bot::Meat;

tamborly::bot::Seen at(float x, float y, float half = 40) { return {nullptr, {x, y, 0}, {x - half, y - half, x + half, y + half}, true}; }

Meat meat(float x, float y, Meat::Doneness doneness, float freshness = 1) {
    Meat m;
    static_cast<tamborly::bot::Seen&>(m) = at(x, y, 30);
    m.doneness = doneness;
    m.freshness = freshness;
    return m;
}

struct ChoiceCase {
    const char* what;
    KitchenSight sight;
    Point start, end;  // where the gesture presses and where it lifts
};

// What the cook does first, in kitchens set out by hand: one thing that matters in each.
TEST(CookTest, ChoosesTheMostPressingGesture) {
    platform::Engine engine;
    KitchenSight kitchen;
    kitchen.dustbin = at(590, -295);
    kitchen.pattyBox = at(-115, -205);
    kitchen.pattyBox.object = &engine.createObject("UnDoneMeatButton");  // a station is tapped only when it is there
    kitchen.openPattyPans = 1;
    kitchen.burgerBox = at(-465, -305);
    kitchen.burgerBox.object = &engine.createObject("BurgerButton");
    kitchen.openBurgerPlates = 1;
    kitchen.friesMachine = at(300, -205);
    kitchen.friesMachine.object = &engine.createObject("FriesMachine");
    kitchen.friesMachineIdle = true;
    kitchen.openFriesPlaces = 1;
    kitchen.saladTool = at(100, -305);

    tamborly::bot::Order burgerOrder = tamborly::bot::orderFor("MeatBurger");
    static_cast<tamborly::bot::Seen&>(burgerOrder) = at(-440, 100);
    tamborly::bot::Order friesOrder = tamborly::bot::orderFor("Fries");
    static_cast<tamborly::bot::Seen&>(friesOrder) = at(-140, 100);
    tamborly::bot::Order saladOrder = tamborly::bot::orderFor("MeatBurgerSalad");
    static_cast<tamborly::bot::Seen&>(saladOrder) = at(160, 100);
    tamborly::bot::Bun plain;
    static_cast<tamborly::bot::Seen&>(plain) = at(-465, -205);
    tamborly::bot::Bun finished = plain;
    finished.fillings = tamborly::bot::kMeat;
    finished.tag = "MeatBurger";

    std::vector<ChoiceCase> cases;
    {
        KitchenSight s = kitchen;
        s.patties = {meat(-580, -115, Meat::Doneness::Burnt)};
        cases.push_back({"burnt meat goes to the bin", s, {-580, -115, 0}, kitchen.dustbin.at});
    }
    {
        KitchenSight s = kitchen;
        s.patties = {meat(-580, -115, Meat::Doneness::Ready, 0.3f)};
        s.freeWarmers = {at(-580, -305)};
        cases.push_back({"ready meat nobody needs is parked before it burns", s, {-580, -115, 0}, {-580, -305, 0}});
    }
    {
        KitchenSight s = kitchen;
        s.orders = {burgerOrder};
        s.burgers = {plain};
        s.patties = {meat(-580, -115, Meat::Doneness::Ready)};
        cases.push_back({"a ready patty goes onto the bun an order needs", s, {-580, -115, 0}, plain.at});
    }
    {
        KitchenSight s = kitchen;
        s.orders = {burgerOrder};
        s.burgers = {finished};
        s.patties = {meat(-580, -115, Meat::Doneness::Burnt)};
        cases.push_back({"a finished burger is served before anything else", s, finished.at, burgerOrder.at});
    }
    {
        KitchenSight s = kitchen;
        s.orders = {burgerOrder};
        s.burgers = {plain};
        cases.push_back({"a missing patty is started", s, kitchen.pattyBox.at, kitchen.pattyBox.at});
    }
    {
        KitchenSight s = kitchen;
        s.orders = {burgerOrder};
        cases.push_back({"a burger's bun is started before its patty", s, kitchen.burgerBox.at, kitchen.burgerBox.at});
    }
    {
        KitchenSight s = kitchen;
        s.orders = {friesOrder, burgerOrder};  // the fries customer leaves first
        cases.push_back({"the most impatient order's fries before the next one's bun", s, kitchen.friesMachine.at, kitchen.friesMachine.at});
    }
    {
        KitchenSight s = kitchen;
        tamborly::bot::Order nextSalad = saladOrder;
        nextSalad.at = {460, 100, 0};
        s.orders = {saladOrder, nextSalad};
        s.burgers = {finished, plain};  // the first wants its salad, the second its patty
        s.patties = {meat(-580, -115, Meat::Doneness::Ready)};
        cases.push_back({"ready meat goes onto its bun before a topping goes onto another", s, {-580, -115, 0}, plain.at});
    }
    {
        KitchenSight s = kitchen;
        s.orders = {saladOrder};
        s.burgers = {finished};
        s.patties = {meat(-580, -115, Meat::Doneness::Ready, 0.3f)};
        s.freeWarmers = {at(-580, -305)};
        cases.push_back({"meat about to burn is parked before a topping", s, {-580, -115, 0}, {-580, -305, 0}});
    }
    for (const ChoiceCase& c : cases) {
        tamborly::bot::Cook cook;
        const auto gesture = cook.next(c.sight, 0);
        ASSERT_TRUE(gesture.has_value()) << c.what;
        EXPECT_FLOAT_EQ(gesture->front().x, c.start.x) << c.what;
        EXPECT_FLOAT_EQ(gesture->front().y, c.start.y) << c.what;
        EXPECT_FLOAT_EQ(gesture->back().x, c.end.x) << c.what;
        EXPECT_FLOAT_EQ(gesture->back().y, c.end.y) << c.what;
    }
}

}  // namespace
