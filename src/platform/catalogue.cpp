// catalogue.cpp - the catalogue in use, its lookups and the filling of arguments.
#include "platform/catalogue.hpp"

#include "platform/assets.hpp"
#include "platform/log.hpp"
#include "platform/po_file.hpp"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

namespace platform::text {

namespace {

// Turns a Phrase into text by looking it up in one process-wide catalogue and filling its
// arguments, with the source text as the fallback at each failing step. The tr functions only
// record what to look up; the work happens in shown(), so a Phrase kept across a language change
// shows in the new language when next asked. The catalogue is read on the first lookup, or at once
// by useLanguage(), which replaces it.
constexpr std::string_view kEnglish = "en";

// gettext's own key: the context, a 0x04 byte, then the text.
std::string keyOf(std::string_view context, std::string_view id) {
    // Readers and writers of the map must both build keys here. An empty context adds no
    // separator, so a text from tr() matches an entry that has no context.
    return context.empty() ? std::string(id) : std::string(context) + '\x04' + std::string(id);
}

struct Catalogue {
    std::string code;
    PluralRule plural = PluralRule::english();
    std::map<std::string, std::vector<std::string>, std::less<>> strings;  // by keyOf
};

// Nothing only when the file cannot be opened: one with faulty entries still gives a catalogue of
// the rest.
std::optional<Catalogue> readCatalogue(std::string_view code) {
    const std::filesystem::path file = assets::find("languages/" + std::string(code) + ".po");
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    PoFile po = parsePo(content.str());
    for (const std::string& fault : po.faults) log::error("catalogue '{}': {}; that entry is left out", file.string(), fault);
    Catalogue catalogue;
    catalogue.code = std::string(code);
    if (po.pluralRule) catalogue.plural = *po.pluralRule;
    // Of two entries with the same key, the later one wins.
    for (PoEntry& entry : po.entries) catalogue.strings[keyOf(entry.context, entry.id)] = std::move(entry.strings);
    return catalogue;
}

// The catalogue in use; English's is read the first time a text is looked up, to tell a text
// that is in no catalogue.
struct InUse {
    std::string code{kEnglish};
    std::optional<Catalogue> catalogue;
    // Tells "not read yet" from "read and missing", so a missing file is not opened again at every
    // lookup.
    bool tried = false;
    std::uint64_t changes = 0;
};

InUse& inUse() {
    static InUse state;  // reset by platform::text::resetLanguage(
    return state;
}

// The pointer leads into the shared state and holds only until useLanguage() or resetLanguage()
// replaces it.
const Catalogue* catalogue() {
    InUse& state = inUse();
    if (!state.tried) {
        state.tried = true;
        state.catalogue = readCatalogue(state.code);
        if (!state.catalogue) log::errorOnce("catalogue-" + state.code, "the catalogue languages/" + state.code + ".po is missing; texts are shown in English");
    }
    return state.catalogue ? &*state.catalogue : nullptr;
}

// Fills "{}" and "{N}" with the arguments; nothing when the pattern asks for one it lacks or
// leaves a brace open ("{{" and "}}" are braces).
std::optional<std::string> fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before single ones, so "{{0}}" comes out as "{0}" and takes no
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') return std::nullopt;
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // The counter moves on for numbered places too: in "{1} {}" the first takes argument 1,
        // and the second, being the second place, also takes argument 1.
        std::size_t index = next++;
        if (!inside.empty()) {
            const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
            // The number must fill the braces: "{1x}", "{-1}" and a number too large for the index
            // all fail the whole pattern.
            if (error != std::errc() || end != inside.data() + inside.size()) return std::nullopt;
        }
        if (index >= arguments.size()) return std::nullopt;
        out += arguments[index];
        i = close;
    }
    return out;
}

}  // namespace

Phrase& Phrase::with(std::string argument) {
    arguments_.push_back({std::move(argument), nullptr});
    return *this;
}

// The argument is copied, so later changes to the caller's phrase do not reach this one.
Phrase& Phrase::with(const Phrase& argument) {
    arguments_.push_back({{}, std::make_shared<const Phrase>(argument)});
    return *this;
}

// Nested phrases follow the language of the outer one, so a sentence that falls back to English
// does not carry translated parts.
std::vector<std::string> Phrase::filledArguments(bool inEnglish) const {
    std::vector<std::string> filled;
    filled.reserve(arguments_.size());
    for (const Argument& argument : arguments_) {
        if (!argument.phrase) {
            filled.push_back(argument.text);
        } else {
            filled.push_back(inEnglish ? argument.phrase->english() : argument.phrase->shown());
        }
    }
    return filled;
}

