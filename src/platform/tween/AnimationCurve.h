#pragma once
// AnimationCurve: a keyframed curve, evaluated by cubic Hermite interpolation between keys.
// Used as a custom ease (time and value both nominally in [0, 1]: the bomb's flight, the
// bonus bars) and anywhere content describes a shape over time.
//
// Outside the first and last key the curve holds the nearest key's value. An empty curve is 0
// everywhere; a single key is a constant.

#include <vector>

namespace vm {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key (value per unit of time)
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys at the same time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void AddKey(const Keyframe& key);

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace vm
