// The player's language: locales and tags matched to the languages the game speaks, and the
// order a start takes them in (the run's flag, the stored choice, the system's list, English).
#include "app/GameWideState.hpp"
#include "platform/settings_store.hpp"
#include "state/Language.hpp"
#include "state/StoredKeys.hpp"
#include "support/error_lines.hpp"

#include <gtest/gtest.h>

namespace {

using tamborly::matchLanguage;
using tamborly::startLanguage;

// An empty result means no match. Only the language part decides: every Portuguese form gives
// pt_BR whatever its region or letter case, while ca_ES does not become es because of its region.
// That part must match as a whole, so "../de" gives nothing.
TEST(Language, MatchesLocalesAndTagsToOurLanguages) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"},      {"fr_CA", "fr"},   {"fr-BE", "fr"},       {"es-419", "es"}, {"es_MX.utf8", "es"},
        {"pt-BR", "pt_BR"},    {"pt_PT", "pt_BR"}, {"pt", "pt_BR"},   {"PT_br", "pt_BR"},    {"id_ID", "id"},  {"en_GB.UTF-8", "en"},
        {"it_IT", ""},         {"C", ""},          {"C.UTF-8", ""},   {"", ""},              {"../de", ""},   {"ca_ES@valencia", ""},
    };
    for (const auto& [locale, ours] : cases) EXPECT_EQ(matchLanguage(locale), ours) << locale;
}

TEST(Language, StartTakesTheFlagThenTheStoredChoiceThenTheSystemsList) {
    tamborly::app::resetGameWideState();
    platform::SettingsStore store(":memory:", tamborly::keys::storeRules());
    // The order of the system's list counts: it_IT matches nothing and is passed over, then fr_FR
    // wins although de follows.
    EXPECT_EQ(startLanguage(store, "", {"it_IT", "fr_FR.UTF-8", "de"}), "fr") << "the first of the system's we speak";
    EXPECT_FALSE(store.hasKey(tamborly::keys::Language)) << "the system's is followed, not stored";
    store.setString(tamborly::keys::Language, "fr");  // the player's choice in the options
    EXPECT_EQ(startLanguage(store, "", {"de_DE"}), "fr") << "the player's choice, not the system's";
    // The stored "fr" is still there, so this shows the flag winning over it. The flag is matched
    // like a locale, turning pt-BR into pt_BR.
    EXPECT_EQ(startLanguage(store, "pt-BR", {"de_DE"}), "pt_BR") << "--language for the run";
    tamborly::testing::expectErrorLine("language 'xx' is not one the game speaks; English is used");
    // An unknown flag ends in English and does not fall through to the stored "fr", unlike an
    // unknown stored value below.
    EXPECT_EQ(startLanguage(store, "xx", {}), "en") << "a language we do not speak, logged";

    store.setString(tamborly::keys::Language, "klingon");
    tamborly::testing::expectErrorLine("the stored language 'klingon' is not one the game speaks");
    EXPECT_EQ(startLanguage(store, "", {"id-ID"}), "id") << "a stored value we do not speak gives way to the system's";
    platform::SettingsStore fresh(":memory:", tamborly::keys::storeRules());
    // With no flag, no stored choice and no match in the list, English is what remains.
    EXPECT_EQ(startLanguage(fresh, "", {"C"}), "en");
}

}  // namespace
