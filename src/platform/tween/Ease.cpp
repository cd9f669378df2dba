/*
 * Turns a tween's progress into an eased fraction and converts between eases and their text names.
 * EvaluateEase clamps the progress, then picks one closed formula per enumerator; the power and
 * bounce families share small helpers, and the InOut forms join two halves that meet at 0.5. The
 * name functions both rest on kNames, whose positions have to match the enumerator values. Nothing
 * here keeps state, so a result depends on the arguments alone.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vm {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of the Back curves (about 10 %)
// Each half of InOutBack is scaled down by 2, so it needs a stronger constant to still overshoot
// by about 0.1.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by 10t, this gives one oscillation per 0.3 of progress; kElasticInOut with 20t gives
// one per 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas that meet at 1, the moments of impact. Since n is d squared, the first reaches n
// * (1/d)^2 = 1 at t = 1/d. Each later arc is shifted to its own centre and raised: the second
// spans 0.5/d either side of 1.5/d, so its ends are 0.25 + 0.75 = 1. Changing one constant alone
// opens a jump between arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut forms of t^power.
float InPow(float t, int power) {
    return std::pow(t, float(power));
}
// The In form turned about the centre: it runs t backwards and subtracts the result from 1.
float OutPow(float t, int power) {
    return 1.0f - std::pow(1.0f - t, float(power));
}
// The factor 2^(power-1) makes the first half end at 0.5, where the second begins. With power 2, t
// = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPow(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, float(power - 1)) * std::pow(t, float(power))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, float(power)) / 2.0f;
}

// Indexed by enumerator value, so a new ease needs its name at the same position and a larger
// array size.
constexpr std::array<std::string_view, 31> kNames{
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The formulas count on this range: beyond it the circular curves would take the root of a
    // negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // The formula alone would give 2^-10, about 0.001, at t = 0, hence the exact end
            // value; OutExpo does the same at t = 1.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Dips to about -0.1 near t = 0.42 before rising to 1.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            return t < 0.5f ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) *
                                   ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) +
                               2.0f) /
                                  2.0f;
        }
        case Ease::InElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                                  2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) *
                               std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                                      2.0f +
                                  1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then acts as Linear.
    return t;
}

// A value outside the table yields an empty view.
std::string_view EaseName(Ease ease) {
    const auto i = std::size_t(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

// The match is exact, including case; an unknown name gives nullopt rather than a default.
std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return Ease(i);
    return std::nullopt;
}

}  // namespace vm
