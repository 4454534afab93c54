// PerLevel.hpp - the entry of a per-level table for a level number (index level - 1). Level 0
// and levels past the table's end take the nearest entry; an empty table is a fault in the
// scene data, logged once under its name, and reads as 0.
#pragma once

#include <string_view>
#include <vector>

namespace tamborly {

float perLevel(const std::vector<float>& table, int level, std::string_view tableName);

}  // namespace tamborly
