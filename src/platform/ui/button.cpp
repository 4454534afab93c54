// button.cpp - press scale and looks.
#include "platform/ui/button.hpp"

#include "platform/scene_object.hpp"
#include "platform/ui/widget.hpp"

namespace platform::ui {

void Button::onStart() {
    restScale_ = object().localScale;
    show(interactable_ ? Look::Normal : Look::Disabled);
}

void Button::onDisable() {
    if (!easing_) return;
    easing_ = false;
    engine().removeAnimated(*this);
}

// Switching off during a press eases back to rest here, since onPress() ignores the later release
// once interactable_ is false.
void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    show(interactable ? Look::Normal : Look::Disabled);
    if (interactable || !held_) return;
    held_ = false;  // let go of the press
    easeTo(restScale_);
}

void Button::onPress(bool pressed) {
    if (!interactable_) return;
    held_ = pressed;
    // Mid-ease the current scale is only a point on the way. Pressing again at 0.95 while
    // returning to 1 must not make 0.95 the new rest.
    if (pressed && !easing_) restScale_ = object().localScale;  // a handler may have changed it since
    show(pressed ? Look::Pressed : Look::Normal);
    easeTo(pressed ? restScale_ * pressScale : restScale_);
}

void Button::onHover(bool over) {
    if (interactable_) show(over ? Look::Hover : Look::Normal);
}

// Without a widget or a normal picture the look is left alone. A look with no picture of its own
// falls back to the normal one.
void Button::show(Look look) {
    auto* widget = object().getComponent<Widget>();
    if (!widget || normalPicture.empty()) return;
    const std::string* picture = &normalPicture;
    if (look == Look::Hover && !hoverPicture.empty()) picture = &hoverPicture;
    if (look == Look::Pressed && !pressedPicture.empty()) picture = &pressedPicture;
    if (look == Look::Disabled && !disabledPicture.empty()) picture = &disabledPicture;
    widget->pictureName = *picture;
}

// Starts from the scale as it stands, so a release halfway through a press turns round without a
// jump. An inactive button gets no steps and takes the final scale at once.
void Button::easeTo(Vec3 scale) {
    easeFrom_ = object().localScale;
    easeTarget_ = scale;
    easeTime_ = 0;
    if (!easing_ && isActiveAndEnabled()) engine().addAnimated(*this);
    easing_ = isActiveAndEnabled();
    if (!easing_) object().localScale = scale;
}

void Button::animate(float /*scaledDelta*/, float unscaledDelta) {
    if (!easing_) return;
    easeTime_ += unscaledDelta;
    // Linear progress: 0.02 of 0.08 seconds gives 0.25, so an ease from 1 to 0.9 stands at 0.975.
    // A zero easeSeconds finishes on the first step.
    const float t = easeSeconds > 0 ? easeTime_ / easeSeconds : 1.0f;
    if (t < 1) {
        object().localScale = lerp(easeFrom_, easeTarget_, t);
        return;
    }
    // Done: leave the scale alone from now on, so handlers may set it.
    object().localScale = easeTarget_;
    easing_ = false;
    engine().removeAnimated(*this);
}

}  // namespace platform::ui
