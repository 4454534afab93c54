// type_name.hpp - a type's own short name ("GameManager"), for log lines and scene dumps.
#pragma once

#include <string_view>

namespace platform {

template <typename T>
constexpr std::string_view typeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const auto start = name.find("T = ") + 4;
    auto end = name.find_first_of(";]", start);
    name = name.substr(start, end - start);
    if (const auto scope = name.rfind("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
    return name;
}

}  // namespace platform
