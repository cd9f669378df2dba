#include "platform/localization/FloatText.h"

#include <charconv>
#include <cmath>

namespace vm {

std::string FloatDefaultText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";  // also -0
    // "general" with a precision is printf's %.7g: exact value rounded to 7 digits, zeros
    // trimmed, exponent form outside the same range as the game's float text.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7).ptr;
    std::string text(buf, end);
    if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

}  // namespace vm
