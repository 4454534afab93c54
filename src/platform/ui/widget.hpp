// widget.hpp - a textured widget: a picture from the atlas by name, drawn at a size in canvas
// pixels, centred on its object, with a fill amount for bars.
#pragma once

#include "platform/ui/drawable.hpp"

#include <string>

namespace platform::ui {

enum class FillDirection : unsigned char { Horizontal, Vertical };  // from the left / bottom

class Widget : public Drawable {
public:
    std::string pictureName;
    float width = 100, height = 100;  // canvas pixels
    FillDirection fillDirection = FillDirection::Horizontal;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // kept within 0 and 1

    // Sets the picture and sizes the widget to its pixel size.
    void setPicture(std::string name);
    // Sizes the widget to its picture's pixel size (unchanged for a picture the assets lack).
    void makePixelPerfect();
    // Whether a world point lies on the widget's rectangle, as it is drawn.
    bool covers(Vec3 world) const;

private:
    float fillAmount_ = 1;
};

}  // namespace platform::ui
