// JsonText.hpp - the text of a JSON document the program writes (a report, a scene dump, a
// recording's start). Leans on nlohmann-json and the engine's log.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tamborly::app {

// `json` as text (indent < 0: one line). A text in it that is not valid UTF-8, such as a stored
// value edited by hand, has each invalid byte written as U+FFFD; logged once per `what`.
std::string jsonText(const nlohmann::json& json, int indent, std::string_view what);

}  // namespace tamborly::app
