#pragma once
// ParticleEffect: a particle emitter simulated on game time by EffectsSystem (paused game,
// frozen particles). It draws nothing itself: the renderer reads particles() (world-space
// points with size, colour and age); headless nothing is drawn and the simulation still runs.
//
// Cycle: Play starts a cycle of `duration` seconds that emits `burstCount` particles at its
// start and `emissionRate` per second through it; a looping effect starts the next cycle
// at once. isPlaying() is true from Play until Stop, or, for a non-looping effect, until its
// cycle is over and its last particle has died. Stop ends emission at once; the particles in
// flight live out their lifetime unless Stop clears them. Play on a playing effect does
// nothing; Restart clears and starts over (confetti). Deactivating the object stops and
// clears it; with playOnAwake it plays again when activated.
//
// Particles live in world space, so moving or detaching the object does not drag them.
// To keep an effect alive after its parent is destroyed, detach it first (SetParent(nullptr)).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

#include <vector>

namespace vm {

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float size = 0.1f;
    Vec4 colour{1.0f};
    float age = 0.0f;       // seconds since emission
    float lifetime = 1.0f;  // seconds
};

class ParticleEffect : public Component {
  public:
    ParticleEffect();

    // ---- settings (from the template, or set in code before Play)
    float duration = 1.0f;  // seconds per cycle, > 0
    bool looping = false;
    bool playOnAwake = false;
    float emissionRate = 20.0f;  // particles per second during a cycle
    int burstCount = 0;          // particles at each cycle start
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;  // units per second
    float startSize = 0.2f;
    Vec4 startColour{1.0f};
    float gravity = 0.0f;       // units per second squared, downwards
    float spreadAngle = 25.0f;  // degrees around the object's up axis
    bool fadeOut = true;        // alpha falls to 0 over each particle's life
    int maxParticles = 256;

    void Play();
    void Stop(bool clear = false);
    void Restart() {
        Stop(true);
        Play();
    }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still in flight.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by `dt` game seconds; EffectsSystem calls it every frame.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static const std::vector<ParticleEffect*>& All();

  private:
    void Emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;  // fractional particles owed
    bool burstPending_ = false;
    Rng rng_;  // its own source, so effects never draw from the game's
};

}  // namespace vm
