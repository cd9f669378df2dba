/*
 * Passes a float through its shortest decimal text to get a double, and narrows doubles back to
 * floats.
 */
#include "core/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vm {

double JsonNumber(float raw) {
    float value = raw;
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    char buf[32];
    // One byte is held back for the terminator strtod needs.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc{}) return double(value);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// 1e39 overflows to infinity and is refused.
std::optional<float> FloatFromJson(double number) {
    const float value = float(number);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace vm
