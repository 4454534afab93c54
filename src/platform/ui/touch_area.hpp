// touch_area.hpp - where a finger presses an object: its box volume as drawn, grown about its
// centre to at least a thumb's square (88 x 88 canvas px, 44 CSS px on a 360-px-tall phone)
// where the volume is smaller. The volume itself keeps its size for contacts; only touches
// see the padding.
#pragma once

#include "platform/trigger_world.hpp"
#include "platform/ui/widget.hpp"

namespace platform::ui {

inline constexpr float kThumbSide = 88;  // canvas pixels

// A canvas-pixel rectangle, y up.
struct CanvasBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    float centerX() const { return (minX + maxX) / 2; }
    float centerY() const { return (minY + maxY) / 2; }
    bool contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// The volume's box in canvas pixels, as drawn.
CanvasBox drawnBox(const BoxVolume& volume);
// The widget's rectangle in canvas pixels, as drawn (its rotation left aside).
CanvasBox drawnBox(const Widget& widget);
// That box grown about its centre to at least kThumbSide on each side.
CanvasBox padToThumb(CanvasBox box);
inline CanvasBox touchArea(const BoxVolume& volume) { return padToThumb(drawnBox(volume)); }

}  // namespace platform::ui
