/*
 * Converts numbers to text and back. ToText gives the shortest text that reads back as the same
 * value, and the parsers accept a text only when all of it is one number. General instead rounds
 * to a given number of significant digits for display, so its text may not read back as the same
 * value.
 */
#include "core/NumberText.h"

#include "platform/engine/Assert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace vm {
namespace {

// Zero, NaN and the infinities are answered first, so the range test below sees only finite,
// non-zero values.
template <typename T>
std::string ShortestText(T value) {
    if (value == 0) return "0";  // also -0: a stored "-0" would only confuse readers
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Large enough for the longest plain text we allow (< 1e15 with all fraction digits of a
    // double near 1e-5) and for any exponent text.
    char buf[64];
    const T magnitude = std::fabs(value);
    // Plain digits from 1e-5 up to but not including 1e15; outside that, to_chars picks the
    // shorter of plain and exponent form.
    const bool plain = magnitude >= T(1e-5) && magnitude < T(1e15);
    const auto result = plain
                            ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                            : std::to_chars(buf, buf + sizeof buf, value);
    VM_ASSERT(result.ec == std::errc());
    return std::string(buf, result.ptr);
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Blanks around the number are allowed, anything else left over is not: " 12 " gives 12, "12x"
// gives nullopt. A value out of T's range also gives nullopt.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars refuses '+'
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText::ToText(float value) {
    return ShortestText(value);
}
std::string NumberText::ToText(double value) {
    return ShortestText(value);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}
std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}
std::optional<int64_t> NumberText::ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::string NumberText::General(float value, int significantDigits) {
    VM_ASSERT(significantDigits >= 1 && significantDigits <= 9);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // printf rounds the exact binary value, ties to even, which is the rounding wanted here;
    // its "%e" form gives the digits and the exponent after rounding.
    char buf[32];
    // One digit stands before the point, so the precision is one less than the significant digits.
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, static_cast<double>(value));
    const std::string_view text(buf);
    const bool negative = text.front() == '-';
    const size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    // Taken after rounding, so a carry is already counted: 9.96 at 2 digits prints as "1.0e+01",
    // giving exponent 1 and the text "10".
    const int exponent = std::atoi(buf + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // Plain form for exponents from -4 up to significantDigits - 1; others take the exponent form,
    // so 1234 at 3 digits gives "1.23E+03".
    if (exponent > -5 && exponent < significantDigits) {
        if (exponent < 0) {
            out += "0.";
            // Exponent -2 needs one zero after the point: 0.04 gives "0.04".
            out.append(size_t(-exponent - 1), '0');
            out += digits;
        } else {
            const size_t intDigits = size_t(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                // Puts back the whole-part zeros trimmed above: 100 at 3 digits is down to "1" and
                // gets two zeros.
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        }
    } else {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        char exp[16];
        // The exponent has a sign and at least two digits.
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    }
    return out;
}

}  // namespace vm
