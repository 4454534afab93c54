// label.hpp - a line of text, drawn in the game's display face, centred on its object by default.
// A label's box is the room it has: a text wider than the box is wrapped onto more lines where
// the box is tall enough for them, else drawn smaller, down to kMinFontSize (never under the
// size asked for); a box of 0 leaves that side unbounded.
#pragma once

#include "platform/catalogue.hpp"
#include "platform/ui/drawable.hpp"

#include <string>

namespace platform {
class Engine;
}

namespace platform::ui {

enum class TextAlignment : unsigned char { Left, Center, Right };

class Label : public Drawable {
public:
    static constexpr float kMinFontSize = 24;  // canvas pixels: the least a fitted text shrinks to

    std::string text;  // as drawn
    float fontSize = 32;  // canvas pixels
    TextAlignment alignment = TextAlignment::Center;
    float boxWidth = 0, boxHeight = 0;  // canvas pixels, in the label's own space; 0: unbounded

    // Shows a text of the catalogue in the language in use, and keeps it: a change of language
    // shows it again in the new one (see retranslateLabels).
    void show(text::Phrase shown);
    const text::Phrase& phrase() const { return phrase_; }
    // Whether `text` is still what the phrase gave it (a text set directly since replaces it).
    bool showsPhrase() const { return !phrase_.empty() && text == fromPhrase_; }
    // The phrase again, in the language now in use, unless a text was set directly since.
    void retranslate();

private:
    text::Phrase phrase_;
    std::string fromPhrase_;
};

// Every label of the engine, shown again in the language now in use.
void retranslateLabels(const Engine& engine);

}  // namespace platform::ui
