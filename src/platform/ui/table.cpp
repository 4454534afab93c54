// table.cpp - grid layout.
#include "platform/ui/table.hpp"

#include "platform/scene_object.hpp"

namespace platform::ui {

void Table::reposition() {
    // A column count of zero or less falls back to one, which also keeps the divisions below from
    // dividing by zero.
    const int perRow = columns > 0 ? columns : 1;
    const float firstX = -0.5f * static_cast<float>(perRow - 1) * cellWidth;
    int index = 0;
    for (SceneObject* child : object().children()) {
        // Inactive children use up no index, so the active ones close up without gaps.
        if (!child->activeSelf()) continue;
        const int column = index % perRow;
        const int row = index / perRow;
        child->localPosition.x = firstX + static_cast<float>(column) * cellWidth;
        child->localPosition.y = -static_cast<float>(row) * cellHeight;
        ++index;
    }
}

}  // namespace platform::ui
