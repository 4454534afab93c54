// The language is the player's: chosen by touch in the options, every text on screen shows in
// it at once, it is stored and a later start takes it; the customers speak it.
#include "app/Game.hpp"
#include "app/GameWideState.hpp"
#include "audio/SoundManager.hpp"
#include "platform/assets.hpp"
#include "bot/Sight.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/catalogue.hpp"
#include "platform/po_file.hpp"
#include "platform/sdl/text_textures.hpp"
#include "state/Language.hpp"
#include "platform/log.hpp"
#include "platform/ui/label.hpp"
#include "support/whole_game.hpp"
#include "state/StoredKeys.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Fixture that runs the whole game headless against one store file. Games started in the same test
// share that file, so a choice made in one can be looked for in the next.
class LanguageChoice : public ::testing::Test {
protected:
    LanguageChoice() { platform::log::setQuiet(true); }
    ~LanguageChoice() override { std::filesystem::remove_all(folder); }

    // Builds and starts a game on the fixture's store. With no language given, the options carry
    // an empty one, which leaves room for the stored choice. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value; a game that failed to start is still
    // handed back.
    std::unique_ptr<tamborly::app::Game> start(std::string language = {}, int level = 1) {
        // Must come before the Game is built: the games of a test live in one process, and what an
        // earlier one left in memory could otherwise pass for something read from the store.
        tamborly::app::resetGameWideState();
        tamborly::app::Options options;
        options.headless = true;
        options.store = (folder / "progress.db").string();
        options.level = level;
        options.language = std::move(language);
        auto game = std::make_unique<tamborly::app::Game>(options);
        EXPECT_TRUE(game->start());
        return game;
    }

    // Presses and releases at the spot where the bot's sight finds the named object under the
    // root. The spot is looked up once, before the press, and used for both events.
    static void tap(tamborly::app::Game& game, std::string_view root, std::string_view name) {
        const auto seen = tamborly::bot::reachable(game.engine(), root, name);
        // A failed ASSERT leaves only this helper, not the test that called it; it also keeps the
        // lines below from using a spot that was not found.
        ASSERT_TRUE(seen) << "nothing called '" << name << "' under '" << root << "' can be tapped";
        using Type = platform::PointerEvent::Type;
        game.engine().input().push({Type::Down, 0, seen->at.x, seen->at.y});
        // A frame of its own for the press, so that the game handles down and up in separate
        // frames, as with a finger.
        game.frame();
        game.engine().input().push({Type::Up, 0, seen->at.x, seen->at.y});
        game.frame();
    }

    // Gives the text of the first active object of that name with an ancestor called root, at any
    // depth. Root itself is not a match for name. The object found must carry a Label. When
    // nothing matches, "(none)" makes the caller's comparison fail with a readable value.
    static std::string shown(tamborly::app::Game& game, std::string_view root, std::string_view name) {
        for (const auto& object : game.engine().objects()) {
            if (object->name != name || !object->activeInHierarchy()) continue;
            for (const platform::SceneObject* above = object->parent(); above; above = above->parent()) {
                if (above->name == root) return object->getComponent<platform::ui::Label>()->text;
            }
        }
        return "(none)";
    }

    // The process id keeps test programs running side by side apart. Tests within one process use
    // the same path in turn, each destructor clearing it for the next.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tamborly-language-" + std::to_string(::getpid()));
};

TEST_F(LanguageChoice, ATapOnTheLanguageButtonRedrawsEveryTextAtOnceAndIsKept) {
    {
        auto game = start();
        tamborly::testing::runSeconds(*game, 1);
        game->engine().input().pressKey(platform::Key::Back);  // the pause menu
        tamborly::testing::runSeconds(*game, 0.6);
        tap(*game, "PauseMenu", "OptionButton");
        tamborly::testing::runSeconds(*game, 0.6);
        // The English title is the baseline: without it, the Spanish one below would not prove
        // that the tap changed anything.
        ASSERT_EQ(shown(*game, "OptionPanel", "Title"), "OPTIONS");
        tap(*game, "OptionPanel", "LanguageButton");  // English, then Spanish
        EXPECT_EQ(platform::text::language(), "es");
        EXPECT_EQ(shown(*game, "OptionPanel", "Title"), "OPCIONES") << "the popup at once";
        EXPECT_EQ(shown(*game, "LanguageButton", "Label"), "Español") << "the button names the language in itself";
        EXPECT_EQ(shown(*game, "PauseMenu", "ResumeButtonCaption"), "SEGUIR") << "the menu under it too";
        const std::string count = shown(*game, "RemainingCustomers", "Label");
        EXPECT_TRUE(count.ends_with(" más")) << "and the kitchen's count: " << count;
        // Read while the first game still runs, so the choice has to reach the store on the tap
        // and not on the way out.
        EXPECT_EQ(game->engine().store().getString(tamborly::keys::Language), "es");
        // The button steps through six languages and wraps. The taps in this test come to 1 + 4 +
        // 1 + 2 = 8, and 8 mod 6 is 2: two steps past English, which is pt_BR.
        for (int i = 0; i < 4; ++i) tap(*game, "OptionPanel", "LanguageButton");  // pt_BR, fr, de, id
        EXPECT_EQ(shown(*game, "LanguageButton", "Label"), "Bahasa Indonesia");
        tap(*game, "OptionPanel", "LanguageButton");
        EXPECT_EQ(shown(*game, "OptionPanel", "Title"), "OPTIONS") << "round to English";
        tap(*game, "OptionPanel", "LanguageButton");
        tap(*game, "OptionPanel", "LanguageButton");  // Brazilian Portuguese, kept
    }
    // No language is passed and the first game is gone with its block, so pt_BR can only come from
    // the store file.
    auto again = start();
    EXPECT_EQ(platform::text::language(), "pt_BR") << "a later start takes the stored choice";
    tamborly::testing::runSeconds(*again, 1);
    // rfind with position 0 is a prefix test: it gives 0 only if the text begins with the word.
    // The Portuguese count begins with its word, where the Spanish one ends with it.
    EXPECT_EQ(shown(*again, "RemainingCustomers", "Label").rfind("Mais ", 0), 0u);
}

