/*
 * Checks the easing functions and the keyed animation curves by sampling them at chosen points.
 * The ease tests loop over the whole enum for the shared rules, namely the end values and the name
 * round trip, and use a table of known values for the individual shapes. The curve tests cover
 * interpolation, the values held outside the keys, and key order.
 */
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace vm {
namespace {

// Holds only while InOutBounce is the last enumerator and the values run from 0 without gaps; an
// ease added after it would be left out of the loops below.
constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = Ease(i);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-5f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-5f) << EaseName(ease);
        // Progress outside [0, 1] is clamped.
        EXPECT_NEAR(EvaluateEase(ease, -0.5f), 0.0f, 1e-5f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.5f), 1.0f, 1e-5f) << EaseName(ease);
    }
}

TEST(EaseTest, MidpointsFollowTheNamedCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Expected values follow from the formulas: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and InBounce
    // mirrors OutBounce, 1 - 0.765625 = 0.234375. Symmetric in-out curves give 0.5 at the midpoint
    // whatever their shape, so InOutQuad is sampled at 0.25 (2 * 0.25^2 = 0.125) and InOutCubic at
    // 0.75 (1 - 4 * 0.25^3 = 0.9375).
    const std::vector<Case> cases{
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},     {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},     {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.08770f},     {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease);
}

TEST(EaseTest, BackCurvesOvershootAndBounceStaysInside) {
    // The minimum of the bounce starts at 1 and its maximum at 0, so the samples themselves set
    // both.
    float outBackMax = 0.0f, inBackMin = 0.0f, bounceMin = 1.0f, bounceMax = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        const float t = float(i) / 100.0f;
        outBackMax = std::max(outBackMax, EvaluateEase(Ease::OutBack, t));
        inBackMin = std::min(inBackMin, EvaluateEase(Ease::InBack, t));
        bounceMin = std::min(bounceMin, EvaluateEase(Ease::OutBounce, t));
        bounceMax = std::max(bounceMax, EvaluateEase(Ease::OutBounce, t));
    }
    EXPECT_NEAR(outBackMax, 1.1f, 0.01f);  // the familiar 10 % overshoot
    EXPECT_NEAR(inBackMin, -0.1f, 0.01f);
    EXPECT_GE(bounceMin, 0.0f);
    EXPECT_LE(bounceMax, 1.0f + 1e-5f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    // ParseEase returns an optional, and an empty one never equals an Ease, so a name that fails
    // to parse fails here too.
    for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(ParseEase(EaseName(Ease(i))), Ease(i));
    EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
    // Names are matched with their case.
    EXPECT_FALSE(ParseEase("outback").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsTheEndsOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 4.0f);
    // Halfway from 2 to 4 is 3; before the first key and after the last the curve stays at 2 and
    // 4.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 4.0f);

    const AnimationCurve s = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625, against 0.25 on a straight line.
    EXPECT_NEAR(s.Evaluate(0.25f), 0.15625f, 1e-6f);  // flat start: 3s^2 - 2s^3

    // A curve without keys reads as 0, and one with a single key gives that key's value at any
    // time, even before it.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 7.0f}}).Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurveTest, KeysAreSortedAndAMiddleKeyIsHit) {
    // The keys are given in reverse, and the one added next belongs between them, so both the
    // constructor and AddKey have to keep the order by time.
    AnimationCurve c({{1.0f, 0.0f}, {0.0f, 0.0f}});
    c.AddKey({0.5f, 1.0f});  // a hump: up to 1 at the middle, back to 0
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_FLOAT_EQ(c.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
    EXPECT_GT(c.Evaluate(0.25f), 0.0f);
    EXPECT_LT(c.Evaluate(0.25f), 1.0f);
}

}  // namespace
}  // namespace vm
