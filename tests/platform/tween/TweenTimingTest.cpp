/*
 * Checks the values a tween writes and the moment it writes them: easing, loops, delays, relative
 * starts, time scale, repeated calls and the different kinds of target value. Begin starts the
 * pending tweens at time zero, so the durations given to Run add up to the tween's own age. Many
 * tests stop just short of an end and then step onto it, which catches a callback that comes
 * early, late or twice. Values in mid-flight are compared with a tolerance, while several end
 * values must match exactly.
 */
#include "TweenFixture.h"

#include "platform/engine/Time.h"

#include <vector>

namespace vm {
namespace {

TEST_F(TweenTest, AMoveReachesItsTargetAfterItsDurationAndCompletesOnce) {
    auto* o = Make();
    int completed = 0;
    Tween::Move(o, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Begin();
    EXPECT_FLOAT_EQ(o->position().x, 0.0f);
    Run(0.5);
    EXPECT_NEAR(o->position().x, 5.0f, 1e-4f);
    Run(0.45);
    EXPECT_EQ(completed, 0);
    Run(0.05);
    // An exact comparison: the end value itself is written, not an eased result close to it.
    EXPECT_EQ(o->position(), Vec3(10, 0, 0));
    EXPECT_EQ(completed, 1);
    Run(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    auto* o = Make();
    Tween::Move(o, {1, 0, 0}, 1.0f);
    Begin();
    Run(0.5);
    // Half of the time gives 1 - (1 - 0.5)^2 = 0.75 of the way.
    EXPECT_NEAR(o->position().x, 0.75f, 1e-4f);
}

TEST_F(TweenTest, YoyoLoopsWithAnEvenCountEndWhereTheyBegan) {
    struct Case {
        int loops;
        float end;
    };
    // Counts include the forward pass: 2 goes there and back, 3 ends out there.
    for (const Case c :
         std::vector<Case>{{2, 1.0f}, {4, 1.0f}, {10, 1.0f}, {3, 0.85f}, {1, 0.85f}}) {
        auto* btn = Make();
        int completed = 0;
        Tween::Scale(btn, 0.85f, 0.1f).SetLoops(c.loops, LoopType::Yoyo).OnComplete([&] {
            ++completed;
        });
        Begin();
        Run(0.1);
        // With a single loop the tween has already ended here, and the end check below covers it.
        if (c.loops > 1) {
            EXPECT_NEAR(btn->localScale().x, 0.85f, 1e-4f) << c.loops;
        }
        // Runs the remaining passes. With 3 loops that is 0.2 s, back to 1 and out again to 0.85.
        // With 1 loop no time is left to run.
        Run(0.1 * (c.loops - 1));
        EXPECT_NEAR(btn->localScale().x, c.end, 1e-5f) << c.loops;
        EXPECT_EQ(btn->localScale().y, btn->localScale().x);
        EXPECT_EQ(completed, 1) << c.loops;
    }
}

TEST_F(TweenTest, RestartLoopsRunFromStartToEndEachTime) {
    std::vector<float> seen;
    float value = -1.0f;
    int completed = 0;
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnComplete([&] { ++completed; });
    Begin();
    // The value was -1 before, so this shows that the start is delivered as soon as the tween
    // begins.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Run(1.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // 2.9 s in all, which is 0.9 into the third loop. The final 0.1 s must end on 1 and not wrap
    // round to 0.
    Run(1.4);
    EXPECT_NEAR(value, 0.9f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Run(0.1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, InfiniteYoyoKeepsGoingAndNeverCompletes) {
    auto* o = Make();
    bool completed = false;
    TweenHandle h = Tween::LocalMoveAxis(o, Axis::Y, 1.0f, 1.0f)
                        .SetRelative()
                        .SetEase(Ease::Linear)
                        .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                        .OnComplete([&] { completed = true; });
    Begin();
    Run(10.5);  // ten passes and a half: on the way up again
    EXPECT_NEAR(o->localPosition().y, 0.5f, 1e-3f);
    // Eleven full passes end at the top. The relative offset does not build up from pass to pass,
    // so the height is still 1.
    Run(0.5);
    EXPECT_NEAR(o->localPosition().y, 1.0f, 1e-3f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ARelativeTweenTakesItsStartWhenItBeginsAfterItsDelay) {
    auto* o = Make();
    Tween::MoveAxis(o, Axis::X, 2.0f, 0.5f).SetRelative().SetDelay(1.0f);
    Begin();
    Run(0.5);
    o->SetPosition({5, 3, 0});  // moved while the tween waits
    // The delay ends 0.5 s into this run and the move takes the other 0.5 s. It starts from x = 5
    // and ends at 7; a start taken at creation would give 2.
    Run(1.0);
    EXPECT_NEAR(o->position().x, 7.0f, 1e-4f);
    EXPECT_FLOAT_EQ(o->position().y, 3.0f);  // the other axes are left alone
}

TEST_F(TweenTest, RelativeScaleAddsToTheScaleItFinds) {
    auto* o = Make();
    o->SetLocalScale(Vec3(2.0f));
    Tween::Scale(o, 0.8f, 0.2f).SetRelative().SetEase(Ease::InCirc);
    Begin();
    Run(0.2);
    // Relative means adding here as well: 2 + 0.8 = 2.8, not 2 * 0.8 = 1.6.
    EXPECT_NEAR(o->localScale().x, 2.8f, 1e-5f);
}

TEST_F(TweenTest, AZeroDurationTweenAppliesInTheFrameItIsStartedAndCompletes) {
    auto* o = Make();
    o->SetPosition({0, 100, 0});
    bool completed = false;
    TweenHandle h = Tween::MoveAxis(o, Axis::Y, -700.0f, 0.0f).SetRelative().OnComplete([&] {
        completed = true;
    });
    engine.Frame(0.0);  // even a frame of no time
    // The start is read in the same frame: 100 - 700 = -600.
    EXPECT_FLOAT_EQ(o->position().y, -600.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillWithCompleteAppliesAnUnbegunRelativeTweenAtOnce) {
    auto* o = Make();
    o->SetPosition({1, 0, 0});
    int completed = 0;
    TweenHandle h =
        Tween::Move(o, {0, -700, 0}, 0.3f).SetRelative().OnComplete([&] { ++completed; });
    // The tween has not begun, so the kill itself has to read the start position before it can add
    // the offset to it.
    h.Kill(true);
    EXPECT_EQ(o->position(), Vec3(1, -700, 0));
    EXPECT_EQ(completed, 1);
    // The handle is spent by now, so a second completing kill must not call OnComplete again.
    h.Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AtTimeScaleZeroGameTweensFreezeAndRealTimeOnesRun) {
    auto* knob = Make();
    bool gameCall = false, realCall = false;
    Tween::DelayedCall(1.0f, [&] { gameCall = true; });
    Tween::DelayedCall(1.0f, [&] { realCall = true; }).SetTimeBase(TimeBase::Real);
    Tween::LocalMoveAxis(knob, Axis::X, 45.0f, 0.1f);
    Time::SetTimeScale(0.0f);
    Begin();
    // The game snaps the knob because the tween cannot advance; the frozen tween must not
    // write its old value over it.
    knob->SetLocalPosition({45, -5, 0});
    Run(2.0);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);
    EXPECT_EQ(knob->localPosition(), Vec3(45, -5, 0));
    Time::SetTimeScale(1.0f);
    // None of the 2 s at scale zero counted for the game call, so it still needs its whole second.
    Run(1.0);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, ARepeatedCallFirstFiresOnePeriodAfterStartAndStopsAtItsCount) {
    int calls = 0;
    bool completed = false;
    Tween::Repeat(1.5f, 40, [&] { ++calls; }).OnComplete([&] { completed = true; });
    Begin();
    Run(1.45);
    EXPECT_EQ(calls, 0);
    Run(0.05);
    EXPECT_EQ(calls, 1);
    Run(1.5);
    EXPECT_EQ(calls, 2);
    // 1.5 + 1.5 + 57 = 60 s, which is 40 periods of 1.5 s. The last call also completes the tween.
    Run(57.0);
    EXPECT_EQ(calls, 40);
    EXPECT_TRUE(completed);
    Run(3.0);
    EXPECT_EQ(calls, 40);
}

TEST_F(TweenTest, ACallRepeatedForEverFiresEveryPeriod) {
    int calls = 0;
    TweenHandle h = Tween::Repeat(4.0f, kInfiniteLoops, [&] { ++calls; });
    Begin();
    Run(3.95);
    EXPECT_EQ(calls, 0);
    // 3.95 + 40.05 = 44 s, or 11 periods of 4 s.
    Run(40.05);
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    Run(8.0);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, ADelayedCallStartedInACallbackCountsFromThatCallback) {
    std::vector<double> firedAt;
    Tween::DelayedCall(0.5f, [&] {
        firedAt.push_back(Time::GameTime());
        // Started inside a tween pass at 0.5 s. Its wait must count from that moment, so it falls
        // due at 1.0 s, just within the run below.
        Tween::DelayedCall(0.5f, [&] { firedAt.push_back(Time::GameTime()); });
    });
    Begin();
    Run(1.0);
    // Stops the test here if a call is missing, since the next line reads both entries.
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[1] - firedAt[0], 0.5, 1e-6);
}

TEST_F(TweenTest, ATweenStartedFromOnCompleteBeginsInTheSamePass) {
    auto* o = Make();
    // The new tween has no duration, so it must both begin and finish in the pass that completes
    // the move. A begin put off to the next frame would leave the scale at 1.
    Tween::Move(o, {1, 0, 0}, 0.1f).OnComplete([o] { Tween::Scale(o, 3.0f, 0.0f); });
    Begin();
    Run(0.1);
    EXPECT_EQ(o->localScale(), Vec3(3.0f));
}

TEST_F(TweenTest, RotateByAddsAboutTheLocalAxesAndEndsExactlyThere) {
    auto* leaf = Make();
    leaf->SetLocalEulerAngles({0, 30, 0});
    // This ease overshoots its end on the way, so the check shows that it still settles on 30 + 90
    // = 120 degrees.
    Tween::RotateBy(leaf, {0, 90, 0}, 1.0f).SetEase(Ease::OutBack);
    auto* arrow = Make();
    Tween::RotateBy(arrow, {0, 0, 180}, 0.15f);  // beyond the short way
    Begin();
    Run(1.0);
    EXPECT_NEAR(leaf->localEulerAngles().y, 120.0f, 1e-3f);
    EXPECT_NEAR(arrow->localEulerAngles().z, 180.0f, 1e-3f);
}

TEST_F(TweenTest, RotateGoesToAbsoluteEulerAngles) {
    auto* hammer = Make();
    Tween::LocalRotate(hammer, Vec3(-90, 90, 180), 0.5f);
    Begin();
    Run(0.5);
    // At 90 degrees about X, different Euler angles can describe the same rotation, so the
    // quaternions are compared. The absolute value is needed because q and -q are the same
    // rotation.
    const Quat expected = QuatFromEuler({-90, 90, 180});
    EXPECT_NEAR(std::abs(glm::dot(hammer->localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, LookAtTurnsTowardsThePointThenCompletes) {
    auto* hero = Make();
    bool done = false;
    Tween::LookAt(hero, {5, 0, 0}, 0.1f).OnComplete([&] { done = true; });
    Begin();
    Run(0.1);
    EXPECT_TRUE(done);
    EXPECT_NEAR(hero->forward().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, AJumpRisesToItsHeightMidwayAndLandsOnItsEnd) {
    auto* coin = Make();
    Tween::Jump(coin, {4, 0, 0}, 2.0f, 1, 0.4f).SetEase(Ease::Linear);
    Begin();
    // Half of the 0.4 s: a linear x of 4 * 0.5 = 2, and the full height of 2 on y.
    Run(0.2);
    EXPECT_NEAR(coin->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(coin->position().y, 2.0f, 1e-4f);
    Run(0.2);
    EXPECT_EQ(coin->position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, ACustomCurveEasesAValue) {
    float value = 0.0f;
    AnimationCurve hump({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.25f}});
    Tween::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(hump);
    Begin();
    Run(0.5);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    Run(0.5);
    // The curve ends at 0.25, so the tween ends at 0.25 * 10 = 2.5. The end value of 10 is not
    // forced on a curve that does not finish at 1.
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, GenericToDrivesAVec2PropertyThroughGetterAndSetter) {
    Vec2 anchored{0, 160};
    auto* marker = Make();
    // The value lives outside the marker, which serves as the target alone. The getter supplies
    // the start of 160, to which the second pass returns.
    Tween::To<Vec2>(
        marker, [&] { return anchored; }, [&](Vec2 v) { anchored = v; }, {0, 200}, 0.5f)
        .SetLoops(2, LoopType::Yoyo);
    Begin();
    Run(0.5);
    EXPECT_NEAR(anchored.y, 200.0f, 1e-4f);
    Run(0.5);
    EXPECT_NEAR(anchored.y, 160.0f, 1e-4f);
}

}  // namespace
}  // namespace vm
