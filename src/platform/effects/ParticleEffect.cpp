/*
 * Emits particles and advances them by the time step it is given. Play and Stop mainly set state,
 * though Stop can also empty particles_. Simulate does the work: it ages and moves the particles
 * already in flight, then runs the emission cycle and passes whole counts to Emit, which appends
 * to particles_. Awake seeds the random source Emit draws from and enters the effect in the shared
 * list behind All(), where it stays until OnDestroy.
 */
#include "platform/effects/ParticleEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceList.h"

#include <algorithm>
#include <cmath>

namespace vm {

ParticleEffect::ParticleEffect() : rng_(0) {}

const std::vector<ParticleEffect*>& ParticleEffect::All() {
    return InstanceList<ParticleEffect>::All();
}

void ParticleEffect::Awake() {
    rng_.Seed(0x9e3779b97f4a7c15ull ^ creationIndex());
    InstanceList<ParticleEffect>::Add(this);
}
void ParticleEffect::OnDestroy() {
    InstanceList<ParticleEffect>::Remove(this);
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    Stop(true);
}

void ParticleEffect::Play() {
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
    burstPending_ = true;
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    burstPending_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
    const Vec3 origin = gameObject().position();
    const Quat rotation = gameObject().rotation();
    const float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        // A direction inside the cone around the object's up axis, uniform over its cap.
        const float cosTheta = 1.0f - rng_.Value() * (1.0f - std::cos(spread));
        // The max stops rounding from handing sqrt a negative number, which would give NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = rng_.Range(0.0f, 6.2831853f);
        const Vec3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * startSpeed;
        p.size = startSize;
        p.colour = startColour;
        // Simulate divides by lifetime, so it must stay above zero.
        p.lifetime = std::max(startLifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Existing particles move before new ones are emitted, so a new particle keeps age 0 and its
    // start position until the next call.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        // Computed from startColour rather than the current alpha, so the fade is linear and does
        // not compound.
        if (fadeOut) p.colour.w = startColour.w * std::max(0.0f, 1.0f - p.age / p.lifetime);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    float remaining = dt;
    const float cycle = std::max(duration, 1e-3f);
    // Splits dt at cycle ends: with duration 1, cycleTime_ 0.9 and dt 0.3, a looping effect takes
    // a step of 0.1, then a new burst and a step of 0.2.
    while (emitting_ && remaining > 0.0f) {
        if (burstPending_) {
            Emit(burstCount);
            burstPending_ = false;
        }
        const float step = std::min(remaining, cycle - cycleTime_);
        emissionDebt_ += emissionRate * step;
        // The fraction is carried over: at rate 20 and steps of 0.016 each adds 0.32, so the
        // fourth reaches 1.28, emits one and keeps 0.28. Particles refused by maxParticles are not
        // owed later.
        const int whole = int(emissionDebt_);
        Emit(whole);
        emissionDebt_ -= float(whole);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ >= cycle) {
            if (looping) {
                cycleTime_ = 0.0f;
                burstPending_ = true;
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace vm
