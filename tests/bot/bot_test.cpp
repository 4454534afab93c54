// The autoplay bot: it wins a level by touches alone, its finger moves at a hand's pace, and
// its drags keep clear of what the carried item would react with.
#include "bot/AutoPlayer.hpp"
#include "bot/Route.hpp"
#include "menus/GameNavigationController.hpp"
#include "scene/Scenes.hpp"
#include "state/GameManager.hpp"
#include "support/game_instances.hpp"
#include "support/engine_fixture.hpp"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using tamborly::bot::Box;
using tamborly::bot::Point;

// Passes every pointer event on to the real touch router, keeping a copy.
class RecordingRouter : public platform::InputRouter {
public:
    explicit RecordingRouter(std::vector<platform::PointerEvent>& events) : events_(events) {}
    void route(platform::Engine& engine, const platform::PointerEvent& event) override {
        events_.push_back(event);
        router_.route(engine, event);
    }

private:
    std::vector<platform::PointerEvent>& events_;
    platform::ui::TouchRouter router_;
};

class BotTest : public tamborly::testing::EngineTest {
protected:
    BotTest() {
        tamborly::testing::forgetGameInstances();
        engine.setInputRouter(std::make_unique<RecordingRouter>(events));
    }

    // Plays `level` with the bot until its results are pushed; false when it never ends.
    bool playLevel(int level, std::uint32_t seed) {
        tamborly::scenes::registerAll(engine, level, seed);
        engine.loadScene(tamborly::scenes::UIScene);
        tamborly::bot::AutoPlayer bot(seed);
        return runner.runUntil(
            [&] {
                bot.play(engine);
                const auto* navigation = tamborly::GameNavigationController::Instance();
                return navigation && navigation->NavigationStackPeek() == tamborly::GameState::LevelComplete;
            },
            300);
    }

    std::vector<platform::PointerEvent> events;
};

TEST_F(BotTest, WinsLevelOneByTouchesAtAHandsPace) {
    ASSERT_TRUE(playLevel(1, 7)) << "the level never ended";
    const tamborly::GameManager& game = *tamborly::GameManager::Instance();
    EXPECT_TRUE(game.levelWin);
    EXPECT_GE(game.starsCount, 2);
    EXPECT_GE(game.customerServed, 8);

    // One finger: down, moves, up, in that order; no step longer than a hand moves in a frame.
    using Type = platform::PointerEvent::Type;
    constexpr float kLongestStep = tamborly::bot::Hand::kSpeed / 60.0f + 1;
    ASSERT_FALSE(events.empty());
    bool down = false;
    Point last;
    for (const auto& e : events) {
        const Point at{e.x, e.y, 0};
        EXPECT_EQ(e.type == Type::Down, !down) << "a press while pressed, or a move or release with no press";
        if (e.type != Type::Down) EXPECT_LE(std::hypot(at.x - last.x, at.y - last.y), kLongestStep) << "the finger jumped";
        down = e.type != Type::Up;
        last = at;
    }
}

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
                if (!h.overlaps(carried)) EXPECT_FALSE(at.overlaps(h)) << c.what;
            }
        }
    }
}

}  // namespace
