// label.hpp - a line of text, drawn in the game's display face, centred on its object by default.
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
};

}  // namespace platform::ui
