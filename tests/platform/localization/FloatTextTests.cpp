/*
 * Checks the default text of a float against fixed examples, including signed zero, infinities and
 * NaN.
 */
#include "platform/localization/FloatText.h"

#include <gtest/gtest.h>

#include <limits>

namespace vm {
namespace {

// Rounding to seven digits hides float noise: 6.3180003 becomes 6.318000 and then loses its zeros.
// 12345678 has eight digits before the point and switches to exponent form. On the small side
// 0.0001 stays plain, while 0.00001 becomes 1E-05. Negative zero loses its sign.
TEST(FloatDefaultText, ShowsSevenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Case c : {
             Case{6.3180003f, "6.318"},     // a computed stat value
             Case{5.85f * 1.08f, "6.318"},  // the same, as a product of floats
             Case{6.435f, "6.435"},
             Case{4.0f, "4"},
             Case{80.0f, "80"},
             Case{0.24999999f, "0.25"},
             Case{100.0f / 3.0f, "33.33333"},
             Case{1234567.0f, "1234567"},
             Case{12345678.0f, "1.234568E+07"},
             Case{0.0001f, "0.0001"},
             Case{0.00001f, "1E-05"},
             Case{-2.5f, "-2.5"},
             Case{-0.0f, "0"},
             Case{0.0f, "0"},
             Case{nan, "NaN"},
             Case{inf, "Infinity"},
             Case{-inf, "-Infinity"},
         }) {
        EXPECT_EQ(FloatDefaultText(c.value), c.text) << c.text;
    }
}

}  // namespace
}  // namespace vm
