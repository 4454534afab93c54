// label.cpp - labels that keep the catalogue's text they show.
#include "platform/ui/label.hpp"

#include "platform/engine.hpp"

namespace platform::ui {

// Keeps a phrase beside a copy of the text it gave; comparing that copy with the current text
// tells whether a language change may overwrite it.
void Label::show(text::Phrase shown) {
    phrase_ = std::move(shown);
    text = phrase_.shown();
    fromPhrase_ = text;
}

void Label::retranslate() {
    if (!showsPhrase()) return;
    text = phrase_.shown();
    // With a stale copy, the next retranslate() would skip this label.
    fromPhrase_ = text;
}

void retranslateLabels(const Engine& engine) {
    for (const auto& object : engine.objects()) {
        for (const auto& component : object->components()) {
            if (auto* label = dynamic_cast<Label*>(component.get())) label->retranslate();
        }
    }
}

}  // namespace platform::ui
