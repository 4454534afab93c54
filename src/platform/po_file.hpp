// po_file.hpp - reading a translation catalogue in gettext's .po format: its entries (context,
// source text, plural source, translations) and its header's plural rule. What a translator's
// tool writes is read: comments, continued strings, escapes; fuzzy and obsolete entries are
// left out, as gettext leaves them out.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The header's "Plural-Forms" rule: which of a text's plural forms a count takes.
class PluralRule {
public:
    // "nplurals=2; plural=(n != 1);" and the like; nothing for a rule that does not parse.
    static std::optional<PluralRule> parse(std::string_view pluralForms);
    // English's (and most languages'): one form for 1, another for the rest.
    static PluralRule english();

    int forms() const { return forms_; }
    // The form for `n`, within 0..forms()-1.
    int formFor(long long n) const;

    struct Node;

private:
    PluralRule(int forms, std::shared_ptr<const Node> rule) : forms_(forms), rule_(std::move(rule)) {}
    int forms_;
    std::shared_ptr<const Node> rule_;
};

struct PoEntry {
    std::string context;               // msgctxt; empty when none
    std::string id;                    // msgid, the English text
    std::string idPlural;              // msgid_plural; empty for a text without plurals
    std::vector<std::string> strings;  // msgstr, or msgstr[0..]; an empty one is untranslated
    std::vector<std::string> translatorComments;  // "# ..." lines
    std::vector<std::string> flags;    // "#, ..." flags, e.g. c-format
    int line = 0;                      // where the entry starts, from 1
};

struct PoFile {
    std::vector<PoEntry> entries;  // without the header
    std::map<std::string, std::string> header;  // "Language" -> "de", ...
    std::optional<PluralRule> pluralRule;       // from the header; nothing when it has none
    std::vector<std::string> faults;            // "line 12: ..." for what could not be read
};

PoFile parsePo(std::string_view content);

}  // namespace platform::text
