// label.hpp - a line of text, drawn with the game's font, centred on its object by default.
#pragma once

#include "platform/ui/drawable.hpp"

#include <string>

namespace platform::ui {

enum class TextAlignment : unsigned char { Left, Center, Right };

class Label : public Drawable {
public:
    std::string text;
    float fontSize = 32;  // canvas pixels
    TextAlignment alignment = TextAlignment::Center;
    bool bold = true;
};

}  // namespace platform::ui
