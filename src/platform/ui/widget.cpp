// widget.cpp - pictures and fill amounts.
#include "platform/ui/widget.hpp"

#include "platform/scene_object.hpp"
#include "platform/ui/atlas.hpp"

#include <cmath>

namespace platform::ui {

void Widget::setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

void Widget::setPicture(std::string name) {
    // The name has to be stored first, because makePixelPerfect looks up pictureName.
    pictureName = std::move(name);
    makePixelPerfect();
}

void Widget::makePixelPerfect() {
    if (const PictureSize* size = Atlas::shared().find(pictureName)) {
        width = size->width;
        height = size->height;
    }
}

bool Widget::covers(Vec3 world) const {
    const Vec3 local = object().toLocal(world);
    // At width 100 a local x of 50 still counts as covered. The fill amount plays no part, so an
    // empty bar covers its full rectangle.
    return std::abs(local.x) <= width / 2 && std::abs(local.y) <= height / 2;
}

}  // namespace platform::ui
