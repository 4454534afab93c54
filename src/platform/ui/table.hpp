// table.hpp - lays out its active children in a grid of `columns`, left to right then top to
// bottom, in child order: the first row centred on the object's x, rows going down from its y.
#pragma once

#include "platform/component.hpp"

namespace platform::ui {

class Table : public Component {
public:
    int columns = 5;
    float cellWidth = 120, cellHeight = 120;  // canvas pixels

    void reposition();

    TAMBORLY_METHODS(bindMethod<&Table::reposition>("Reposition"))

protected:
    void onStart() override { reposition(); }
};

}  // namespace platform::ui
