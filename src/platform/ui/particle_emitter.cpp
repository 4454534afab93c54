// particle_emitter.cpp - emission and ageing of particles.
#include "platform/ui/particle_emitter.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void ParticleEmitter::onStart() {
    // A negative maximum is raised to 0 first, as the cast would turn it into a huge size.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnStart) play();
}

// Registered while enabled, playing or not, so particles from burst() or from before stop() still
// move and age.
void ParticleEmitter::onEnable() { engine().addAnimated(*this); }

void ParticleEmitter::onDisable() {
    engine().removeAnimated(*this);
    particles_.clear();
}

void ParticleEmitter::burst(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleEmitter::emitOne() {
    // At the cap a new particle is dropped, not queued.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const float degrees = directionDegrees + random_.range(-spreadDegrees, spreadDegrees);
    const float radians = degrees * 3.14159265f / 180.0f;
    const float speed = random_.range(speedMin, speedMax);
    particles_.push_back({{}, {std::cos(radians) * speed, std::sin(radians) * speed, 0}, 0, random_.range(lifetimeMin, lifetimeMax)});
}

void ParticleEmitter::animate(float scaledDelta, float unscaledDelta) {
    const float delta = clock == TweenClock::Scaled ? scaledDelta : unscaledDelta;
    for (Particle& p : particles_) {
        p.age += delta;
        p.velocity.y -= gravity * delta;
        p.position = p.position + p.velocity * delta;
    }
    // Expired particles go before new ones are emitted, which frees their places under the cap in
    // the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // The fraction carries over between frames: 10 per second over 0.25 seconds adds 2.5, which
    // emits two and leaves 0.5.
    pending_ += ratePerSecond * delta;
    for (; pending_ >= 1; pending_ -= 1) emitOne();
}

// Linear over the particle's life: 24 to 8 is 16 at half age. A zero lifetime counts as fully
// aged, avoiding a division by zero.
float ParticleEmitter::sizeOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return startSize + (endSize - startSize) * t;
}

float ParticleEmitter::alphaOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return (startAlpha + (endAlpha - startAlpha) * t) * worldAlpha();
}

}  // namespace platform::ui
