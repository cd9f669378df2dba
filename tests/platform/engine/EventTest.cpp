/*
 * Checks how long event subscriptions live, what handlers may do to them during a raise, and how
 * the random ranges treat their bounds.
 */
#include "platform/engine/Event.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <optional>

namespace vm {
namespace {

TEST(Event, RaisingWithNoSubscriberDoesNothing) {
    Event<int> e;
    e.Raise(3);
    EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST(Event, ASubscriptionUnsubscribesWhenItGoesOutOfScope) {
    Event<int> e;
    int sum = 0;
    {
        Subscription s = e.Subscribe([&](int v) { sum += v; });
        e.Raise(2);
    }
    e.Raise(5);
    EXPECT_EQ(sum, 2);
}

TEST(Event, HandlersMayUnsubscribeThemselvesAndOthersWhileRaised) {
    Event<> e;
    int first = 0, second = 0, added = 0;
    Subscription a, b, c;
    a = e.Subscribe([&] {
        ++first;
        a.Unsubscribe();  // itself
        b.Unsubscribe();  // a later handler: not called this time
        // Stored in a variable outside the handler, since a Subscription disconnects when it goes
        // out of scope.
        c = e.Subscribe([&] { ++added; });
    });
    b = e.Subscribe([&] { ++second; });
    // The first raise runs only a's handler, which drops a and b and adds c. The second raise
    // therefore reaches c alone.
    e.Raise();
    e.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 1);  // joined at the second raise
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    EXPECT_FALSE(s.IsConnected());
    s.Unsubscribe();
}

TEST(Random, RangesFollowTheirBoundsRules) {
    Rng rng(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // The integer range leaves out its upper bound, so 3 is the highest value here, while the
        // float range may return both ends.
        const int v = rng.Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        const float f = rng.Range(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
        sawLow |= v == 1;
        sawHigh |= v == 3;
        const Vec2 p = rng.InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // With equal bounds the half-open integer range would be empty; the bound itself is returned.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Rng a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace vm
