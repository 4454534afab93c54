// The kitchen in play, held in the hand: over a level with every place and dish open and over
// the first level's lessons, as the bot plays them, everything a finger presses takes it over
// a thumb's square, every order takes a dish let go over one, and no text is under 24 px; the
// HUD's buttons answer a finger that lands beside their pictures, the nearer one where two
// padded areas meet.
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "bot/AutoPlayer.hpp"
#include "bot/Sight.hpp"
#include "platform/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "state/StoredKeys.hpp"
#include "support/screen_checks.hpp"
#include "support/whole_game.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using platform::SceneObject;

class ThumbReachTest : public ::testing::Test {
protected:
    ThumbReachTest() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ThumbReachTest() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }

    // A game started straight in `level`, with every place bought when `equipped`.
    void start(int level, bool equipped) {
        const std::string store = (folder / "progress.db").string();
        if (equipped) {
            platform::SettingsStore prepared(store);
            namespace keys = tamborly::keys;
            for (const char* key : {keys::unlockedBurgerPlate, keys::unlockedHotDogsPlate, keys::unlockedFries, keys::unlockedColaCups, keys::unlockedHeater}) {
                prepared.setInt(key, 3);
            }
            prepared.setInt(keys::unlockedBurgerPan, 4);
            prepared.setInt(keys::unlockedHotDogPan, 4);
            prepared.setInt(keys::unlockedSalad, 1);
            prepared.setInt(keys::unlockedTomato, 1);
            prepared.setInt(keys::FirstLevelGuideDone, 1);
        }
        tamborly::app::Options options;
        options.headless = true;
        options.store = store;
        options.seed = 7;
        options.level = level;
        game = std::make_unique<tamborly::app::Game>(options);
        ASSERT_TRUE(game->start());
    }

    platform::Engine& engine() { return game->engine(); }

    void seconds(double s) { tamborly::testing::runSeconds(*game, s); }

    // Where every touch target lies, as drawn: two equal looks a frame apart mean nothing is
    // carried, gliding home or swelling under a finger.
    std::string targetsAsDrawn() {
        std::string drawn;
        for (const auto& o : engine().objects()) {
            if (!tamborly::testing::onScreen(*o) || !tamborly::testing::isTouchTarget(*o)) continue;
            const auto box = platform::ui::drawnBox(*o->getComponent<platform::BoxVolume>());
            drawn += o->name + ":" + std::to_string(box.minX) + "," + std::to_string(box.minY) + "," + std::to_string(box.maxX) + "," + std::to_string(box.maxY) + ";";
        }
        return drawn;
    }

    // The bot plays at a person's pace for `s` seconds; each time the kitchen lies uncovered
    // and still, every second or so, the screen is checked. Each finding is reported once.
    void playAndCheck(double s) {
        tamborly::bot::AutoPlayer bot(7, tamborly::bot::kPersonPace);
        std::set<std::string> reported;
        int looks = 0;
        double nextLook = 0;
        std::string lastDrawn;
        for (const double end = engine().time().unscaledTime + s; engine().time().unscaledTime < end;) {
            bot.play(engine());
            game->frame();
            if (engine().time().unscaledTime < nextLook) continue;
            const auto sight = tamborly::bot::lookAtKitchen(engine());
            std::string drawn = sight && sight->uncovered ? targetsAsDrawn() : std::string();
            const bool still = !drawn.empty() && drawn == lastDrawn;
            lastDrawn = std::move(drawn);
            if (!still) continue;
            nextLook = engine().time().unscaledTime + 1;
            ++looks;
            for (const auto& found : tamborly::testing::thumbShortfalls(engine())) reported.insert("touch area too small: " + found);
            for (const auto& found : tamborly::testing::dropShortfalls(engine())) reported.insert("drop area too small: " + found);
            for (const auto& found : tamborly::testing::smallTexts(engine())) reported.insert("text under 24 px: " + found);
        }
        EXPECT_GT(looks, 10) << "the kitchen was hardly ever uncovered";
        for (const std::string& found : reported) ADD_FAILURE() << found;
    }

    const SceneObject* shown(const std::string& name) {
        for (const auto& o : engine().objects()) {
            if (o->name == name && o->activeInHierarchy() && !o->isBeingDestroyed()) return o.get();
        }
        return nullptr;
    }

    platform::Vec3 canvasPositionOf(const std::string& name) {
        const SceneObject* object = shown(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? platform::ui::worldToCanvas(object->worldPosition()) : platform::Vec3{};
    }

    void tap(float x, float y) {
        using Type = platform::PointerEvent::Type;
        engine().input().push({Type::Down, 1, x, y});
        seconds(0.1);
        engine().input().push({Type::Up, 1, x, y});
        seconds(0.5);
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tamborly-thumb-" + std::to_string(::getpid()));
    std::unique_ptr<tamborly::app::Game> game;
};

TEST_F(ThumbReachTest, AKitchenWithEveryPlaceAndDishIsFitForTheHand) {
    start(30, true);
    playAndCheck(60);
}

TEST_F(ThumbReachTest, TheFirstLevelsLessonsAreFitForTheHand) {
    start(1, false);
    playAndCheck(45);
}

TEST_F(ThumbReachTest, TheHudsPauseButtonTakesAFingerFortyPixelsBelowItsCentre) {
    start(2, true);
    seconds(6);  // the goal popup has gone
    const platform::Vec3 pause = canvasPositionOf("PauseButton");
    tap(pause.x, pause.y - 40);  // beside its picture, away from its neighbours
    EXPECT_NE(shown("PauseMenu"), nullptr) << "the pause menu shows";
    EXPECT_EQ(engine().time().timeScale, 0.0f) << "the level is frozen";
}

TEST_F(ThumbReachTest, AFingerBetweenTwoHudButtonsGoesToTheNearerCentre) {
    struct Case {
        float fromUpgrades;  // canvas px right of the upgrades button's centre, in the gap
        const char* opens;
    };
    for (const Case c : {Case{41, "kitchenPanel"}, Case{49, "LeaveLevelPopup"}}) {
        SCOPED_TRACE(c.opens);
        start(2, true);
        seconds(6);
        const platform::Vec3 upgrades = canvasPositionOf("UpgradesButton");
        const platform::Vec3 home = canvasPositionOf("MenuButton");
        ASSERT_NEAR(home.x - upgrades.x, 90, 0.5f) << "the case's points lie in the gap between the two pictures";
        tap(upgrades.x + c.fromUpgrades, upgrades.y);
        EXPECT_NE(shown(c.opens), nullptr);
        game.reset();
        tamborly::app::resetGameWideState();
    }
}

}  // namespace
