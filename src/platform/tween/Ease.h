#pragma once
// Easing curves: map a tween's progress t in [0, 1] to the fraction of the way from its start
// value to its end value. Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic leave
// [0, 1] in between (overshoot), Bounce stays inside it.
//
// The library's default ease is OutQuad (fast start, gentle stop): tweens that name no ease,
// such as loading bars, use it.

#include <optional>
#include <string_view>

namespace vm {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for progress t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t);

// Names as written in content data: "Linear", "InSine", "OutBack", ... (exactly the enumerator).
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace vm
