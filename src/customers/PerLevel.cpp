// PerLevel.cpp - clamped lookups in per-level tables.
#include "customers/PerLevel.hpp"

#include "platform/log.hpp"

#include <algorithm>
#include <string>

namespace tamborly {

float perLevel(const std::vector<float>& table, int level, std::string_view tableName) {
    // This has to come before the clamp: an empty table would make last -1, and std::clamp is
    // undefined when its low bound is above its high one.
    if (table.empty()) {
        platform::log::errorOnce(std::string("perLevel:") + std::string(tableName),
                                 "per-level table '" + std::string(tableName) + "' is empty; 0 is used");
        return 0;
    }
    const int last = static_cast<int>(table.size()) - 1;
    // With 10 entries, level 1 reads index 0, level 0 gives -1 and is raised to 0, and level 12
    // gives 11 and is lowered to 9.
    return table[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

}  // namespace tamborly
