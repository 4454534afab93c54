// button.hpp - the press effect of a button (its scale eases to pressScale times its resting
// scale while held, and back on release, on unscaled time) and a picture per look. A button
// that is not interactable shows its disabled look and swallows touches without events.
#pragma once

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/math.hpp"

#include <string>

namespace platform::ui {

class Button : public Component, public Animated {
public:
    float pressScale = 0.9f;
    float easeSeconds = 0.08f;  // unscaled
    std::string normalPicture, hoverPicture, pressedPicture, disabledPicture;  // empty: normal

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    void onPress(bool pressed) override;
    void onHover(bool over) override;

protected:
    void onStart() override;
    void onDisable() override;

private:
    enum class Look : unsigned char { Normal, Hover, Pressed, Disabled };
    void show(Look look);
    void easeTo(Vec3 scale);
    void animate(float scaledDelta, float unscaledDelta) override;

    Vec3 restScale_{1, 1, 1};
    Vec3 easeFrom_, easeTarget_;
    float easeTime_ = 0;
    bool easing_ = false;
    bool interactable_ = true;
    bool held_ = false;
};

}  // namespace platform::ui
