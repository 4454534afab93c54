// Pace.cpp - the paces by name, as the command line gives them.
#include "bot/Pace.hpp"

namespace tamborly::bot {

std::optional<Pace> paceNamed(std::string_view name) {
    if (name == "quick") return kQuickPace;
    if (name == "person") return kPersonPace;
    if (name == "slow") return kSlowPace;
    return std::nullopt;
}

}  // namespace tamborly::bot
