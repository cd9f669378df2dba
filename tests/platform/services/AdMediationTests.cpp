/*
 * Plays test ads from start to close against a clock and a queue of fill draws that each test
 * moves by hand. Make builds the ad service and subscribes to four of its events, which append to
 * one list of strings, so tests can check order as well as content. A query or load may use a
 * draw, showing an ad records an impression, moving the clock runs the countdown, and closing
 * records the outcome. The last test covers installing and taking back the shared instance
 * instead.
 */
#include "platform/services/ads/LocalAdMediation.h"

#include <gtest/gtest.h>

#include <deque>

namespace vm {
namespace {

// A local SDK on a clock and draws the test moves by hand; it records every event in order.
struct AdsFixture : ::testing::Test {
    // Durations and rewarded revenue are overwritten here, so from the caller's settings mainly
    // the fill rates count. The lambdas capture the fixture, so the returned object must not
    // outlive it.
    std::unique_ptr<LocalAdMediation> Make(AdSettings settings) {
        settings.rewardedSeconds = 5;
        settings.interstitialSeconds = 3;
        settings.rewardedRevenue = 0.012;
        auto ads = std::make_unique<LocalAdMediation>(
            settings, [this] { return now; },
            [this] {
                // An empty queue fails the test and yields 0, since front() on an empty deque is
                // undefined. Tests that leave the queue empty thereby also prove that rates of 0
                // and 1 take no draw.
                EXPECT_FALSE(draws.empty()) << "a draw nobody expected";
                float d = draws.empty() ? 0.0f : draws.front();
                if (!draws.empty()) draws.pop_front();
                return d;
            });
        subs += ads->onImpression.Subscribe([this](const AdImpression& i) {
            // A missing revenue would be logged as -1.000000, which keeps it apart from a reported
            // zero. std::to_string prints six decimals, hence 0.012000 in the expectations.
            events.push_back("impression " + i.placement + " " +
                             std::to_string(i.revenue.value_or(-1.0)));
        });
        subs += ads->onAdRewarded.Subscribe(
            [this](const AdPlacement& p) { events.push_back("rewarded " + p.name); });
        subs += ads->onInterstitialClosed.Subscribe(
            [this] { events.push_back("interstitial closed"); });
        subs += ads->onAdClosed.Subscribe([this](const AdClosed& c) {
            events.push_back(std::string("closed ") + (c.rewarded ? "paid" : "unpaid"));
        });
        return ads;
    }
    static AdSettings Fill(double rewarded, double interstitial) {
        AdSettings s;
        s.rewarded.rate = rewarded;
        s.interstitial.rate = interstitial;
        return s;
    }
    double now = 1000.0;
    // Taken from the front, one for each fill that is left to chance.
    std::deque<float> draws;
    std::vector<std::string> events;
    SubscriptionSet subs;
};

TEST_F(AdsFixture, ARewardedTestAdWatchedToItsEndPaysOnClose) {
    auto ads = Make(AdSettings{});  // the defaults: rewarded always filled
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    ASSERT_TRUE(ads->ShowRewardedVideo("Fountain"));
    EXPECT_EQ(events, std::vector<std::string>{"impression Fountain 0.012000"});

    // Two of the five seconds have run, so three are left: a rewarded ad may be closed by now, but
    // closing it would not pay yet.
    now += 2.0;
    auto ad = ads->ShowingTestAd();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->format, AdFormat::Rewarded);
    EXPECT_DOUBLE_EQ(ad->SecondsLeft(), 3.0);
    EXPECT_TRUE(ad->CanClose());
    EXPECT_FALSE(ad->ClosingPays());

