// BaseButtonsMenu.cpp - sliding the strip, its press animations and the sound switch.
#include "menus/BaseButtonsMenu.hpp"

#include "platform/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/tween.hpp"
#include "platform/ui/widget.hpp"
#include "state/GameManager.hpp"

namespace tamborly {

void BaseButtonsMenu::onCreate() {
    isMenuExpanded = false;
    isEnable = true;
    hideOptionalButtons();
    const GameManager* manager = GameManager::Instance();
    // Only the muted look is applied here; with the sound on, the button keeps the pictures it
    // already has.
    if (manager && manager->isSoundPaused) showSoundLook(muteLook);
}

void BaseButtonsMenu::onDisable() {
    if (isMenuExpanded) OnMenuButtonClicked();
    hideOptionalButtons();
}

void BaseButtonsMenu::hideOptionalButtons() {
    if (auto* back = backButton.get(); back && !isBackButtonVisible) back->setActive(false);
    if (auto* next = nextButton.get(); next && !isNextButtonVisible) next->setActive(false);
}

// Rewinding first lets a quick second press play the whole animation again instead of carrying on
// from the middle.
void BaseButtonsMenu::runScaleTween(platform::SceneObject* parent) {
    if (!parent) return;
    if (auto* tween = parent->getComponent<platform::ui::ScaleTween>()) {
        tween->resetToBeginning();
        tween->playForward();
    }
}

// One position tween serves both ways: true plays it forward to slide out, false plays it back. A
// button that is unset or has no such tween is skipped, and the others still move.
void BaseButtonsMenu::slide(bool out) {
    for (const auto& button : {HomeButton, ReplayButton, SoundButton}) {
        platform::SceneObject* held = button.get();
        auto* tween = held ? held->getComponent<platform::ui::PositionTween>() : nullptr;
        if (tween) tween->play(out);
    }
}

// The first accepted press sets isMenuExpanded to true and slides out, the next sets it to false
// and slides in. Presses during a slide are dropped, so the flag and the direction of the tweens
// stay in step.
void BaseButtonsMenu::OnMenuButtonClicked() {
    if (!isEnable) return;
    isEnable = false;  // until toogleEnable, at the end of the slide
    runScaleTween(MenuButton.get());
    isMenuExpanded = !isMenuExpanded;
    slide(isMenuExpanded);
}

void BaseButtonsMenu::OnHomeButtonClicked() { runScaleTween(HomeButton.get()); }

void BaseButtonsMenu::OnReplayButtonClicked() { runScaleTween(ReplayButton.get()); }

// Without a GameManager nothing is switched and the look stays, but the press animation still
// runs.
void BaseButtonsMenu::OnSoundButtonClicked() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->isSoundPaused = !manager->isSoundPaused;
        showSoundLook(manager->isSoundPaused ? muteLook : soundLook);
    }
    runScaleTween(SoundButton.get());
}

void BaseButtonsMenu::showSoundLook(const char* look) {
    platform::SceneObject* button = SoundButton.get();
    if (!button) return;
    if (auto* widget = button->getComponent<platform::ui::Widget>()) widget->pictureName = look;
    if (auto* looks = button->getComponent<platform::ui::Button>()) {
        // All four button states get the same picture, so hovering or pressing cannot bring the
        // previous look back.
        looks->hoverPicture = looks->pressedPicture = looks->disabledPicture = looks->normalPicture = look;
    }
}

// This flips the flag rather than setting it, so it has to run exactly once per slide. An extra
// call while the strip is at rest would make the menu button ignore presses until the next call.
void BaseButtonsMenu::toogleEnable() { isEnable = !isEnable; }

// isNextButtonVisible is left as it is, so while that is false the button shows only until
// onDisable hides the optional buttons again.
void BaseButtonsMenu::showNextButton() {
    if (auto* next = nextButton.get()) next->setActive(true);
}

}  // namespace tamborly
