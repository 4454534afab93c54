// catalogue.hpp - every text a player reads, looked up in the chosen language's catalogue
// (assets/languages/<code>.po, gettext's format; English is the source and the fallback).
//
// In code a text is a Phrase: tr("PAUSED"), tr("LEVEL {}").with(level), or a plural,
// tr("{} more", "{} more", count) (the count fills the first {}). A label shows one
// with Label::show, which keeps it so that a change of language redraws it at once. "{}"
// takes the next argument, "{0}" "{1}" a given one, so a translation can reorder them.
// Numbers are arguments and keep their own form.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

class Phrase {
public:
    Phrase() = default;

    Phrase& with(std::string argument);
    Phrase& with(long long argument) { return with(std::to_string(argument)); }
    Phrase& with(int argument) { return with(std::to_string(argument)); }
    // A text of the catalogue as an argument, shown in the language in use each time.
    Phrase& with(const Phrase& argument);

    // In the language now in use: its translation, or the English text where it has none.
    std::string shown() const;
    // In English, the source language.
    std::string english() const;

    bool empty() const { return id_.empty() && verbatim_.empty(); }
    // Whether the text comes from the catalogue (false: a number or other text shown as is).
    bool fromCatalogue() const { return !id_.empty(); }
    const std::string& context() const { return context_; }
    const std::string& id() const { return id_; }
    const std::string& idPlural() const { return idPlural_; }

    friend Phrase tr(std::string_view id);
    friend Phrase tr(std::string_view id, std::string_view idPlural, long long count);
    friend Phrase trIn(std::string_view context, std::string_view id);
    friend Phrase verbatim(std::string shown);

private:
    std::string context_, id_, idPlural_, verbatim_;
    long long count_ = 0;
    struct Argument {
        std::string text;
        std::shared_ptr<const Phrase> phrase;  // shown when the phrase is, when set
    };
    std::vector<Argument> arguments_;
    std::vector<std::string> filledArguments(bool inEnglish) const;
};

// A text of the catalogue.
Phrase tr(std::string_view id);
// A text with plural forms; the count picks the form by the language's rule and is the first
// argument.
Phrase tr(std::string_view id, std::string_view idPlural, long long count);
// A text told apart from another of the same words by a context (msgctxt).
Phrase trIn(std::string_view context, std::string_view id);
// A text shown as it is, looked up nowhere: numbers, times.
Phrase verbatim(std::string shown);

// The language in use: "en", "es", "pt_BR", "fr", "de", "id", ...
const std::string& language();
// Reads languages/<code>.po through the asset loader and uses it. A language without a
// catalogue (or one that cannot be read) leaves English in use, logged once; returns whether
// `code` is now in use. "en" needs no file.
bool useLanguage(std::string_view code);
// Counts the changes of language, so that what was made in one can tell.
std::uint64_t languageChanges();

// A file of the assets in the language in use: "voices/x.ogg" is "voices/<code>/x.ogg" when that
// language has its own; else `relative` itself. In the browser a language's own files are kept
// out of the first download: the first ask fetches one (assets::ready), English meanwhile.
std::string localisedAsset(std::string_view relative);

// Game-wide state: back to English.
void resetLanguage();

}  // namespace platform::text
