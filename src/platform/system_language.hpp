// system_language.hpp - the languages the player's system asks for, most wanted first, as
// locale names or tags ("de_DE.UTF-8", "pt-BR"): the environment's locale natively (LANGUAGE's
// list, then LC_ALL, LC_MESSAGES, LANG), the browser's preferred languages in the page.
#pragma once

#include <string>
#include <vector>

namespace platform {

std::vector<std::string> systemLanguages();

}  // namespace platform
