// particle_emitter.hpp - sprites thrown from the object (sparkles, steam, fries): each with a
// velocity, a lifetime, and size and opacity that change over its life. Particles live in the
// emitter's local space (canvas pixels), so they move with it. Drawn in its render queue.
// Budget: no heap allocation after the first frame; at most maxParticles alive.
#pragma once

#include "platform/engine.hpp"
#include "platform/random.hpp"
#include "platform/ui/drawable.hpp"
#include "platform/ui/tween.hpp"

#include <string>
#include <vector>

namespace platform::ui {

struct Particle {
    Vec3 position, velocity;  // canvas pixels, pixels per second
    float age = 0, lifetime = 1;  // seconds
};

class ParticleEmitter : public Drawable, public Animated {
public:
    std::string pictureName;
    float ratePerSecond = 10;
    int maxParticles = 64;
    float lifetimeMin = 0.6f, lifetimeMax = 1.2f;  // seconds
    float speedMin = 40, speedMax = 90;            // canvas pixels per second
    float directionDegrees = 90, spreadDegrees = 30;  // 90: up
    float gravity = 0;                             // canvas pixels per second², downwards
    float startSize = 24, endSize = 8;             // canvas pixels
    float startAlpha = 1, endAlpha = 0;
    TweenClock clock = TweenClock::Scaled;
    bool playOnStart = true;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }  // what is alive fades out
    bool playing() const { return playing_; }
    void burst(int count);
    void clear() { particles_.clear(); }

    const std::vector<Particle>& particles() const { return particles_; }
    float sizeOf(const Particle& p) const;
    float alphaOf(const Particle& p) const;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void animate(float scaledDelta, float unscaledDelta) override;
    void emitOne();

    std::vector<Particle> particles_;
    Random random_{7};  // its own draws: effects never disturb the game's random sequence
    float pending_ = 0;
    bool playing_ = false;
};

}  // namespace platform::ui
