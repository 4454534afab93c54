// canvas.hpp - the design canvas: 1280 x 720 landscape, origin at the centre, y up. Widgets'
// local positions and sizes are canvas pixels; the UI root scales them so the screen's height
// spans 2 world units, so 1 world unit is 360 canvas pixels.
#pragma once

#include "platform/math.hpp"

namespace platform::ui {

inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;
inline constexpr float kCanvasPixelsPerWorldUnit = kCanvasHeight / 2;

inline Vec3 canvasToWorld(float x, float y) { return {x / kCanvasPixelsPerWorldUnit, y / kCanvasPixelsPerWorldUnit, 0}; }
inline Vec3 worldToCanvas(Vec3 world) { return world * kCanvasPixelsPerWorldUnit; }

// The local scale of the UI root object, under which every widget sits.
inline Vec3 uiRootScale() {
    const float s = 1 / kCanvasPixelsPerWorldUnit;
    return {s, s, s};
}

}  // namespace platform::ui
