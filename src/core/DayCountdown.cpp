/*
 * Turns seconds into clock text: floored, then clamped, so 59.9 gives "00:00:59" and 90000 gives
 * "23:59:59".
 */
#include "core/DayCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vm {

std::string FormatDayCountdown(float secondsLeft) {
    const int total = int(std::clamp(std::floor(secondsLeft), 0.0f, kDaySeconds - 1.0f));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace vm
