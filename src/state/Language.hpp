// Language.hpp - the languages the game speaks, and the player's: the one chosen in the options
// (stored), else the system's; --language for a run. Choosing one shows every label in it at
// once and keeps it. The system's is not stored: until the player chooses, the game follows it.
#pragma once

#include "platform/settings_store.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

namespace tamborly {

struct GameLanguage {
    std::string_view code;     // the catalogue's name: languages/<code>.po
    std::string_view ownName;  // the language's name in itself, as the options show it
};

inline constexpr std::array<GameLanguage, 6> kLanguages{{
    {"en", "English"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"id", "Bahasa Indonesia"},
}};

// Ours for a locale name or language tag ("de_DE.UTF-8", "pt-BR", "es-419", "fr"): the same
// language and region, else the same language; empty when we do not speak it.
std::string_view matchLanguage(std::string_view locale);

// The language a game starts in: `requested` (--language) when given, else the stored choice,
// else the first of `system` (most wanted first) that we speak, else English. A requested or
// stored one we do not speak is logged once.
std::string startLanguage(const platform::SettingsStore& store, std::string_view requested, const std::vector<std::string>& system);

// Uses `code` for every text (and voice) from now on, shows every label of `engine` in it, and
// stores it as the player's.
void chooseLanguage(platform::Engine& engine, std::string_view code);

// The language in use among kLanguages (English when none).
std::size_t languageIndex();

}  // namespace tamborly
