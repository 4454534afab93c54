// Language.cpp - matching locales to the languages we speak, and keeping the player's choice.
#include "state/Language.hpp"

#include "platform/catalogue.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/ui/label.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>
#include <cctype>

namespace tamborly {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // Taking each character as unsigned char matters: std::tolower is undefined for the negative
    // values that bytes outside ASCII can have as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

}  // namespace

std::string_view matchLanguage(std::string_view locale) {
    // Without a "." or "@" the search gives npos, and substr then keeps the whole name.
    locale = locale.substr(0, locale.find_first_of(".@"));  // "de_DE.UTF-8", "ca_ES@valencia"
    const std::string wanted = lowered(locale);
    if (wanted.empty()) return {};
    const std::string base = wanted.substr(0, wanted.find('_'));
    // The full code is tried against the whole table before the language alone, so a regional
    // entry wins over another of the same language. "pt_PT" has no exact match and gets "pt_BR" in
    // the second pass; "es-419" gets "es". The view returned points into kLanguages, not into the
    // caller's text.
    for (const GameLanguage& language : kLanguages) {
        if (lowered(language.code) == wanted) return language.code;
    }
    for (const GameLanguage& language : kLanguages) {
        const std::string ours = lowered(language.code);
        if (ours.substr(0, ours.find('_')) == base) return language.code;
    }
    return {};
}

std::string startLanguage(const platform::SettingsStore& store, std::string_view requested, const std::vector<std::string>& system) {
    // A requested language settles the matter: an unknown one gives English without a look at the
    // stored choice or the system's.
    if (!requested.empty()) {
        const std::string_view ours = matchLanguage(requested);
        if (ours.empty()) platform::log::errorOnce("language-requested", "language '" + std::string(requested) + "' is not one the game speaks; English is used");
        return std::string(ours.empty() ? "en" : ours);
    }
    const std::string stored = store.getString(keys::Language);
    if (!stored.empty()) {
        const std::string_view ours = matchLanguage(stored);
        if (!ours.empty()) return std::string(ours);
        // Unlike an unknown request, an unknown stored language falls through to the system's
        // list.
        platform::log::errorOnce("language-stored", "the stored language '" + stored + "' is not one the game speaks; the system's is used");
    }
    for (const std::string& wanted : system) {
        // Names that match nothing, such as "C", are passed over in favour of the next one.
        if (const std::string_view ours = matchLanguage(wanted); !ours.empty()) return std::string(ours);
    }
    return "en";
}

void chooseLanguage(platform::Engine& engine, std::string_view code) {
    // The language has to change before the labels are retranslated, or they would be given the
    // old texts again. What is stored is the language the text system reports afterwards, not the
    // code passed in.
    platform::text::useLanguage(code);
    platform::ui::retranslateLabels(engine);
    engine.store().setString(keys::Language, platform::text::language());
}

std::size_t languageIndex() {
    const std::string& code = platform::text::language();
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].code == code) return i;
    }
    // Index 0 stands for English, so "en" has to stay first in kLanguages.
    return 0;
}

}  // namespace tamborly
