// DishHint.cpp - the first order of a dish, its hint and its stored flag.
#include "customers/DishHint.hpp"

#include "platform/engine.hpp"
#include "platform/settings_store.hpp"
#include "state/StoredKeys.hpp"

#include <algorithm>

namespace tamborly {

void DishHint::onStart() {
    if (platform::SceneObject* shown = plate.get()) shown->setActive(false);
}

// The result points into lines, and waiting_ and shown_ keep such pointers, so lines must not
// change while a hint is queued or on show.
const DishHint::Line* DishHint::lineFor(std::string_view kind) const {
    const auto found = std::find_if(lines.begin(), lines.end(), [kind](const Line& line) { return line.kind == kind; });
    return found == lines.end() ? nullptr : &*found;
}

void DishHint::OnDishOrdered(std::string_view kind) {
    const Line* line = lineFor(kind);
    // The stored flag is set when a hint is shown, not when it is queued, so a dish ordered again
    // while its hint waits has to be caught here.
    if (!line || line == shown_ || std::find(waiting_.begin(), waiting_.end(), line) != waiting_.end()) return;
    if (engine().store().getInt(keys::DishHintShown(kind)) == 1) return;
    waiting_.push_back(line);
    if (!shown_) showNext();
}

void DishHint::hideHint() { showNext(); }

// Takes the next hint or, with none waiting, hides the plate. Clearing shown_ first lets the next
// OnDishOrdered show its hint at once.
void DishHint::showNext() {
    shown_ = nullptr;
    platform::SceneObject* shownPlate = plate.get();
    if (waiting_.empty()) {
        if (shownPlate) shownPlate->setActive(false);
        return;
    }
    shown_ = waiting_.front();
    waiting_.pop_front();
    engine().store().setInt(keys::DishHintShown(shown_->kind), 1);
    if (platform::ui::Label* text = words.get()) text->show(platform::text::tr(shown_->text));
    if (shownPlate) shownPlate->setActive(true);
    // hideHint calls showNext again, which is how queued hints follow one another.
    invoke("hideHint", kShowSeconds);
}

}  // namespace tamborly
