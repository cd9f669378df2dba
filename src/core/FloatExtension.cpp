#include "core/FloatExtension.h"

#include "core/NumberText.h"
#include "platform/engine/Assert.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

// Powers of ten as doubles, from literals so each is the nearest double: exact up to 1e22 and
// far finer than a float's spacing beyond, so comparisons with floats stay right.
constexpr std::array<double, 40> kPow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
    1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27,
    1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39};

double Pow10(int e) {
    VM_ASSERT(e >= 0 && e < int(kPow10.size()));
    return kPow10[size_t(e)];
}

// The whole part of log10(value) for value >= 1. A float log10 can land on the next integer
// just below a power of ten (the float below 1000 gives 3), so the result is checked against exact
// powers.
int DecimalExponent(float value) {
    int e = static_cast<int>(std::log10(value));
    while (e > 0 && Pow10(e) > double(value)) --e;
    while (double(value) >= Pow10(e + 1)) ++e;
    return e;
}

// Step shared by every short form: mantissa text cut to 3 or 4 characters, then the suffix.
std::string ShortForm(float value) {
    const int e = DecimalExponent(value);
    const int g = e / 3;
    const int intDigits = e % 3 + 1;
    float m = static_cast<float>(double(value) / Pow10(3 * g));
    // The quotient is taken in double (a float power of ten above 1e10 is inexact) and then
    // rounded to a float, so its shortest text is the short one a player expects ("1.234").
    // That rounding may reach the next power of ten (99999998000 would show "100B"); keep it
    // just below, as the cut never rounds up.
    const float limit = static_cast<float>(Pow10(intDigits));
    if (m >= limit) m = std::nextafter(limit, 0.0f);
    std::string text = NumberText::ToText(m);
    text.resize(std::min(text.size(), size_t(intDigits == 3 ? 3 : 4)));
    return text.append(FloatExtension::Digits[size_t(g)]);
}

std::string NonFinite(float val) {
    if (std::isnan(val)) return "NaN";
    return val > 0 ? "Infinity" : "-Infinity";
}

std::string WholePart(float val) {
    return std::to_string(static_cast<int64_t>(val));
}

enum class Variant { General, HitPoints, MainPanel };

std::string FormatAs(float val, Variant variant) {
    if (val == 0) return "0";
    if (!std::isfinite(val)) return NonFinite(val);
    if (val < 0) return "-" + FormatAs(-val, variant);
    if (val < 1 && variant != Variant::MainPanel) return NumberText::General(val, 1);
    if (val <= 100 && variant != Variant::General) return WholePart(val);
    return ShortForm(val);
}

}  // namespace

std::string FloatExtension::Format(float val) {
    return FormatAs(val, Variant::General);
}
std::string FloatExtension::FormatForHP(float val) {
    return FormatAs(val, Variant::HitPoints);
}
std::string FloatExtension::FormatForMainPanel(float val) {
    return FormatAs(val, Variant::MainPanel);
}

int64_t FloatExtension::TotalSeconds(DateTime dateTime) {
    static const DateTime epoch = DateTime::FromCivil(2000, 1, 1);
    // Integer milliseconds: C++ division truncates toward zero, as the count requires.
    return (dateTime.MillisecondsSince1970() - epoch.MillisecondsSince1970()) / 1000;
}

std::string FloatExtension::NiceNumber(float val) {
    if (val == 0) return "0";
    if (!std::isfinite(val)) return NonFinite(val);
    if (val < 1) return NumberText::General(val, 1);
    if (val < 1000) return WholePart(std::nearbyint(val));
    const int e = DecimalExponent(val);
    const float m = static_cast<float>(double(val) / Pow10(e / 3 * 3));
    return NumberText::General(m, 3).append(Digits[size_t(e / 3)]);
}

float FloatExtension::MakeItCute(float val) {
    return std::nearbyint(val - std::fmod(val, 10.0f));
}

float FloatExtension::CircleNumber(float val) {
    if (!(val >= 1) || !std::isfinite(val)) return val;
    const int p = DecimalExponent(val);
    const int d = static_cast<int>(double(val) / Pow10(p));
    const double power = Pow10(p);
    const double step = d <= 2 ? power / 10 : d <= 5 ? power / 2 : power;
    return static_cast<float>(step * std::nearbyint(double(val) / step));
}

}  // namespace vm
