// touch_area.cpp - a volume's box, padded for a thumb.
#include "platform/ui/touch_area.hpp"

#include "platform/scene_object.hpp"
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// Converting two opposite corners is enough because worldBox() is already upright; the z of 0 is
// only filler.
CanvasBox drawnBox(const BoxVolume& volume) {
    const Box2 world = volume.worldBox();
    const Vec3 low = worldToCanvas({world.minX, world.minY, 0});
    const Vec3 high = worldToCanvas({world.maxX, world.maxY, 0});
    return {low.x, low.y, high.x, high.y};
}

// The absolute value keeps a mirrored widget (negative scale) from giving a box whose minimum lies
// beyond its maximum, which contains() could never match.
CanvasBox drawnBox(const Widget& widget) {
    const Vec3 at = worldToCanvas(widget.object().worldPosition());
    const Vec3 scale = widget.object().worldScale() * kCanvasPixelsPerWorldUnit;
    const float halfWidth = std::abs(widget.width * scale.x) / 2, halfHeight = std::abs(widget.height * scale.y) / 2;
    return {at.x - halfWidth, at.y - halfHeight, at.x + halfWidth, at.y + halfHeight};
}

// Each side is padded on its own: a 40 x 200 box becomes 88 x 200 about the same centre.
CanvasBox padToThumb(CanvasBox box) {
    const float halfWidth = std::max(box.width(), kThumbSide) / 2;
    const float halfHeight = std::max(box.height(), kThumbSide) / 2;
    const float x = box.centerX(), y = box.centerY();
    return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}

}  // namespace platform::ui
