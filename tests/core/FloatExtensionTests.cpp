/*
 * Pins the exact text and rounding of the number helpers that FloatExtension offers, mostly
 * through tables of an input and its expected result. The short forms cut digits off, NiceNumber
 * rounds, and MakeItCute and CircleNumber return simplified numbers instead of text. The tests
 * share no state and can run in any order. A change to a rounding rule shows up as a failing row,
 * with the input value traced in most of the loops.
 */
#include "core/FloatExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vm {
namespace {

// The three forms part ways below 1000. Under 1, Format and FormatForHP agree and the main panel
// drops the fraction: 0.5 gives "0.5", "0.5" and "0". From 1 upwards FormatForHP drops it too, so
// 7.25 gives "7.25", "7" and "7". From 1000 on all three give the same text. Negative values
// follow their magnitude and keep the sign, even in "-0".
struct FormatCase {
    float value;
    const char* general;    // Format
    const char* hp;         // FormatForHP
    const char* mainPanel;  // FormatForMainPanel
};

// Every row is checked against all three forms, so the rows show where they part ways.
const FormatCase kFormatCases[] = {
    {0.0f, "0", "0", "0"},
    {-0.0f, "0", "0", "0"},
    {0.5f, "0.5", "0.5", "0"},
    {0.04f, "0.04", "0.04", "0"},
    {0.123f, "0.1", "0.1", "0"},
    {0.17549999f, "0.2", "0.2", "0"},
    {0.96f, "1", "1", "0"},
    {0.00004f, "4E-05", "4E-05", "0"},
    {0.0001f, "0.0001", "0.0001", "0"},
    {1.0f, "1", "1", "1"},
    {1.1f, "1.1", "1", "1"},
    {7.25f, "7.25", "7", "7"},
    {12.75f, "12.7", "12", "12"},
    {57.9f, "57.9", "57", "57"},
    {99.99f, "99.9", "99", "99"},
    {100.0f, "100", "100", "100"},
    {100.5f, "100", "100", "100"},
    {101.0f, "101", "101", "101"},
    {999.0f, "999", "999", "999"},
    {999.99994f, "999", "999", "999"},  // float log10 gives 3 here
    {1000.0f, "1K", "1K", "1K"},
    {1234.0f, "1.23K", "1.23K", "1.23K"},
    {1999.9998f, "1.99K", "1.99K", "1.99K"},
    {10050.0f, "10.0K", "10.0K", "10.0K"},
    {12345.0f, "12.3K", "12.3K", "12.3K"},
    {123456.0f, "123K", "123K", "123K"},
    {999999.94f, "999K", "999K", "999K"},
    {1000000.0f, "1M", "1M", "1M"},
    {1500000.0f, "1.5M", "1.5M", "1.5M"},
    {2000000000.0f, "2B", "2B", "2B"},
    {9.9999998e10f, "99.9B", "99.9B", "99.9B"},  // the float quotient rounds to 100
    {1e12f, "999B", "999B", "999B"},             // the float is 999999995904
    {1.0000001e12f, "1.00T", "1.00T", "1.00T"},
    {1.5e15f, "1.5aa", "1.5aa", "1.5aa"},
    {std::numeric_limits<float>::max(), "340hh", "340hh", "340hh"},
    {-5.0f, "-5", "-5", "-5"},
    {-0.5f, "-0.5", "-0.5", "-0"},
    {-57.9f, "-57.9", "-57", "-57"},
    {-1234.0f, "-1.23K", "-1.23K", "-1.23K"},
};

TEST(FloatExtensionTest, ShortFormsMatchTheTableOfExamples) {
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(FloatExtension::Format(c.value), c.general);
        EXPECT_EQ(FloatExtension::FormatForHP(c.value), c.hp);
        EXPECT_EQ(FloatExtension::FormatForMainPanel(c.value), c.mainPanel);
    }
}

TEST(FloatExtensionTest, ShortFormsNeverRoundUpJustBelowAPowerOfTen) {
    // Values just below each power of ten keep their leading nines, whatever float log10 says.
    for (int e = 1; e <= 12; ++e) {
        // The nearest float below the power of ten. For e = 3 it is about 999.99994, which has to
        // read "999"; rounding up would give "1K".
        const float below = std::nextafter(std::pow(10.0f, float(e)), 0.0f);
        const std::string text = FloatExtension::Format(below);
        SCOPED_TRACE(text);
        // The first character is enough to tell: a value that was rounded up would begin with 1.
        EXPECT_EQ(text.front(), '9');
    }
}

// The suffix is chosen by the size of the number, and an infinity or NaN has no size that could
// give a valid index, so these values need a path of their own.
TEST(FloatExtensionTest, NonFiniteValuesAreNamedInsteadOfIndexingPastTheSuffixes) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FloatExtension::Format(inf), "Infinity");
    EXPECT_EQ(FloatExtension::Format(-inf), "-Infinity");
    EXPECT_EQ(FloatExtension::FormatForMainPanel(std::nanf("")), "NaN");
    EXPECT_EQ(FloatExtension::NiceNumber(inf), "Infinity");
}

