// animator.hpp - named states, each a short timeline of tweens on the object or its children;
// play(name) starts one from its beginning. A state that does not loop fires its onFinished
// when its last track ends. Unknown state names are logged once and ignored.
#pragma once

#include "platform/engine.hpp"
#include "platform/ref.hpp"
#include "platform/ui/handler.hpp"
#include "platform/ui/tween.hpp"

#include <string>
#include <vector>

namespace platform::ui {

enum class AnimatedProperty : unsigned char { Position, Scale, RotationZ, Alpha };

struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Scale;
    Vec3 from, to;           // RotationZ and Alpha use x (degrees, opacity)
    float start = 0;         // seconds into the state
    float duration = 0.3f;   // seconds
    TweenCurve curve = TweenCurve::EaseOut;
    Ref<SceneObject> target;  // empty: the animator's own object
};

struct AnimationState {
    std::string name;
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    Handler onFinished;
    float length() const;  // seconds: where its last track ends
};

class Animator : public Component, public Animated {
public:
    std::vector<AnimationState> states;
    TweenClock clock = TweenClock::Unscaled;

    void play(std::string_view state);
    void stop();
    const std::string& currentState() const { return current_; }
    bool playing() const { return playing_; }

    TAMBORLY_METHODS(bindMethod<&Animator::playNamed>("Play"))

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void playNamed(std::string_view state) { play(state); }
    void animate(float scaledDelta, float unscaledDelta) override;
    void listen();
    void applyAt(const AnimationState& state, float seconds);
    const AnimationState* find(std::string_view name) const;

    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool registered_ = false;
};

}  // namespace platform::ui
