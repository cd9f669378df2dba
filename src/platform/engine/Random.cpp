#include "platform/engine/Random.h"

#include <cmath>

namespace vm {

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(engine_);
}

float Rng::Range(float min, float max) {
    if (!(max > min)) return min;
    // uniform_real_distribution leaves out its upper end; widen it by one step to include it.
    std::uniform_real_distribution<float> dist(min, std::nextafter(max, INFINITY));
    const float v = dist(engine_);
    return v > max ? max : v;
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.0f, glm::two_pi<float>());
    const float radius = std::sqrt(Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Rng& Random::General() {
    static Rng rng(std::random_device{}());
    return rng;
}

}  // namespace vm
