// KitchenSpeedMark.cpp - the word follows the level's speed.
#include "kitchen/KitchenSpeedMark.hpp"

#include "state/GameManager.hpp"

namespace tamborly {

void KitchenSpeedMark::show() {
    const GameManager* manager = GameManager::Instance();
    const bool relaxed = manager && manager->levelSpeed < 1;
    const char* wanted = relaxed ? "RELAXED" : "";
    if (platform::ui::Label* shown = word.get(); shown && shown->text != wanted) shown->text = wanted;
}

}  // namespace tamborly