// The index is the power of one thousand: Digits[4] stands for 10 to the 12th, hence "T", and
// Digits[12] for 10 to the 36th, which is why the largest float, about 3.4 times 10 to the 38th,
// prints as "340hh". Reordering the table would change the meaning of every number shown.
TEST(FloatExtensionTest, DigitsHoldTheSuffixOfEachPowerOfOneThousand) {
    EXPECT_EQ(FloatExtension::Digits.size(), 22u);
    EXPECT_EQ(FloatExtension::Digits[0], "");
    EXPECT_EQ(FloatExtension::Digits[4], "T");
    EXPECT_EQ(FloatExtension::Digits[5], "aa");
    EXPECT_EQ(FloatExtension::Digits[12], "hh");
    EXPECT_EQ(FloatExtension::Digits[21], "qq");
}

TEST(FloatExtensionTest, TotalSecondsCountsWholeSecondsSince2000TruncatedTowardZero) {
    struct Case {
        DateTime when;
        int64_t seconds;
    };
    // The rows before 2000 show the direction of the cut: half a second before the epoch is -0.5
    // and gives 0, and one and a half seconds before gives -1, where rounding down would give -1
    // and -2.
    const Case cases[] = {
        {DateTime::FromCivil(2000, 1, 1), 0},
        {DateTime::FromCivil(2000, 1, 2, 0, 0, 1), 86401},
        {DateTime::FromCivil(2000, 1, 1, 0, 0, 1, 999), 1},
        {DateTime::FromCivil(2000, 3, 1), 60 * 86400},  // 2000 is a leap year
        {DateTime::FromCivil(2026, 12, 23, 14, 5, 9), 851349909},
        {DateTime::FromCivil(1999, 12, 31, 23, 59, 59, 500), 0},
        {DateTime::FromCivil(1999, 12, 31, 23, 59, 58, 500), -1},
        {DateTime::FromCivil(1999, 12, 31), -86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when.ToString());
        EXPECT_EQ(FloatExtension::TotalSeconds(c.when), c.seconds);
    }
}

// Unlike Format, this form rounds: 1235 becomes "1.24K" and 999.5 becomes "1000". Ties go to the
// even digit, so 2.5 gives "2" and 3.5 gives "4". The suffix is chosen before the rounding: 999999
// is 999.999 thousands, which at three significant digits turns into "1E+03K" and not "1M".
TEST(FloatExtensionTest, NiceNumberMatchesTheTableOfExamples) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},          {0.5f, "0.5"},         {0.04f, "0.04"},    {-0.3f, "-0.3"},
        {-5.0f, "-5"},        {-57.0f, "-6E+01"},    {1.0f, "1"},        {2.5f, "2"},
        {3.5f, "4"},          {57.4f, "57"},         {999.4f, "999"},    {999.5f, "1000"},
        {1000.0f, "1K"},      {1234.0f, "1.23K"},    {1235.0f, "1.24K"}, {12345.0f, "12.3K"},
        {1500000.0f, "1.5M"}, {999999.0f, "1E+03K"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        EXPECT_EQ(FloatExtension::NiceNumber(value), text);
    }
}

// The fraction goes along with the last digit, so 123.7 gives 120, and anything below ten gives 0.
// Cutting toward zero makes -57 into -50, not -60.
TEST(FloatExtensionTest, MakeItCuteDropsTheLastDigitTowardZero) {
    const std::pair<float, float> cases[] = {
        {57.0f, 50.0f}, {-57.0f, -50.0f}, {5.0f, 0.0f},         {123.7f, 120.0f},
        {10.0f, 10.0f}, {0.0f, 0.0f},     {99999.0f, 99990.0f},
    };
    for (const auto& [value, cute] : cases) EXPECT_EQ(FloatExtension::MakeItCute(value), cute);
}

// The step is a fraction of the number's leading power of ten: a tenth when the first digit is 1
// or 2, a half when it is 3, and the whole from 7 up. So 1234 is 12.34 steps of 100 and gives
// 1200, 3456 is 6.9 steps of 500 and gives 3500, and 7890 is 7.89 steps of 1000 and gives 8000.
TEST(FloatExtensionTest, CircleNumberRoundsToAStepSetByTheLeadingDigitWithTiesToEven) {
    const std::pair<float, float> cases[] = {
        {1234.0f, 1200.0f}, {3456.0f, 3500.0f}, {7890.0f, 8000.0f},
        {1250.0f, 1200.0f},  // 12.5 steps: tie to even
        {1350.0f, 1400.0f},  // 13.5 steps: tie to even
        {3250.0f, 3000.0f},  // 6.5 half-thousands
        {8500.0f, 8000.0f},  // 8.5 thousands
        {5.0f, 5.0f},       {1.23f, 1.2f},      {27.0f, 27.0f},
        {999.0f, 1000.0f},  {1.0f, 1.0f},
    };
    for (const auto& [value, circled] : cases) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        // Compared with a small tolerance, because results such as 1.2 have no exact float.
        EXPECT_FLOAT_EQ(FloatExtension::CircleNumber(value), circled);
    }
    EXPECT_EQ(FloatExtension::CircleNumber(0.5f), 0.5f);
}

}  // namespace
}  // namespace vm
