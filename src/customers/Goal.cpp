// Goal.cpp - the goal popup's label and animation.
#include "customers/Goal.hpp"

#include "platform/engine.hpp"
#include "platform/ui/animator.hpp"
#include "state/GameManager.hpp"

#include <string>

namespace tamborly {

// The label is written only here, so a goal changed later would not show. Without a label or
// manager the text stays as it was, but the animation is still scheduled.
void Goal::onStart() {
    const GameManager* manager = GameManager::Instance();
    if (platform::ui::Label* label = goalLabel.get(); label && manager) label->text = std::to_string(manager->goalCoins);
    invoke("startAnimation", 2);
}

void Goal::startAnimation() {
    if (auto* animator = object().getComponent<platform::ui::Animator>()) animator->play("GoalAnimation");
}

// Bound by name, so that the scene data can call it.
void Goal::destroyObject() { engine().destroy(object()); }

}  // namespace tamborly
