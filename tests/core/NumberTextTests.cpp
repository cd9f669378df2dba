/*
 * Pins down how numbers become text and back. One writer gives the shortest text that parses to
 * the same value, the parsers take a whole number or report failure through a result that tests
 * false, and General rounds to a given count of significant digits. Failure is distinct from zero,
 * because "0" must parse to a value.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace vm {
namespace {

TEST(NumberTextTest, FloatTextIsTheShortestThatReadsBack) {
    // Negative zero is written without its sign, which still compares equal to 0.0f when read
    // back.
    const std::pair<float, const char*> cases[] = {
        {6.318f, "6.318"},
        {5.85f, "5.85"},
        {7.6f, "7.6"},
        {1.1f, "1.1"},
        {12.5f, "12.5"},
        {7.0f, "7"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-2.5f, "-2.5"},
        {100000.0f, "100000"},
        {0.17549999f, "0.17549999"},
        {1e20f, "1e+20"},
        {1e-7f, "1e-07"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::ToText(value), text);
    EXPECT_EQ(NumberText::ToText(0.1), "0.1");
    EXPECT_EQ(NumberText::ToText(1234567.0), "1234567");
}

TEST(NumberTextTest, EveryWrittenTextReadsBackAsTheSameValue) {
    // The edge values are 1e-45f, the smallest denormal, and 16777217.0f, which a float cannot
    // hold and which is already 16777216 before it is written.
    const float floats[] = {6.318f, 0.17549999f, 1e-7f, 3.4e38f, -123.456f, 1e-45f, 16777217.0f};
    for (float f : floats) EXPECT_EQ(NumberText::ParseFloat(NumberText::ToText(f)), f);
    const double doubles[] = {0.1, 1.0 / 3.0, 1e300, -5e-324, 123456789012.345};
    for (double d : doubles) EXPECT_EQ(NumberText::ParseDouble(NumberText::ToText(d)), d);
}

TEST(NumberTextTest, ParsersRejectTextThatIsNotWhollyANumber) {
    EXPECT_EQ(NumberText::ParseFloat("0"), 0.0f);
    EXPECT_EQ(NumberText::ParseFloat(" 12.5 "), 12.5f);
    EXPECT_EQ(NumberText::ParseFloat("+3"), 3.0f);
    EXPECT_FALSE(NumberText::ParseFloat(""));
    EXPECT_FALSE(NumberText::ParseFloat("12,5"));
    EXPECT_FALSE(NumberText::ParseFloat("12.5x"));
    EXPECT_FALSE(NumberText::ParseFloat("True"));
    // 1e99 is well formed but beyond the float range, so it must fail instead of becoming
    // infinity.
    EXPECT_FALSE(NumberText::ParseFloat("1e99"));
    EXPECT_EQ(NumberText::ParseInt64("-851436309"), -851436309);
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(NumberText::ParseInt64("1.5"));
    // One above the int64 maximum, so overflow is refused and not wrapped or clamped.
    EXPECT_FALSE(NumberText::ParseInt64("9223372036854775808"));
}

TEST(NumberTextTest, GeneralFormRoundsTheExactValueAndSwitchesToExponentBelowTenThousandth) {
    struct Case {
        float value;
        int digits;
        const char* text;
    };
    // Exact ties go to the even digit: 0.25f gives 0.2 and 1234.5f gives 1234. The exponent form
    // also appears once the rounded value needs more whole digits than asked for: 999.999f at 3
    // digits becomes 1000, hence 1E+03, while 100.0f still fits.
    const Case cases[] = {
        {0.5f, 1, "0.5"},       {0.04f, 1, "0.04"},     {0.123f, 1, "0.1"},   {0.25f, 1, "0.2"},
        {0.35f, 1, "0.3"},  // 0.35f is just below 0.35
        {0.0001f, 1, "0.0001"}, {0.00004f, 1, "4E-05"}, {1e-45f, 1, "1E-45"}, {0.96f, 1, "1"},
        {-0.3f, 1, "-0.3"},     {57.0f, 1, "6E+01"},    {1.234f, 3, "1.23"},  {1.5f, 3, "1.5"},
        {100.0f, 3, "100"},     {999.999f, 3, "1E+03"}, {12.0f, 3, "12"},     {1234.5f, 4, "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " G" << c.digits);
        EXPECT_EQ(NumberText::General(c.value, c.digits), c.text);
    }
}

}  // namespace
}  // namespace vm
