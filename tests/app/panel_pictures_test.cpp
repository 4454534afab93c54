// Every screen the game can show, reached by taps as a player reaches it and drawn to a PNG
// (panel-pictures/ beside the test): splash, main menu with its banner, daily bonus, store,
// rewarded video, congratulations, rate-us, level grid, kitchen, upgrades, pause, the
// question before leaving a level, options, the interstitial, results won and lost; in every
// language the game speaks (panel-pictures/<language>/). Each tap must change what is on screen,
// every screen's titles are in capitals, every screen is fit for a phone in the hand: touch and
// drop areas a thumb can hit, no text too small to read (support/screen_checks.hpp); and every
// text shown comes from the catalogue (in English too), is translated, fits its box and has every
// letter in the display face.
#include "platform/ad_service.hpp"
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "bot/AutoPlayer.hpp"
#include "bot/Sight.hpp"
#include "guide/FirstLevelGuide.hpp"
#include "navigation/GameNavigationController.hpp"
#include "menus/StoreCongratzPopup.hpp"
#include "platform/assets.hpp"
#include "platform/log.hpp"
#include "platform/po_file.hpp"
#include "platform/sdl/offscreen_canvas.hpp"
#include "platform/ui/label.hpp"
#include "state/GameManager.hpp"
#include "state/Language.hpp"
#include "support/screen_checks.hpp"
#include "support/whole_game.hpp"

#include "state/StoredKeys.hpp"
#include "menus/LevelCompletePanel.hpp"
#include "platform/settings_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::SceneObject;
using platform::ui::Label;

// The (context, text) pairs a catalogue translates; with `translatedOnly`, those it gives a
// translation.
std::set<std::pair<std::string, std::string>> catalogueTexts(std::string_view code, bool translatedOnly) {
    std::ifstream in(platform::assets::find("languages/" + std::string(code) + ".po"));
    std::ostringstream content;
    content << in.rdbuf();
    std::set<std::pair<std::string, std::string>> texts;
    for (const platform::text::PoEntry& entry : platform::text::parsePo(content.str()).entries) {
        const bool translated = !entry.strings.empty() && std::all_of(entry.strings.begin(), entry.strings.end(), [](const std::string& s) { return !s.empty(); });
        if (!translatedOnly || translated) texts.insert({entry.context, entry.id});
    }
    return texts;
}

bool hasLetters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x80 || std::isalpha(c); });
}

class PanelPicturesTest : public ::testing::TestWithParam<std::string_view> {
protected:
    PanelPicturesTest() {
        tamborly::app::resetGameWideState();
        platform::log::setQuiet(true);
        std::filesystem::create_directories(folder);
    }

    static tamborly::app::Options headless() {
        tamborly::app::Options options = tamborly::testing::headlessRun();
        options.language = std::string(GetParam());
        return options;
    }

    platform::Engine& engine() { return game.engine(); }
    void seconds(double s) { tamborly::testing::runSeconds(game, s); }
    void tap(std::string_view root, std::string_view name) { tamborly::testing::tapReachable(game, root, name, 0.6); }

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
        expectTextsReadable(name);
    }

    void expectFitForTheHand(const std::string& screen) {
        for (const std::string& found : tamborly::testing::thumbShortfalls(engine())) ADD_FAILURE() << screen << ": touch area too small: " << found;
        for (const std::string& found : tamborly::testing::dropShortfalls(engine())) ADD_FAILURE() << screen << ": drop area too small: " << found;
        for (const std::string& found : tamborly::testing::smallTexts(engine())) ADD_FAILURE() << screen << ": text under 24 px: " << found;
    }

    // Every text drawn: a text of the catalogue (unless it holds no letter: a number, a time),
    // in the English catalogue, translated into this language, inside its box as laid out, and in
    // glyphs the display face has.
    void expectTextsReadable(const std::string& screen) {
        platform::sdl::TextTextures& texts = canvas->scene().texts();
        for (const auto& object : engine().objects()) {
            const auto* label = object->getComponent<Label>();
            if (!label || !object->activeInHierarchy() || object->isBeingDestroyed() || !label->enabled() || label->text.empty()) continue;
            if (label->worldAlpha() <= 0) continue;
            const std::string where = screen + ": '" + label->text + "' (" + object->name + ")";
            if (!checked.insert(where).second) continue;  // looked at already
            if (hasLetters(label->text)) {
                const platform::text::Phrase& phrase = label->phrase();
                EXPECT_TRUE(label->showsPhrase() && phrase.fromCatalogue()) << where << " is not a text of the catalogue";
                if (phrase.fromCatalogue()) {
                    const std::pair<std::string, std::string> key{phrase.context(), phrase.id()};
                    EXPECT_TRUE(english.count(key)) << where << " is not in the English catalogue";
                    if (GetParam() != "en") {
                        EXPECT_TRUE(translated.count(key)) << where << " has no translation";
                    }
                }
                EXPECT_TRUE(label->boxWidth > 0) << where << " has no box to fit in";
            }
            const platform::sdl::TextFit& fit = texts.fit(label->text, label->fontSize, label->boxWidth, label->boxHeight, Label::kMinFontSize);
            EXPECT_TRUE(fit.fits) << where << " is " << fit.width << " x " << fit.height << " px at " << fit.fontSize << " px, over its box of "
                                  << label->boxWidth << " x " << label->boxHeight;
            EXPECT_TRUE(fit.missing.empty()) << where << " has " << fit.missing.size() << " letters the display face lacks";
        }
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
    std::filesystem::path folder = std::filesystem::current_path() / "panel-pictures" / std::string(GetParam());
    std::string lastSamples;
    std::set<std::string> checked;  // screen and text looked at
    std::set<std::pair<std::string, std::string>> english = catalogueTexts("en", false);
    std::set<std::pair<std::string, std::string>> translated = catalogueTexts(GetParam(), true);
};

