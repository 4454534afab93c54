// float_from_chars.hpp - the browser build's C++ library (libc++ 14) reads integers with
// std::from_chars but not floats or doubles. Forced into every source of that build only
// (cmake/web.cmake); gone once the library has its own.
#pragma once

#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars) && defined(_LIBCPP_VERSION)

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

namespace web_shim {

inline void parse(const char* text, char** end, float& value) { value = std::strtof(text, end); }
inline void parse(const char* text, char** end, double& value) { value = std::strtod(text, end); }

// The decimal forms from_chars reads: no leading space or '+', no "0x" prefix.
template <class Number>
from_chars_result decimal_from_chars(const char* first, const char* last, Number& value) {
    char text[64];
    std::size_t length = static_cast<std::size_t>(last - first);
    if (length >= sizeof text) length = sizeof text - 1;
    std::memcpy(text, first, length);
    text[length] = '\0';
    if (length == 0 || text[0] == '+' || text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')) {
        return {first, errc::invalid_argument};
    }
    const std::size_t digitsAt = text[0] == '-' ? 1 : 0;
    if (text[digitsAt] == '0' && (text[digitsAt + 1] == 'x' || text[digitsAt + 1] == 'X')) text[digitsAt + 1] = '\0';
    errno = 0;
    char* end = nullptr;
    Number parsed{};
    parse(text, &end, parsed);
    if (end == text) return {first, errc::invalid_argument};
    const char* stop = first + (end - text);
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

}  // namespace web_shim

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return web_shim::decimal_from_chars(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return web_shim::decimal_from_chars(first, last, value);
}

}  // namespace std

#endif
