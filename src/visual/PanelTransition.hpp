// PanelTransition.hpp - panels and popups come in and go out with a short movement, on
// unscaled time, so they move while the game is paused.
//   In: each time its object becomes active, a popup rises into place and fades in. It is
//   live from its first frame: a tap during the movement answers.
//   Out: when its object is switched off (hidden, or hidden to be destroyed), a copy of what
//   it showed takes its place for kOutSeconds, sinking and fading over the screen beneath,
//   then goes. The copy is drawn only: it has no touch box and no behaviour, so nothing on
//   the panel can be pressed twice, and a tap meanwhile reaches what lies below.
// A full screen does not move in: the copy of the screen it replaces fades out over it.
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

    static constexpr float kInSeconds = 0.2f;    // unscaled
    static constexpr float kOutSeconds = 0.16f;  // unscaled
    static constexpr float kRise = 40;           // canvas px a popup rises coming in
    static constexpr float kSink = 24;           // and sinks going out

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

// The drawn-only copy of a panel going out; destroys itself once it has faded.
class LeavingPanel : public platform::Component {
public:
    platform::Vec3 sink;   // canvas px it moves meanwhile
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
