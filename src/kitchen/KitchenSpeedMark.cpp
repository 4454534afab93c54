// KitchenSpeedMark.cpp - the word follows the level's speed.
#include "kitchen/KitchenSpeedMark.hpp"

#include "state/GameManager.hpp"

namespace tamborly {

// Touches the label only when its phrase state disagrees with the level's speed, so the call made
// each frame usually ends early; without a GameManager the speed counts as normal.
void KitchenSpeedMark::show() {
    const GameManager* manager = GameManager::Instance();
    const bool relaxed = manager && manager->levelSpeed < 1;
    platform::ui::Label* shown = word.get();
    if (!shown || relaxed == shown->showsPhrase()) return;
    shown->show(relaxed ? platform::text::tr("RELAXED") : platform::text::Phrase());
}

}  // namespace tamborly
