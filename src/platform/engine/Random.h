#pragma once
// Random numbers. `Random` is the general source the game draws from; it is unseeded in the
// game (seeded from the device) and never reseeded by the game. The dungeon layout uses its own
// `Rng` seeded per level, so layouts repeat while enemy groups and bonuses do not.

#include "platform/engine/Math.h"

#include <cstdint>
#include <random>

namespace vm {

class Rng {
public:
    explicit Rng(uint64_t seed) : engine_(seed) {}

    // An integer in [min, maxExclusive); `min` when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max], both ends included; `min` when max <= min.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value() { return Range(0.0f, 1.0f); }
    // A point inside (or on) the unit circle, uniform over its area.
    Vec2 InsideUnitCircle();
    void Seed(uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

class Random {
public:
    static Rng& General();
    // Tests only: makes the general source repeatable.
    static void Seed(uint64_t seed) { General().Seed(seed); }

    static int Range(int min, int maxExclusive) { return General().Range(min, maxExclusive); }
    static float Range(float min, float max) { return General().Range(min, max); }
    static float Value() { return General().Value(); }
    static Vec2 InsideUnitCircle() { return General().InsideUnitCircle(); }
};

}  // namespace vm
