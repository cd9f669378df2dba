#pragma once
// The countdown to a daily renewal as the screens show it: "hh:mm:ss", two digits each, whole
// days left out. What is shown is clamped to [0, 24 h): a clock moved back never shows more
// than a day, a late frame never a negative time.

#include <string>

namespace vm {

inline constexpr float kDaySeconds = 86400.0f;

std::string FormatDayCountdown(float secondsLeft);

}  // namespace vm
