// Translation catalogues as translators' tools write them: entries, contexts, plurals,
// continued strings and escapes, fuzzy and obsolete entries left out, faults named by line;
// plural rules of every shape gettext uses; and phrases shown in the language in use, from the
// game's own catalogues.
#include "platform/catalogue.hpp"
#include "platform/po_file.hpp"
#include "support/error_lines.hpp"

#include <gtest/gtest.h>

namespace {

using platform::text::parsePo;
using platform::text::PluralRule;

// The text is a raw literal, so its backslashes reach the parser as they would from a file. The
// entry with the empty id becomes the header and is not among the three entries.
TEST(PoFile, ReadsEntriesAsToolsWriteThem) {
    const platform::text::PoFile po = parsePo(R"(# a translator's note
msgid ""
msgstr ""
"Language: fr\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"

#. from the code
#, c-format
msgid "PAUSED"
msgstr "PAUSE"

msgctxt "customer voice"
msgid "A burger, "
"please."
msgstr "Un burger, "
"s'il vous plaît."

# said of customers
msgid "{} to serve"
msgid_plural "{} to serve"
msgstr[0] "encore {}"
msgstr[1] "encore {} \"vite\"\n"

#, fuzzy
msgid "STAY"
msgstr "RESTE"

#~ msgid "OLD"
#~ msgstr "VIEUX"
)");
    // The message is evaluated only on failure, when the list holds at least one fault for front()
    // to return.
    EXPECT_TRUE(po.faults.empty()) << po.faults.front();
    EXPECT_EQ(po.header.at("Language"), "fr");
    ASSERT_TRUE(po.pluralRule);
    // With the header's rule n > 1, a count of 1 gives form 0 and a count of 2 gives form 1.
    EXPECT_EQ(po.pluralRule->formFor(1), 0);
    EXPECT_EQ(po.pluralRule->formFor(2), 1);
    ASSERT_EQ(po.entries.size(), 3u) << "the fuzzy and the obsolete entries are left out";

    EXPECT_EQ(po.entries[0].id, "PAUSED");
    EXPECT_EQ(po.entries[0].strings, std::vector<std::string>{"PAUSE"});
    EXPECT_EQ(po.entries[0].flags, std::vector<std::string>{"c-format"});
    EXPECT_EQ(po.entries[1].context, "customer voice");
    // Continued strings are joined with nothing between them; the space after the comma comes from
    // the first piece.
    EXPECT_EQ(po.entries[1].id, "A burger, please.");
    EXPECT_EQ(po.entries[1].strings[0], "Un burger, s'il vous plaît.");
    EXPECT_EQ(po.entries[2].idPlural, "{} to serve");
    EXPECT_EQ(po.entries[2].translatorComments, std::vector<std::string>{"said of customers"});
    // The escaped quotes and the \n of the source arrive decoded, as plain quotes and a real line
    // break.
    EXPECT_EQ(po.entries[2].strings, (std::vector<std::string>{"encore {}", "encore {} \"vite\"\n"}));
}

TEST(PoFile, NamesTheLineOfWhatItCannotRead) {
    const platform::text::PoFile po = parsePo("msgid \"A\"\nmsgstr \"B\nmsgid \"C\"\nmsgfoo \"D\"\n\"stray\"\n");
    ASSERT_EQ(po.faults.size(), 2u);
    // rfind with position 0 can match at the start alone, so this asks whether the fault begins
    // with the line number.
    EXPECT_EQ(po.faults[0].rfind("line 2:", 0), 0u) << po.faults[0];
    EXPECT_EQ(po.faults[1].rfind("line 4:", 0), 0u) << po.faults[1];
}

// In the Russian rule 21 takes form 0, since 21%10 is 1 and 21%100 is not 11, while 11 falls
// through to form 2. Likewise 24 takes form 1, but 12 takes form 2 because 12%100 is neither below
// 10 nor at least 20.
TEST(PluralRule, ChoosesTheFormOfEachLanguagesRule) {
    struct Case {
        const char* forms;
        std::vector<std::pair<long long, int>> counts;  // n, form
    };
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},           // English, German, Spanish
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},                      // French, Brazilian Portuguese
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},                            // Indonesian
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {0, 2}}},       // Russian
        {"nplurals=2; plural=!(n == 1);", {{1, 0}, {3, 1}}},
    };
    for (const Case& c : cases) {
        const auto rule = PluralRule::parse(c.forms);
        // Ends the test when a rule does not parse, as the loop below dereferences it.
        ASSERT_TRUE(rule) << c.forms;
        for (const auto& [n, form] : c.counts) EXPECT_EQ(rule->formFor(n), form) << c.forms << " n=" << n;
    }
    // In turn: no plural expression, an expression cut short, zero forms, no number of forms, and
    // a condition without its second branch.
    for (const char* broken : {"nplurals=2;", "nplurals=2; plural=(n != ;", "nplurals=0; plural=0;", "plural=n;", "nplurals=2; plural=n ? 1"}) {
        EXPECT_FALSE(PluralRule::parse(broken)) << broken;
    }
    // For n=1 the expression gives 5, but two forms allow just 0 and 1.
    EXPECT_EQ(PluralRule::parse("nplurals=2; plural=n*5;")->formFor(1), 0) << "a form out of range is the first";
}