TEST_P(PanelPicturesTest, EveryScreenIsReachedByTapsAndDrawn) {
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
        if (engine().time().frameCount % 30 == 0) expectTextsReadable("level 1 as the bot plays it");  // the lessons' words, the count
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

// A level end whose progress the store cannot write yet (another program holds the file) says so
// on the results, and so does the quit question asked meanwhile; both fit and are translated in
// every language.
TEST_P(PanelPicturesTest, TheResultsSayWhenTheProgressIsNotSavedYet) {
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(game.start());
    std::string storeFolder = ::testing::TempDir() + "panel_pictures_store.XXXXXX";
    ASSERT_NE(::mkdtemp(storeFolder.data()), nullptr);
    const std::string file = storeFolder + "/progress.db";
    engine().setStore(std::make_unique<platform::SettingsStore>(file, tamborly::keys::storeRules()));
    seconds(3);
    tap("MainMenuPanel", "PlayButton");
    tap("SelectionScreen", "GridButton");
    tamborly::bot::AutoPlayer bot(7);
    const auto* manager = tamborly::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (double end = engine().time().unscaledTime + 300; !manager->gameOver && engine().time().unscaledTime < end;) {
        bot.play(engine());
        game.frame();
    }
    sqlite3* holder = nullptr;  // takes the file's write lock between the level's end and its results
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (double end = engine().time().unscaledTime + 30; !shows(tamborly::GameState::LevelComplete) && engine().time().unscaledTime < end;) game.frame();
    ASSERT_TRUE(shows(tamborly::GameState::LevelComplete));
    seconds(2.5);
    const auto* results = engine().findComponent<tamborly::LevelCompletePanel>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->saveLabel->text, platform::text::tr("Your progress is not saved yet; trying again").shown());
    picture("results-not-saved");
    tap("LevelCompletePanel", "MainMenuButton");
    seconds(1);
    tap("MainMenuPanel", "QuitButton");
    picture("quit-not-saved");
    tap("QuitPopup", "StayButton");
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    seconds(1.5);
    tap("MainMenuPanel", "QuitButton");
    picture("quit");
    std::filesystem::remove_all(storeFolder);
}

// The lessons' words, each step's, in the caption as it is on screen (the bot's level shows
// only the steps its play leads to).
TEST_P(PanelPicturesTest, EveryLessonFitsItsCaption) {
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(game.start());
    seconds(3);
    tap("MainMenuPanel", "PlayButton");
    tap("SelectionScreen", "GridButton");
    seconds(1);
    const auto* guide = engine().findComponent<tamborly::FirstLevelGuide>();
    ASSERT_NE(guide, nullptr);
    const Label* caption = guide->caption.get();
    ASSERT_NE(caption, nullptr);
    using Step = tamborly::FirstLevelGuide::Step;
    for (const Step step : {Step::TapBuns, Step::TapPatties, Step::WaitCooking, Step::DragPattyOntoBun, Step::BinBurntPatty, Step::ServeBurger,
                            Step::WaitCup, Step::ServeDrink, Step::TapCoins}) {
        const std::string words = platform::text::tr(tamborly::FirstLevelGuide::wordsFor(step)).shown();
        const platform::sdl::TextFit& fit =
            canvas->scene().texts().fit(words, caption->fontSize, caption->boxWidth, caption->boxHeight, Label::kMinFontSize);
        EXPECT_TRUE(fit.fits) << "'" << words << "' is " << fit.width << " x " << fit.height << " px, over the caption's "
                              << caption->boxWidth << " x " << caption->boxHeight;
        EXPECT_TRUE(fit.missing.empty()) << words;
        EXPECT_TRUE(translated.count({"", std::string(tamborly::FirstLevelGuide::wordsFor(step))}) || GetParam() == "en") << words;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelPicturesTest, ::testing::Values("en", "es", "pt_BR", "fr", "de", "id"),
                         [](const ::testing::TestParamInfo<std::string_view>& language) { return std::string(language.param); });

}  // namespace
