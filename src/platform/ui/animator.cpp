// animator.cpp - timelines of named states.
#include "platform/ui/animator.hpp"

#include "platform/log.hpp"
#include "platform/ui/drawable.hpp"

#include <algorithm>

namespace platform::ui {

namespace {

// The curve bends only the progress t. Alpha and RotationZ read just the x of the blended vector,
// and an Alpha track on a target without a Drawable does nothing.
void applyTrack(SceneObject& target, const AnimationTrack& track, float t) {
    const Vec3 at = lerp(track.from, track.to, ease(track.curve, t));
    switch (track.property) {
        case AnimatedProperty::Position: target.localPosition = at; break;
        case AnimatedProperty::Scale: target.localScale = at; break;
        case AnimatedProperty::RotationZ: target.localRotation = Quat::fromDegreesZ(at.x); break;
        case AnimatedProperty::Alpha:
            if (auto* drawable = target.getComponent<Drawable>()) drawable->setAlpha(at.x);
            break;
    }
}

}  // namespace

float AnimationState::length() const {
    float end = 0;
    for (const auto& track : tracks) end = std::max(end, track.start + track.duration);
    return end;
}

void Animator::play(std::string_view state) {
    const AnimationState* found = find(state);
    if (!found) {
        log::errorOnce("animator:" + std::string(state), "animator state '" + std::string(state) + "' missing on '" + object().name + "'; nothing plays");
        return;
    }
    // Kept as a name and looked up again each step, so no pointer into `states` outlives a change
    // to that vector.
    current_ = found->name;
    time_ = 0;
    playing_ = true;
    // Puts the opening pose on the object at once instead of waiting for the next tween step.
    applyAt(*found, 0);
    listen();
}

// Joins the engine's tween step while live; a state played before that starts once it is.
void Animator::listen() {
    if (registered_ || !isActiveAndEnabled()) return;
    engine().addAnimated(*this);
    registered_ = true;
}

void Animator::onEnable() {
    if (playing_) listen();
}

// Stays registered with the engine; animate() returns early until play() or onDisable().
void Animator::stop() { playing_ = false; }

void Animator::onDisable() {
    playing_ = false;
    if (!registered_) return;
    engine().removeAnimated(*this);
    registered_ = false;
}

void Animator::animate(float scaledDelta, float unscaledDelta) {
    if (!playing_) return;
    const AnimationState* state = find(current_);
    if (!state) return;
    time_ += clock == TweenClock::Scaled ? scaledDelta : unscaledDelta;
    const float length = state->length();
    if (time_ < length) {
        applyAt(*state, time_);
        return;
    }
    if (state->loop && length > 0) {
        // Takes off whole passes and keeps the remainder, so a long frame does not shift the loop:
        // length 0.5 at time 1.3 drops two passes and goes on at 0.3.
        time_ -= length * static_cast<float>(static_cast<int>(time_ / length));
        applyAt(*state, time_);
        return;
    }
    applyAt(*state, length);
    // Cleared before the handler fires, so a handler that calls play() leaves the new state
    // running.
    playing_ = false;
    state->onFinished.fire();
}

void Animator::applyAt(const AnimationState& state, float seconds) {
    for (const auto& track : state.tracks) {
        // A track that has not begun leaves its property untouched. Once begun it is clamped at
        // its end value: start 0.2 and duration 0.4 give t = 0.25 at 0.3 seconds.
        if (seconds < track.start) continue;
        const float t = track.duration > 0 ? std::min((seconds - track.start) / track.duration, 1.0f) : 1.0f;
        applyTrack(track.target ? *track.target : object(), track, t);
    }
}

const AnimationState* Animator::find(std::string_view name) const {
    auto found = std::find_if(states.begin(), states.end(), [&](const AnimationState& s) { return s.name == name; });
    return found == states.end() ? nullptr : &*found;
}

}  // namespace platform::ui
