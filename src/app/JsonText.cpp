// JsonText.cpp - strict UTF-8 first, then with the invalid bytes replaced.
#include "app/JsonText.hpp"

#include "platform/log.hpp"

namespace tamborly::app {

// Callers get text back even when a stored string holds broken UTF-8, because a failed strict pass
// is followed by a lenient one.
std::string jsonText(const nlohmann::json& json, int indent, std::string_view what) {
    try {
        // With no error handler given, dump() throws type_error on invalid UTF-8, which leads to
        // the second pass below.
        return json.dump(indent);
    } catch (const nlohmann::json::type_error&) {
        platform::log::errorOnce("json-utf8:" + std::string(what),
                                 "the " + std::string(what) + " holds text that is not valid UTF-8 (a stored value edited by hand?); "
                                 "its invalid bytes are written as U+FFFD");
        return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace tamborly::app