// Each language's own words, its plural rule, arguments in the translation's order, a phrase
// inside a phrase; a language without a catalogue leaves English, logged once.
TEST(Phrase, IsShownInTheLanguageInUse) {
    using platform::text::tr;
    // The language is shared by the whole program, so the test sets it back both before and after
    // its own changes.
    platform::text::resetLanguage();
    EXPECT_EQ(tr("PAUSED").shown(), "PAUSED");
    // The number picks the form and also fills the placeholder.
    EXPECT_EQ(tr("{} more", "{} more", 3).shown(), "3 more");

    ASSERT_TRUE(platform::text::useLanguage("de"));
    EXPECT_EQ(tr("PAUSED").shown(), "PAUSE");
    // The English text stays available whatever language is in use.
    EXPECT_EQ(tr("PAUSED").english(), "PAUSED");
    EXPECT_EQ(tr("BUY {}?").with(tr("FRIES")).shown(), "POMMES KAUFEN?") << "the name inside is German too";
    EXPECT_EQ(tr("Cost most: the clock, {} still waiting", "Cost most: the clock, {} still waiting", 1).shown(), "Am meisten gekostet: die Zeit, 1 wartet noch");
    EXPECT_EQ(tr("Cost most: the clock, {} still waiting", "Cost most: the clock, {} still waiting", 4).shown(), "Am meisten gekostet: die Zeit, 4 warten noch");

    ASSERT_TRUE(platform::text::useLanguage("fr"));  // French takes the singular for 0 and 1
    // Looks the phrase up anew for each count. At 0 the French is singular where English would say
    // "customers".
    const auto walkedOut = [](int n) { return tr("Cost most: {} customer walked out", "Cost most: {} customers walked out", n).shown(); };
    EXPECT_EQ(walkedOut(0), "Le plus coûteux : 0 client est parti");
    EXPECT_EQ(walkedOut(2), "Le plus coûteux : 2 clients sont partis");
    // The count 3 is argument 0, and the two with() calls add 75 as argument 1 and 70 as argument
    // 2. The translation uses them in the order 1, 2, 0.
    EXPECT_EQ(tr("Earned {1} of the {2} coins needed: {0} star", "Earned {1} of the {2} coins needed: {0} stars", 3).with(75).with(70).shown(),
              "75 pièces sur les 70 demandées : 3 étoiles");
    // Text given as verbatim is shown unchanged, here with French in use.
    EXPECT_EQ(platform::text::verbatim("1:40").shown(), "1:40");

    tamborly::testing::expectErrorLine("no catalogue for language 'xx'");
    EXPECT_FALSE(platform::text::useLanguage("xx"));
    EXPECT_EQ(platform::text::language(), "en") << "English, not the French before it";
    EXPECT_EQ(tr("PAUSED").shown(), "PAUSED");
    platform::text::resetLanguage();
}

}  // namespace
