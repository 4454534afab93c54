// system_language.cpp - the environment's or the browser's language list.
#include "platform/system_language.hpp"

#include <cstdlib>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace platform {

namespace {

#ifdef __EMSCRIPTEN__
// navigator.languages joined by commas (navigator.language where the list is missing).
EM_JS(char*, browserLanguages, (), {
    const list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    return stringToNewUTF8(list.join(","));
});
#endif

void appendSplit(std::vector<std::string>& out, std::string_view list, char separator) {
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(separator, start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start) out.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
}

#ifndef __EMSCRIPTEN__
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}
#endif

}  // namespace

std::vector<std::string> systemLanguages() {
    std::vector<std::string> languages;
#ifdef __EMSCRIPTEN__
    char* list = browserLanguages();
    if (list) appendSplit(languages, list, ',');
    std::free(list);
#else
    // gettext's order: LANGUAGE's list wins unless the locale is C; then the first of these set.
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.empty()) break;
    }
    const bool plainC = locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (!plainC) appendSplit(languages, variable("LANGUAGE"), ':');
    if (!locale.empty()) languages.emplace_back(locale);
#endif
    return languages;
}

}  // namespace platform
