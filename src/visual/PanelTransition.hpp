// PanelTransition.hpp - panels and popups come in and go out with a short movement, on
// unscaled time, so they move while the game is paused.
//   In: each time its object becomes active, a popup rises into place and fades in. It is
//   live from its first frame: a tap during the movement answers.
//   Out: when its object is switched off (hidden, or hidden to be destroyed), a copy of what
//   it showed takes its place over the screen beneath and moves away, then goes: a popup's
//   sinks and fades, a full screen's slides off to the left, opaque (a screen fading would
//   show what its own bars and counter cover). The copy is drawn only: it has no touch box
//   and no behaviour, so nothing on the panel can be pressed twice, and a tap meanwhile
//   reaches what lies below.
// A full screen does not move in: it is uncovered by the one it replaces sliding away.
// Only positions and opacities move, so nothing is rasterised anew while it moves.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace platform::ui {
class Drawable;
}

namespace tamborly {

class PanelTransition : public platform::Component {
public:
    enum class Kind : unsigned char { Screen, Popup };

    static constexpr float kInSeconds = 0.2f;      // unscaled
    static constexpr float kOutSeconds = 0.16f;    // unscaled, a popup going out
    static constexpr float kSlideSeconds = 0.24f;  // unscaled, a screen going out
    static constexpr float kRise = 40;             // canvas px a popup rises coming in
    static constexpr float kSink = 24;             // and sinks going out

    Kind kind = Kind::Popup;

    // Whether it is still coming in.
    bool comingIn() const { return age_ < kInSeconds; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void show(float t);
    void leaveACopy();

    platform::Vec3 rest_;
    float restAlpha_ = 1;
    platform::ui::Drawable* group_ = nullptr;  // its root's drawable: the opacity of all it shows
    float age_ = kInSeconds;                    // unscaled seconds since it became active
};

// The drawn-only copy of a panel going out; destroys itself once it has gone.
class LeavingPanel : public platform::Component {
public:
    platform::Vec3 travel;  // canvas px it moves meanwhile
    bool fades = true;
    float seconds = PanelTransition::kOutSeconds;

protected:
    void onCreate() override;
    void update() override;

private:
    platform::Vec3 start_;
    float startAlpha_ = 1;
    float age_ = 0;
};

}  // namespace tamborly
