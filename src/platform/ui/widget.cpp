// widget.cpp - pictures and fill amounts.
#include "platform/ui/widget.hpp"

#include "platform/ui/atlas.hpp"

namespace platform::ui {

void Widget::setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

void Widget::setPicture(std::string name) {
    pictureName = std::move(name);
    makePixelPerfect();
}

void Widget::makePixelPerfect() {
    if (const PictureSize* size = Atlas::shared().find(pictureName)) {
        width = size->width;
        height = size->height;
    }
}

}  // namespace platform::ui
