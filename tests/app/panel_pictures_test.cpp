// Every screen the game can show, reached by taps as a player reaches it and drawn to a PNG
// (panel-pictures/ beside the test): splash, main menu with its banner, daily bonus, store,
// rewarded video, congratulations, rate-us, level grid, kitchen, upgrades, pause, the
// question before leaving a level, options, the interstitial, results won and lost. Each tap must change what is on screen, every
// screen's titles are in capitals, and every screen is fit for a phone in the hand: touch and
// drop areas a thumb can hit, no text too small to read (support/screen_checks.hpp).
#include "platform/ad_service.hpp"
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "bot/AutoPlayer.hpp"
#include "bot/Sight.hpp"
#include "navigation/GameNavigationController.hpp"
#include "menus/StoreCongratzPopup.hpp"
#include "platform/log.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/label.hpp"
#include "state/GameManager.hpp"
#include "support/screen_checks.hpp"

#include "state/StoredKeys.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::SceneObject;

class PanelPicturesTest : public ::testing::Test {
protected:
    PanelPicturesTest() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
        std::filesystem::create_directories(folder);
    }

    static tamborly::app::Options headless() {
        tamborly::app::Options options;
        options.headless = true;
        options.store = ":memory:";
        options.seed = 7;
        return options;
    }

    platform::Engine& engine() { return game.engine(); }

    void seconds(double s) {
        const double end = engine().time().unscaledTime + s;
        while (engine().time().unscaledTime < end) game.frame();
    }

    // A tap on the object called `name` under `root`, where a finger would reach it.
    void tap(std::string_view root, std::string_view name) {
        const auto seen = tamborly::bot::reachable(engine(), root, name);
        if (!seen) {
            ADD_FAILURE() << "nothing called '" << name << "' under '" << root << "' can be tapped";
            return;
        }
        using Type = platform::PointerEvent::Type;
        engine().input().push({Type::Down, 0, seen->at.x, seen->at.y});
        seconds(0.1);
        engine().input().push({Type::Up, 0, seen->at.x, seen->at.y});
        seconds(0.6);
    }

    // Draws the screen to `name`.png; it must differ from the picture before it.
    void picture(const std::string& name) {
        canvas->render(engine());
        EXPECT_TRUE(canvas->savePng(folder / (name + ".png"))) << name;
        std::string samples;  // a pixel every 20 px
        for (int y = 10; y < 720; y += 20) {
            for (int x = 10; x < 1280; x += 20) {
                const auto p = canvas->pixel(x, y);
                samples += {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b)};
            }
        }
        EXPECT_TRUE(samples != lastSamples) << name << " looks the same as the screen before it";
        lastSamples = std::move(samples);
        expectTitlesInCapitals(name);
        expectFitForTheHand(name);
    }

    void expectFitForTheHand(const std::string& screen) {
        for (const std::string& found : tamborly::testing::thumbShortfalls(engine())) ADD_FAILURE() << screen << ": touch area too small: " << found;
        for (const std::string& found : tamborly::testing::dropShortfalls(engine())) ADD_FAILURE() << screen << ": drop area too small: " << found;
        for (const std::string& found : tamborly::testing::smallTexts(engine())) ADD_FAILURE() << screen << ": text under 24 px: " << found;
    }

    // Every screen's titles in one case style: capitals. (Adverts are not the game's screens.)
    void expectTitlesInCapitals(const std::string& screen) {
        const auto onScreen = [](const SceneObject& object) {
            for (const SceneObject* o = &object; o; o = o->parent()) {
                if (o->tag == "Camera") return object.activeInHierarchy() && !object.isBeingDestroyed();
            }
            return false;
        };
        for (const auto& object : engine().objects()) {
            const auto* title = object->getComponent<platform::ui::Label>();
            if (object->name != "Title" || !title || !onScreen(*object)) continue;
            std::string capitals = title->text;
            std::transform(capitals.begin(), capitals.end(), capitals.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            EXPECT_EQ(title->text, capitals) << screen << ": a title not in capitals";
        }
    }

    bool shows(tamborly::GameState state) {
        const auto* navigation = tamborly::GameNavigationController::Instance();
        return navigation && navigation->NavigationStackPeek() == state;
    }

    tamborly::app::Game game{headless()};
    std::unique_ptr<platform::sdl::OffscreenCanvas> canvas = platform::sdl::OffscreenCanvas::create();
    std::filesystem::path folder = std::filesystem::current_path() / "panel-pictures";
    std::string lastSamples;
};