    now += 3.0;
    EXPECT_TRUE(ads->CloseTestAd());
    // The reward is reported before the close, so a listener to the close finds the reward already
    // given.
    EXPECT_EQ(events, (std::vector<std::string>{"impression Fountain 0.012000", "rewarded Fountain",
                                                "closed paid"}));
    EXPECT_FALSE(ads->ShowingTestAd());
}

TEST_F(AdsFixture, ARewardedTestAdClosedEarlyEndsWithoutPayingAndTheNextOneStillWorks) {
    auto ads = Make(AdSettings{});
    ASSERT_TRUE(ads->ShowRewardedVideo());
    // Just short of the 5 seconds. The false below means that nothing was paid, not that the ad
    // stayed open.
    now += 4.9;
    EXPECT_FALSE(ads->CloseTestAd());
    EXPECT_EQ(events.back(), "closed unpaid");
    EXPECT_FALSE(ads->ShowingTestAd());

    events.clear();
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    ASSERT_TRUE(ads->ShowRewardedVideo());
    now += 5.0;
    EXPECT_TRUE(ads->CloseTestAd());
    EXPECT_EQ(events.back(), "closed paid");
}

TEST_F(AdsFixture, AnInterstitialClosesOnlyAfterItsCountdownAndNeverPays) {
    auto ads = Make(AdSettings{});
    ads->LoadInterstitial();
    ASSERT_TRUE(ads->IsInterstitialReady());
    ASSERT_TRUE(ads->ShowInterstitial("Level_Complete"));
    // Of 3 seconds 2.5 have run, so unlike a rewarded ad this one refuses to close and stays up.
    now += 2.5;
    EXPECT_FALSE(ads->ShowingTestAd()->CanClose());
    EXPECT_FALSE(ads->CloseTestAd());
    EXPECT_TRUE(ads->ShowingTestAd());  // still showing

    now += 0.5;
    // Now it does close, yet the result is false again, because an interstitial has no reward to
    // pay.
    EXPECT_FALSE(ads->CloseTestAd());
    EXPECT_EQ(events, (std::vector<std::string>{"impression Level_Complete 0.000000",
                                                "interstitial closed", "closed unpaid"}));
    EXPECT_TRUE(ads->IsInterstitialReady());  // the shown one is used up; "always" loads anew
}

TEST_F(AdsFixture, NeverFilledAdsAreNeverAvailableAndShowNothing) {
    auto ads = Make(Fill(0.0, 0.0));
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->ShowRewardedVideo());
    EXPECT_FALSE(ads->ShowInterstitial("Level_Complete"));
    EXPECT_FALSE(ads->ShowingTestAd());
    EXPECT_TRUE(events.empty());
}

TEST_F(AdsFixture, AFillRateDecidesEachLoadAndAnEmptyLoadIsTriedAgainAtTheNextQuery) {
    auto ads = Make(Fill(0.3, 1.0));
    // A draw fills when it lies below the rate: 0.5 misses 0.3, 0.29 hits it.
    draws = {0.5f, 0.29f};
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());  // 0.5 is no fill at 0.3
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());   // tried again: 0.29 fills
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());   // loaded: no new draw
    EXPECT_TRUE(draws.empty());
    ASSERT_TRUE(ads->ShowRewardedVideo());
    draws = {0.9f};
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());  // the shown one was used up
}

TEST_F(AdsFixture, OneAdShowsAtATimeAndTheNextMayBeAskedForWhenOneCloses) {
    auto ads = Make(AdSettings{});
    ASSERT_TRUE(ads->ShowRewardedVideo("first"));
    // Being ready here shows that the refusal below comes from the ad on screen and not from a
    // missing load.
    ASSERT_TRUE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->ShowInterstitial("second"));  // the rewarded one is still up

    bool showedNext = false;
    // Runs inside CloseTestAd. The closed ad must already be cleared when the event is raised, or
    // this show would be refused like the one above.
    Subscription next = ads->onAdClosed.Subscribe(
        [&](const AdClosed&) { showedNext = ads->ShowInterstitial("second"); });
    now += 5.0;
    EXPECT_TRUE(ads->CloseTestAd());
    EXPECT_TRUE(showedNext);
    EXPECT_EQ(ads->ShowingTestAd()->placement, "second");
}

TEST_F(AdsFixture, TheCountdownIsRealTimeWhateverTheGameDoes) {
    // The clock is the only time source: nothing is ticked by frames, so a paused game (time
    // scale 0) still sees the countdown run.
    auto ads = Make(AdSettings{});
    ASSERT_TRUE(ads->ShowRewardedVideo());
    now += 60.0;
    auto ad = ads->ShowingTestAd();
    EXPECT_TRUE(ad->CountdownDone());
    EXPECT_DOUBLE_EQ(ad->SecondsLeft(), 0.0);
    // The ad started at 1000 and the clock now reads 940, so the plain difference would be -60.
    now -= 120.0;  // a clock that went back counts as no time, never as negative
    EXPECT_DOUBLE_EQ(ads->ShowingTestAd()->elapsedSeconds, 0.0);
}

TEST(AdMediation, TheGameSdkIsTheInstalledOneElseTheLocalOne) {
    auto* local = new LocalAdMediation(AdSettings{});
    AdMediation::Install(std::unique_ptr<AdMediation>(local));
    EXPECT_EQ(&AdMediation::Get(), local);
    // Installing null hands the previous instance back to the caller, which here frees it and
    // leaves no test object installed for later tests.
    auto taken = AdMediation::Install(nullptr);
    EXPECT_EQ(taken.get(), local);
}

}  // namespace
}  // namespace vm
