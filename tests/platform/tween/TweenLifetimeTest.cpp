/*
 * Checks what ends a tween early and what must survive that end: kills, finished handles,
 * destroyed targets or owners, and newer tweens on the same property. Each test starts tweens
 * through the static Tween calls and keeps the returned handles. Begin runs the first tween pass
 * without using up any duration, and Run then moves time on. The results are read from the
 * handles, the objects and counters raised in callbacks. A new tween takes effect in the next
 * tween pass, so what a test checks before Begin differs from what it checks after it.
 */
#include "TweenFixture.h"

#include <functional>
#include <vector>

namespace vm {
namespace {

TEST_F(TweenTest, ControlOnEmptyFinishedOrKilledHandlesIsANoOp) {
    auto* o = Make();
    TweenHandle empty;
    // With no duration this tween ends in the pass that Begin runs, so the loop below meets a
    // handle that ended by itself.
    TweenHandle finished = Tween::Move(o, {1, 0, 0}, 0.0f);
    TweenHandle killed = Tween::Scale(o, 2.0f, 1.0f);
    killed.Kill();
    Begin();
    for (const TweenHandle& h : {empty, finished, killed}) {
        // The second round calls every control again on a handle that has already been through
        // Kill, Pause and Play.
        for (int i = 0; i < 2; ++i) {
            h.Kill();
            // Asking for completion must not revive a tween that is already killed. If it did, the
            // scale checked below would be 2 instead of 1.
            h.Kill(true);
            h.Pause();
            h.Play();
        }
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(h.IsPlaying());
    }
    EXPECT_EQ(o->localScale(), Vec3(1.0f));  // the killed one never wrote
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, AnOldHandleNeverAnswersForTheTweenThatReusedItsSlot) {
    auto* o = Make();
    TweenHandle old = Tween::DelayedCall(1.0f, [] {});
    // The kill comes before the next start so that the slot is free to be taken again.
    old.Kill();
    bool fired = false;
    TweenHandle fresh = Tween::DelayedCall(0.5f, [&] { fired = true; });  // same slot
    // These calls go through the stale handle. If it matched on the slot alone, they would stop
    // the fresh call and it would not fire at 0.5 s.
    old.Kill();
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old == fresh);
    Begin();
    Run(0.5);
    EXPECT_TRUE(fired);
    (void)o;
}

TEST_F(TweenTest, OnCompleteFiresNeitherOnKillNorWhilePaused) {
    auto* o = Make();
    int completed = 0;
    TweenHandle killed = Tween::Move(o, {1, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
    TweenHandle paused =
        Tween::DelayedCall(0.5f, [&] { ++completed; }).OnComplete([&] { ++completed; });
    Begin();
    Run(0.25);
    killed.Kill();
    paused.Pause();
    // Taken halfway, after the kill. The later comparison shows that a plain Kill leaves the
    // object where it stood, neither back at the start nor moved on to the end.
    const Vec3 stoppedAt = o->position();
    Run(2.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(o->position(), stoppedAt);
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FALSE(paused.IsPlaying());
    paused.Play();  // resumes where it stood: 0.25 s left
    // 0.25 + 0.2 = 0.45 s of the 0.5 s have passed, so nothing may fire yet. The next 0.05 s reach
    // the end.
    Run(0.2);
    EXPECT_EQ(completed, 0);
    Run(0.05);
    EXPECT_EQ(completed, 2);  // the call, then OnComplete
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsKilledWithoutTouchingIt) {
    auto* o = Make();
    auto& fader = o->AddComponent<Faded>();
    int completed = 0;
    TweenHandle fade = Fade(fader, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    TweenHandle move = Tween::Move(o, {5, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    TweenHandle paused = Tween::Scale(o, 2.0f, 1.0f);
    paused.Pause();
    Begin();
    Run(0.5);
    // Destroy is deferred, so the count is read first and compared again after the call and after
    // the frame that carries the destroy out.
    const int writes = fader.writes;
    Destroy(o);
    EXPECT_EQ(fader.writes, writes);
    // The tween pass of this frame comes before the flush, so the fade writes exactly once more.
    Run(0.05);  // the destroy is flushed at the end of this frame
    EXPECT_EQ(fader.writes, writes + 1);
    // The object is gone from here on, so the checks below read handles and the counter but not o
    // or fader. The time run also passes the 1 s at which the tweens would have completed.
    Run(1.0);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(paused.IsActive());  // paused tweens do not leak either
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveTargets) {
    auto* corpse = Make();
    Tween::MoveAxis(corpse, Axis::Y, -2.0f, 1.0f).SetRelative();
    // Switched off before Begin, so the tween also takes its relative start from an inactive
    // object.
    corpse->SetActive(false);
    Begin();
    Run(1.0);
    EXPECT_FLOAT_EQ(corpse->position().y, -2.0f);
}

TEST_F(TweenTest, ADelayedCallWithAnOwnerDiesWithItAndOneWithoutRunsAnyway) {
    auto* room = Make("room");
    auto& part = room->AddComponent<Faded>();
    int owned = 0, ownedByComponent = 0, free = 0;
    Tween::DelayedCall(1.5f, [&] { ++owned; }).SetOwner(room);
    // An owner can be a component as well as a whole object. Both owners go when the room is
    // destroyed at 0.5 s, 1 s before the calls are due.
    Tween::DelayedCall(1.5f, [&] { ++ownedByComponent; }).SetOwner(&part);
    Tween::DelayedCall(1.5f, [&] { ++free; });
    Begin();
    Run(0.5);
    Destroy(room);
    Run(2.0);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(ownedByComponent, 0);
    EXPECT_EQ(free, 1);
}

TEST_F(TweenTest, KillTweensOfStopsEverythingOfOneTargetOnly) {
    auto* coin = Make();
    auto* other = Make();
    bool coinDone = false;
    Tween::Jump(coin, {1, 0, 0}, 2.0f, 1, 0.4f).OnComplete([&] { coinDone = true; });
    Tween::Scale(coin, 2.0f, 0.4f);
    Tween::DelayedCall(0.2f, [] {}).SetOwner(coin);
    TweenHandle others = Tween::Scale(other, 2.0f, 0.4f);
    // The three are the jump, the scale and the delayed call that merely has the coin as its
    // owner. They count although no pass has begun them yet, and the second call finds nothing
    // left.
    EXPECT_EQ(Tween::KillTweensOf(coin), 3);
    EXPECT_EQ(Tween::KillTweensOf(coin), 0);
    Begin();
    Run(0.5);
    EXPECT_FALSE(coinDone);
    EXPECT_EQ(coin->localScale(), Vec3(1.0f));
    EXPECT_EQ(other->localScale(), Vec3(2.0f));
    EXPECT_FALSE(others.IsActive());

    Tween::Scale(coin, 3.0f, 1.0f).OnComplete([&] { coinDone = true; });
    // Completing on kill works at once: the end scale of 3 is written and OnComplete has run by
    // the time this returns, with no Begin in between.
    EXPECT_EQ(Tween::KillTweensOf(coin, true), 1);
    EXPECT_EQ(coin->localScale(), Vec3(3.0f));
    EXPECT_TRUE(coinDone);
}

// ---- the supersede rule

TEST_F(TweenTest, ANewTweenOnAPropertyKillsTheOlderOneEvenWhenPaused) {
    auto* icon = Make();
    int oldCompleted = 0;
    TweenHandle pulse = Tween::Scale(icon, 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++oldCompleted;
    });
    Begin();
    Run(0.05);
    pulse.Pause();  // "pause the previous pulse"
    // The next pulse takes its start from the scale it finds, so the half-grown value has to be
    // reset first. Otherwise the pulse would return to that value and not to 1.
    icon->SetLocalScale(Vec3(1.0f));
    TweenHandle next = Tween::Scale(icon, 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo);
    // Superseding happens in the pass that begins the newer tween, not when it is created.
    EXPECT_TRUE(pulse.IsActive());  // until the next tween pass
    Begin();
    EXPECT_FALSE(pulse.IsActive());
    pulse.Play();  // too late: it is gone and never writes again
    // The first pass of 0.1 s grows to 1.2 and the second comes back to 1. A surviving old pulse
    // would write to the same scale.
    Run(0.1);
    EXPECT_NEAR(icon->localScale().x, 1.2f, 1e-5f);
    Run(0.1);
    EXPECT_NEAR(icon->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(oldCompleted, 0);
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, AFadeInCancelsAnEarlierFadeOutThenHideEvenInItsLastFrame) {
    auto* hint = Make();
    auto& image = hint->AddComponent<Faded>();
    bool hidden = false;
    Fade(image, 0.0f, 0.2f).OnComplete([&] { hidden = true; });
    Begin();
    Run(0.15);
    // The fade-out has run 0.15 of its 0.2 s. The next 0.05 s would both finish it and begin the
    // fade-in, so the older tween must be killed before it gets to complete and set hidden.
    Fade(image, 1.0f, 0.3f);  // the fade-out would end in this very frame
    Run(0.05);
    EXPECT_FALSE(hidden);
    Run(0.3);
    EXPECT_FLOAT_EQ(image.alpha, 1.0f);
    EXPECT_FALSE(hidden);
}

TEST_F(TweenTest, OnlyOverlappingPropertiesOfTheSameTargetSupersede) {
    auto* a = Make();
    auto* b = Make();
    auto& fader = a->AddComponent<Faded>();
    // One pair of tweens with the expected fate of the first. The two are stored as functions so
    // that they are started inside the loop, one pair at a time.
    struct Case {
        const char* what;
        std::function<TweenHandle()> older;
        std::function<TweenHandle()> newer;
        bool olderSurvives;
    };
    const std::vector<Case> cases{
        {"move then scale",
         [&] {
             return Tween::Move(a, {1, 0, 0}, 1);
         },
         [&] { return Tween::Scale(a, 2.0f, 1); }, true},
        {"local X then local Y", [&] { return Tween::LocalMoveAxis(a, Axis::X, 1, 1); },
         [&] { return Tween::LocalMoveAxis(a, Axis::Y, 1, 1); }, true},
        {"world Y then a move", [&] { return Tween::MoveAxis(a, Axis::Y, 1, 1); },
         [&] {
             // A whole move includes the Y axis, so it overlaps the older single-axis tween.
             return Tween::Move(a, {0, 0, 1}, 1);
         },
         false},
        {"local move then world move",
         [&] {
             // Local and world position count as the same property here, since both move the
             // object.
             return Tween::LocalMove(a, {1, 0, 0}, 1);
         },
         [&] {
             return Tween::Move(a, {0, 0, 1}, 1);
         },
         false},
        {"rotate then look at",
         [&] {
             // Turning by an angle and looking at a point both drive the rotation.
             return Tween::RotateBy(a, {0, 90, 0}, 1);
         },
         [&] {
             return Tween::LookAt(a, {5, 0, 0}, 1);
         },
         false},
        {"same kind, other object", [&] { return Tween::Scale(a, 2.0f, 1); },
         [&] { return Tween::Scale(b, 2.0f, 1); }, true},
        {"keyed fade, keyed fade", [&] { return Fade(fader, 0, 1); },
         [&] { return Fade(fader, 1, 1); }, false},
        {"unkeyed To never supersedes",
         [&] {
             // Sharing a target is not enough. This tween names the fader but no property key, so
             // the keyed fade does not replace it although both write alpha.
             return Tween::To<float>(
                 &fader, [&] { return fader.alpha; }, [&](float v) { fader.alpha = v; }, 0.0f, 1);
         },
         [&] { return Fade(fader, 1, 1); }, true},
        {"value tweens have no target", [&] { return Tween::Value(0.0f, 1.0f, 1, {}); },
         [&] { return Tween::Value(0.0f, 1.0f, 1, {}); }, true},
    };
    for (const Case& c : cases) {
        TweenHandle older = c.older();
        // The older tween has to be running before the newer one is created. The second Begin is
        // the pass in which superseding takes place.
        Begin();
        TweenHandle newer = c.newer();
        Begin();
        EXPECT_EQ(older.IsActive(), c.olderSurvives) << c.what;
        EXPECT_TRUE(newer.IsActive()) << c.what;
        // Survivors must not reach the next pair, which often uses the same object.
        tweens.KillAll();
    }
}

TEST_F(TweenTest, TwoTweensStartedInOneFrameOnOnePropertyLeaveTheLaterOne) {
    auto* o = Make();
    // Neither tween has begun when the second is created, so the order of creation decides which
    // one stays.
    TweenHandle first = Tween::Scale(o, 2.0f, 0.1f);
    TweenHandle second = Tween::Scale(o, 3.0f, 0.1f);
    Begin();
    EXPECT_FALSE(first.IsActive());
    Run(0.1);
    EXPECT_EQ(o->localScale(), Vec3(3.0f));
    (void)second;
}

TEST_F(TweenTest, RestartingAnEndlessRelativeBobOnEveryEnableKeepsJustOne) {
    auto* pickup = Make();
    for (int enable = 0; enable < 5; ++enable) {
        Tween::LocalMoveAxis(pickup, Axis::Y, 0.5f, 1.0f)
            .SetRelative()
            .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        Begin();
        // Stops in the middle of a pass, so each new bob meets one that is still running. Without
        // superseding, five would be active at the end.
        Run(0.5);
    }
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenTest, TheSharedPressEffectCanSnapAnInterruptedButtonBack) {
    // A second press within 0.2 s: the first button returns to 1 instead of staying shrunk.
    auto* first = Make("first");
    auto* second = Make("second");
    TweenHandle press;
    // One handle serves every button, so a new press must first finish the effect of the previous
    // one. On the very first press the handle is empty and the kill does nothing.
    auto pressButton = [&](GameObject* btn) {
        press.Kill(true);  // a two-pass yoyo completes where it began
        btn->SetLocalScale(Vec3(1.0f));
        press = Tween::Scale(btn, 0.85f, 0.1f).SetLoops(2, LoopType::Yoyo);
    };
    pressButton(first);
    Begin();
    Run(0.05);
    EXPECT_LT(first->localScale().x, 1.0f);
    pressButton(second);
    // Checked before Begin: the kill inside pressButton has already put the first button back.
    EXPECT_EQ(first->localScale(), Vec3(1.0f));
    Begin();
    Run(0.1);
    EXPECT_NEAR(second->localScale().x, 0.85f, 1e-5f);
    Run(0.1);
    EXPECT_NEAR(second->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(first->localScale(), Vec3(1.0f));
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensWhileThePassRuns) {
    auto* o = Make();
    std::vector<TweenHandle> started;
    TweenHandle self;
    int steps = 0;
    // The callback changes the tween storage while the pass is walking through it. In step 3 the
    // tween kills itself, and OnStep must then be skipped, because its check would find the handle
    // inactive.
    self = Tween::Value(0.0f, 1.0f, 1.0f, [&](float) {
               ++steps;
               for (int i = 0; i < 64; ++i)  // grows the slot storage under the pass
                   started.push_back(Tween::DelayedCall(10.0f, [] {}));
               if (steps == 3) self.Kill();
           }).OnStep([&] { EXPECT_TRUE(self.IsActive()); });
    // Created after the self-killing tween, so it shows that the rest of the pass still works
    // after the storage has grown.
    Tween::Move(o, {1, 0, 0}, 0.2f);
    Begin();
    Run(0.5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(o->position(), Vec3(1, 0, 0));
    // 3 steps of 64 calls leave 192 waiting for their 10 s. The value tween and the move are no
    // longer counted.
    EXPECT_EQ(tweens.ActiveCount(), started.size());
}

}  // namespace
}  // namespace vm
