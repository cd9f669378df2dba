/*
 * Plays sequences of tweens on a real engine, frame by frame, and checks object scales, callbacks
 * and active counts at known times. A test builds its tweens, calls Begin for the frame in which
 * they read their start values, then Run to advance in steps of 0.05 s; the times in the checks
 * count from the end of Begin. Durations are therefore multiples of the step, so that each
 * boundary falls on a frame.
 */
#include "TweenFixture.h"

#include "platform/engine/Log.h"

#include <string>
#include <vector>

namespace vm {
namespace {

// Takes 0.6 s in all: up to 1.1 at 0.2, back to 1.0 at 0.3, up to 1.2 at 0.5 and back to 1.0 at
// 0.6. The other tests rely on these times.
Sequence Pulse(GameObject* icon) {
    Sequence s = Tween::NewSequence();
    s.Append(Tween::Scale(icon, 1.1f, 0.2f).SetEase(Ease::Linear))
        .Append(Tween::Scale(icon, 1.0f, 0.1f).SetEase(Ease::Linear))
        .Append(Tween::Scale(icon, 1.2f, 0.2f).SetEase(Ease::Linear))
        .Append(Tween::Scale(icon, 1.0f, 0.1f).SetEase(Ease::Linear));
    return s;
}

TEST_F(TweenTest, APulseSequencePassesThroughEachStepInTurn) {
    auto* icon = Make();
    bool done = false;
    Pulse(icon).OnComplete([&] { done = true; });
    Begin();
    const std::vector<std::pair<double, float>> expected{{0.1, 1.05f}, {0.2, 1.1f}, {0.25, 1.05f},
                                                         {0.3, 1.0f},  {0.4, 1.1f}, {0.5, 1.2f},
                                                         {0.6, 1.0f}};
    double now = 0.0;
    for (auto [at, scale] : expected) {
        // The table holds absolute times but Run takes a duration, so only the difference is
        // played. At 0.25 the second step is half done, hence 1.05.
        Run(at - now);
        now = at;
        EXPECT_NEAR(icon->localScale().x, scale, 1e-4f) << "at " << at;
    }
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ARepeatedCallCanStartAPulseEachTime) {
    auto* icon = Make();
    int pulses = 0;
    Tween::Repeat(1.5f, 3, [&] {
        ++pulses;
        Pulse(icon);
    });
    Begin();
    // The first pulse starts at 1.5 s and reaches its peak of 1.2 half a second later.
    Run(1.5 + 0.5);
    EXPECT_NEAR(icon->localScale().x, 1.2f, 1e-4f);
    // Reaches 6.0 s: the remaining calls come at 3.0 and 4.5, and the last pulse ends at 5.1, so
    // nothing may be left active.
    Run(4.0);
    EXPECT_EQ(pulses, 3);
    EXPECT_NEAR(icon->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, GrowThenShrinkReadsTheRelativeStartWhenItsTurnComes) {
    auto* bomb = Make();
    Sequence s = Tween::NewSequence();
    // The first step is relative, so it ends at 1 + 0.55 = 1.55; the second is absolute and
    // shrinks from there to 0.3.
    s.Append(Tween::Scale(bomb, 0.55f, 0.3f).SetRelative()).Append(Tween::Scale(bomb, 0.3f, 0.25f));
    Begin();
    Run(0.3);
    EXPECT_NEAR(bomb->localScale().x, 1.55f, 1e-4f);
    Run(0.25);
    EXPECT_NEAR(bomb->localScale().x, 0.3f, 1e-4f);
}

TEST_F(TweenTest, JoinIntervalsAndCallbacksLandAtTheirTimes) {
    auto* text = Make();
    std::vector<std::string> trace;
    Sequence s = Tween::NewSequence();
    // Join starts the count together with the scale, so the pair lasts 0.4 s, the longer of the
    // two. The interval then ends at 0.5 s, where the callback and the sequence's own completion
    // land in the same frame, in that order.
    s.Append(Tween::Scale(text, 1.1f, 0.2f).OnComplete([&] { trace.push_back("scaled"); }))
        .Join(Tween::Value(0.0f, 5.0f, 0.4f, {}).OnComplete([&] { trace.push_back("counted"); }))
        .AppendInterval(0.1f)
        .AppendCallback([&] { trace.push_back("callback"); })
        .OnComplete([&] { trace.push_back("done"); });
    Begin();
    Run(0.2);
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled"}));
    Run(0.2);
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled", "counted"}));
    Run(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled", "counted", "callback", "done"}));
}

TEST_F(TweenTest, KillingASequenceStopsItsMembersAndCompletingItFinishesThemInOrder) {
    auto* a = Make();
    int completed = 0;
    Sequence killed = Pulse(a);
    killed.OnComplete([&] { ++completed; });
    Begin();
    Run(0.1);
    // A plain Kill leaves the object at its current scale, partway through the first step, and
    // does not call OnComplete.
    killed.handle().Kill();
    const Vec3 stoppedAt = a->localScale();
    Run(1.0);
    EXPECT_EQ(a->localScale(), stoppedAt);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    Sequence finished = Pulse(a);
    finished.OnComplete([&] { ++completed; });
    // Kill(true) jumps to the end instead, even before the sequence has had a frame: the last
    // member's 1.0 wins and OnComplete runs once.
    finished.handle().Kill(true);
    EXPECT_NEAR(a->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ANewPulseSupersedesARunningPulseSequenceAsAWhole) {
    auto* icon = Make();
    bool firstDone = false;
    Pulse(icon).OnComplete([&] { firstDone = true; });
    Begin();
    Run(0.25);
    // Starts while the first pulse is in its second step, so the first still has members waiting
    // that must not run later.
    TweenHandle second = Pulse(icon);
    Begin();
    Run(0.6);
    // The first pulse would have ended within this run, so an unset flag shows that it was stopped
    // and not merely delayed.
    EXPECT_FALSE(firstDone);
    EXPECT_FALSE(second.IsActive());
    EXPECT_NEAR(icon->localScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, MembersMustBeFreshAndSequencesCannotGrowOnceBegun) {
    auto* o = Make();
    TweenHandle running = Tween::Scale(o, 2.0f, 1.0f);
    Begin();
    Sequence s = Tween::NewSequence();
    s.Append(running);  // already running on its own: refused
    Begin();
    s.Append(Tween::Move(o, {1, 0, 0}, 0.1f));  // the sequence has begun: refused
    (void)Log::TakeCapturedProblems();
    // Its 1 s duration outlasts the few frames played, so it is still active unless the refused
    // Append disturbed it.
    EXPECT_TRUE(running.IsActive());
    EXPECT_FALSE(s.handle().IsActive());  // empty, so it completed at once
}

}  // namespace
}  // namespace vm
