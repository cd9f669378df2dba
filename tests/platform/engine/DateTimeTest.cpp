/*
 * Checks that DateTime returns the civil fields it was built from, that adding days or hours
 * carries over month ends, and that Euler angles survive a trip through quaternions.
 */
#include "platform/engine/DateTime.h"
#include "platform/engine/Math.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(DateTime, CivilFieldsRoundTripAcrossLeapDaysAndYearEnds) {
    struct Case {
        int y, mo, d, h, mi, s;
    } cases[] = {{2000, 2, 29, 23, 59, 59}, {1999, 12, 31, 0, 0, 0}, {2026, 12, 23, 14, 5, 9},
                 {1969, 7, 20, 20, 17, 40}};
    for (auto c : cases) {
        const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
}

TEST(DateTime, DayArithmeticCrossesMonthEnds) {
    const DateTime t = DateTime::FromCivil(2026, 2, 28, 18, 30);
    EXPECT_EQ(t.Date(), DateTime::FromCivil(2026, 2, 28));
    EXPECT_EQ(t.Date().AddDays(1), DateTime::FromCivil(2026, 3, 1));
    // 2026 is no leap year: 24 of the 36 hours lead to March 1 18:30, the other 12 to March 2
    // 06:30.
    EXPECT_EQ(t.AddHours(36).ToString(), "2026-03-02 06:30:00");
    EXPECT_DOUBLE_EQ(t.SecondsSince(t.Date()), 18.5 * 3600);
}

TEST(Math, EulerAnglesRoundTripThroughQuaternions) {
    const Vec3 cases[] = {{0, 90, 0}, {30, 45, 10}, {341, 86, 319}, {0, 180, 0}};
    for (const Vec3& e : cases) {
        const Quat q = QuatFromEuler(e);
        const Quat back = QuatFromEuler(EulerFromQuat(q));
        // Compares rotations, not angles, since different Euler triples can name the same one. The
        // absolute value is needed because q and -q are the same rotation.
        EXPECT_GT(std::abs(glm::dot(q, back)), 0.9999f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_NEAR((LookRotation({1, 0, 0}) * kForward).x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace vm