std::string Phrase::english() const {
    if (!fromCatalogue()) return verbatim_;
    const std::string& pattern = idPlural_.empty() || PluralRule::english().formFor(count_) == 0 ? id_ : idPlural_;
    // A pattern that cannot be filled is returned with its braces as they stand, so this last
    // fallback always has an answer.
    return fill(pattern, filledArguments(true)).value_or(pattern);
}

std::string Phrase::shown() const {
    if (!fromCatalogue()) return verbatim_;
    const Catalogue* in = catalogue();
    const std::string key = keyOf(context_, id_);
    // The default-made iterator only gives both branches one type; the test of `in` below comes
    // first, so it is never compared.
    const auto found = in ? in->strings.find(key) : decltype(in->strings.end()){};
    if (!in || found == in->strings.end()) {
        if (in) log::errorOnce("text-missing-" + in->code + key, "text '" + id_ + "' is not in the catalogue languages/" + in->code + ".po; shown in English");
        return english();
    }
    const std::vector<std::string>& strings = found->second;
    // The form comes from the catalogue's own rule, which may have more forms than English; a text
    // without a plural uses the first string.
    const std::size_t form = idPlural_.empty() ? 0 : static_cast<std::size_t>(in->plural.formFor(count_));
    if (form >= strings.size() || strings[form].empty()) return english();  // untranslated: the source text
    const std::optional<std::string> filled = fill(strings[form], filledArguments(false));
    if (!filled) {
        log::errorOnce("text-broken-" + in->code + key, "the " + in->code + " translation of '" + id_ + "' asks for arguments it is not given; shown in English");
        return english();
    }
    return *filled;
}

Phrase tr(std::string_view id) {
    Phrase phrase;
    phrase.id_ = std::string(id);
    return phrase;
}

// The count becomes argument 0, so "{} coins" shows it and arguments added later start at 1. Only
// the singular text is part of the lookup key.
Phrase tr(std::string_view id, std::string_view idPlural, long long count) {
    Phrase phrase = tr(id);
    phrase.idPlural_ = std::string(idPlural);
    phrase.count_ = count;
    phrase.with(count);
    return phrase;
}

Phrase trIn(std::string_view context, std::string_view id) {
    Phrase phrase = tr(id);
    phrase.context_ = std::string(context);
    return phrase;
}

Phrase verbatim(std::string shown) {
    Phrase phrase;
    phrase.verbatim_ = std::move(shown);
    return phrase;
}

// A reference to the live state: copy it to remember the language across a change.
const std::string& language() { return inUse().code; }

// An unknown code does not keep the current language: with "de" in use it switches to English,
// counts a change and returns false.
bool useLanguage(std::string_view code) {
    InUse& state = inUse();
    if (code == state.code) return true;
    std::optional<Catalogue> read = readCatalogue(code);
    // English is accepted even without its file, because the source texts are English already.
    const bool found = read || code == kEnglish;
    if (!found) {
        log::errorOnce("language-" + std::string(code), "no catalogue for language '" + std::string(code) + "' (languages/" + std::string(code) + ".po); English is used");
        if (state.code == kEnglish) return false;
        read = readCatalogue(kEnglish);
    }
    state.code = std::string(found ? code : kEnglish);
    state.catalogue = std::move(read);
    state.tried = true;
    ++state.changes;
    log::info("texts are shown in '{}'", state.code);
    return found;
}

std::uint64_t languageChanges() { return inUse().changes; }

// With "de" in use, "sounds/tap.ogg" becomes "sounds/de/tap.ogg" if that file exists. A path
// without a folder is returned unchanged.
std::string localisedAsset(std::string_view relative) {
    const std::string& code = language();
    const std::size_t slash = relative.find('/');
    if (code == kEnglish || slash == std::string_view::npos) return std::string(relative);
    std::string own = std::string(relative.substr(0, slash + 1)) + code + std::string(relative.substr(slash));
    // With the error code passed in, a file system error counts as "not there" instead of
    // throwing.
    std::error_code ignored;
    if (std::filesystem::exists(assets::find(own), ignored)) return own;
    if (!assets::ready(own)) return std::string(relative);  // in the browser, on its way: English meanwhile
    // The key holds the language and top folder, not the file, so a folder with many missing files
    // logs one line.
    log::errorOnce("asset-language-" + code + std::string(relative.substr(0, slash)),
                   "'" + own + "' is missing (and maybe more of " + std::string(relative.substr(0, slash)) + "/" + code + "/); the English files are used");
    return std::string(relative);
}

// Back to English, unread, with the change count at 0; the next lookup reads the catalogue again.
void resetLanguage() { inUse() = InUse{}; }

}  // namespace platform::text