// Reads a whole file unchanged. One that cannot be opened reads as empty, so two missing clips
// compare equal and fail the inequality check in the voice test.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Level 2's customers announce their orders as they arrive: every voice clip heard is the
// language's own, spoken anew (not the English file), and the English run hears English.
TEST_F(LanguageChoice, ALevelsOrdersAreHeardInTheLanguageInUse) {
    // The English clips lie directly in voices/, which is also the start of every other language's
    // folder, so the prefix alone cannot tell an English run from a wrong one.
    for (const auto& [language, voices] : {std::pair{"es", "voices/es/"}, std::pair{"de", "voices/de/"}, std::pair{"en", "voices/"}}) {
        auto game = start(language, 2);
        std::set<std::string> heard;
        // Forty seconds of the engine's own unscaled time, passed frame by frame, not of the wall
        // clock.
        const double end = game->engine().time().unscaledTime + 40;
        while (game->engine().time().unscaledTime < end) {
            game->frame();
            const auto* sound = tamborly::SoundManager::Instance();
            if (!sound || !sound->oneShotAudioSource) continue;
            // Asked after every frame, because a one-shot is listed only while it plays; the set
            // keeps each name once however many frames it lasts.
            for (const auto& clip : sound->oneShotAudioSource->oneShotsPlaying()) {
                if (clip.name.rfind("voices/", 0) == 0) heard.insert(clip.name);
            }
        }
        // Without this, a silent run would pass: the loop below checks nothing when no clip was
        // heard.
        const bool anOrder = std::any_of(heard.begin(), heard.end(), [](const std::string& clip) { return clip.find("OrderSound") != std::string::npos; });
        EXPECT_TRUE(anOrder) << language << ": no order was announced";
        for (const std::string& clip : heard) {
            EXPECT_EQ(clip.rfind(voices, 0), 0u) << language << ": " << clip;
            const std::string rest = clip.substr(std::string_view(voices).size());
            // Catches what the prefix lets through. In the English run, voices/es/X starts with
            // voices/, but the rest is es/X, and its slash shows the clip is from another folder.
            EXPECT_EQ(rest.find('/'), std::string::npos) << language << ": " << clip << " is another language's";
            // An English clip would be compared with itself below.
            if (std::string_view(language) == "en") continue;
            const std::string english = "voices/" + rest;
            // For example, voices/de/X is compared with voices/X byte by byte, which finds an
            // English recording merely copied into the German folder.
            EXPECT_NE(bytesOf(platform::assets::find(clip)), bytesOf(platform::assets::find(english))) << clip << " is the English line";
        }
    }
}

// The display face has every letter each catalogue uses (accents, cedilla, tilde...), so no
// text anywhere is drawn with a missing glyph, whether or not a screen shows it in a test.
TEST(Catalogues, EveryLetterOfEveryLanguageIsInTheDisplayFace) {
    platform::sdl::TextTextures texts(nullptr);
    for (const tamborly::GameLanguage& language : tamborly::kLanguages) {
        std::ifstream in(platform::assets::find("languages/" + std::string(language.code) + ".po"));
        ASSERT_TRUE(in) << language.code;
        std::ostringstream content;
        content << in.rdbuf();
        const platform::text::PoFile po = platform::text::parsePo(content.str());
        EXPECT_TRUE(po.faults.empty()) << language.code << ": " << (po.faults.empty() ? "" : po.faults.front());
        std::size_t checked = 0;
        for (const platform::text::PoEntry& entry : po.entries) {
            // The translations are copied so that the source texts can join them; one loop then
            // checks both.
            std::vector<std::string> shown = entry.strings;  // English shows the source texts
            shown.push_back(entry.id);
            shown.push_back(entry.idPlural);
            for (const std::string& text : shown) {
                // An entry without a plural or without a translation leaves empty strings, which
                // have no letters to check and must not raise the count.
                if (text.empty()) continue;
                const auto& fit = texts.fit(text, 32, 0, 0, platform::ui::Label::kMinFontSize);
                EXPECT_TRUE(fit.missing.empty()) << language.code << ": '" << text << "' has " << fit.missing.size() << " letters the face lacks";
                ++checked;
            }
        }
        // Guards against a pass on nothing: a catalogue that parsed to few or no entries would
        // give the loop no letters to miss.
        EXPECT_GT(checked, 100u) << language.code;
    }
    // Gives the checks above their meaning: letters found in a fallback face would say nothing
    // about the display face.
    EXPECT_EQ(texts.faceInUse().filename(), "Dosis-ExtraBold.otf") << "the display face, not the fallback";
}

}  // namespace