TEST_F(PanelPicturesTest, EveryScreenIsReachedByTapsAndDrawn) {
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(game.start());
    // A returning player's store: the house adverts cap a first session's level ends.
    engine().store().setInt(tamborly::keys::SessionsPlayed, 1);
    seconds(1);
    picture("splash");
    seconds(2.5);
    picture("main-menu");
    platform::AdService::Instance()->showBanner(platform::AdPosition::Top, platform::BannerType::Smart);
    seconds(0.5);
    picture("advert-banner");
    platform::AdService::Instance()->hideBanner();

    tap("MainMenuPanel", "DailyBonusButton");
    picture("daily-bonus");
    tap("DailyBonus", "OkButton");
    tap("MainMenuPanel", "StoreButton");
    picture("store");
    tap("Store", "WatchButton");
    seconds(2);
    picture("advert-rewarded-video");
    seconds(13.5);
    picture("store-congratulations");
    seconds(tamborly::StoreCongratzPopup::kShownSeconds + tamborly::StoreCongratzPopup::kFadeSeconds + 0.5);  // it closes itself
    tap("MainMenuPanel", "FeedbackButton");
    picture("rate-us");
    tap("RateUs", "NotNowButton");
    tap("MainMenuPanel", "KitchensButton");
    picture("kitchens");
    tap("KitchensPanel", "CloseButton");

    tap("MainMenuPanel", "PlayButton");
    picture("level-grid");
    tap("SelectionScreen", "GridButton");  // the first tile: level 1
    seconds(1);
    picture("level-kitchen");
    tap("Hud", "UpgradesButton");
    picture("upgrades");
    tap("kitchenPanel", "KitchensButton");
    picture("kitchens-over-level");
    tap("KitchensPanel", "CloseButton");
    tap("kitchenPanel", "CloseButton");
    engine().input().pressKey(platform::Key::Back);  // the pause menu is the back key's
    seconds(0.6);
    picture("pause");
    tap("PauseMenu", "MainMenuButton");
    picture("leave-level");
    tap("LeaveLevelPopup", "StayButton");
    tap("PauseMenu", "OptionButton");
    picture("options");
    tap("OptionPanel", "OkButton");
    tap("PauseMenu", "ResumeButton");

    tamborly::bot::AutoPlayer bot(7);
    for (double end = engine().time().unscaledTime + 300; !shows(tamborly::GameState::LevelComplete) && engine().time().unscaledTime < end;) {
        bot.play(engine());
        game.frame();
    }
    ASSERT_TRUE(shows(tamborly::GameState::LevelComplete)) << "the bot did not finish level 1";
    seconds(2.5);  // the stars have come in
    picture("results-won");

    tap("LevelCompletePanel", "NextButton");  // the advert comes on the way out
    seconds(2.5);  // the interstitial can be closed after 2 s
    picture("advert-interstitial");
    tap("AdInterstitial", "CloseButton");
    tap("SelectionScreen", "GridButton");  // level 1 again, left alone
    for (double end = engine().time().unscaledTime + 300; !shows(tamborly::GameState::LevelComplete) && engine().time().unscaledTime < end;) game.frame();
    ASSERT_TRUE(shows(tamborly::GameState::LevelComplete)) << "an unplayed level 1 never ended";
    EXPECT_FALSE(tamborly::GameManager::Instance()->levelWin);
    seconds(2.5);
    picture("results-lost");

    // A second loss of the same level in a row: the results offer the relaxed kitchen.
    tap("LevelCompletePanel", "RestartButton");
    for (double end = engine().time().unscaledTime + 300; !shows(tamborly::GameState::LevelComplete) && engine().time().unscaledTime < end;) game.frame();
    seconds(2.5);
    picture("results-offer-relaxed");
    tap("KitchenSpeedOffer", "YesButton");
    tap("LevelCompletePanel", "RestartButton");
    seconds(6);
    picture("level-relaxed");
}

}  // namespace
