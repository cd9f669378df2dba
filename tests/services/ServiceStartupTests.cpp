#include "services/AdRevenueReporter.h"
#include "services/AppPlatformInit.h"
#include "services/SocialSdkInit.h"

#include "core/FloatExtension.h"
#include "core/MemoryStoreFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/ads/AdMediation.h"
#include "platform/services/sdk/AppPlatform.h"
#include "platform/services/sdk/AttributionSdk.h"
#include "platform/services/sdk/SocialSdk.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// The retention windows are measured in seconds from this moment, not in calendar days.
const DateTime kFirstStart = DateTime::FromCivil(2026, 3, 1, 20, 0);

class ServiceStartupTest : public MemoryStoreFixture {
  protected:
    void SetUp() override {
        MemoryStoreFixture::SetUp();
        EngineOptions options;
        options.clock = clock;
        engine = std::make_unique<Engine>(options);
        auto sdk = std::make_unique<LocalSocialSdk>();
        // Ownership moves to the global SDK below. The pointer stays usable until TearDown
        // installs null.
        social = sdk.get();
        SocialSdk::Install(std::move(sdk));
        auto attr = std::make_unique<LocalAttributionSdk>();
        attribution = attr.get();
        AttributionSdk::Install(std::move(attr));
        (void)Log::TakeCapturedProblems();
    }
    void TearDown() override {
        // The engine is destroyed before the SDKs, so its components never outlive the services
        // they were started with.
        engine.reset();
        SocialSdk::Install(nullptr);
        AttributionSdk::Install(nullptr);
        AppPlatform::Install(nullptr);
        MemoryStoreFixture::TearDown();
    }
    // One start of the game at `when`: a fresh social SDK, as after a relaunch.
    std::vector<std::string> StartAt(DateTime when) {
        clock->Set(when);
        // Without this the SDK would still count as started from the previous call. The events are
        // cleared too, so the returned names belong to this start alone.
        social->initialized = false;
        social->appEvents.clear();
        // No frame is run: the component does its work while it is being added, and the events can
        // be read straight afterwards.
        engine->scene().CreateObject("Social")->AddComponent<SocialSdkInit>();
        std::vector<std::string> sent;
        for (const auto& e : social->appEvents) sent.push_back(e.name);
        return sent;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kFirstStart);
    std::unique_ptr<Engine> engine;
    LocalSocialSdk* social = nullptr;
    LocalAttributionSdk* attribution = nullptr;
};

using Sent = std::vector<std::string>;

TEST_F(ServiceStartupTest, RetentionDaysAreSentOnlyInsideTheirWindowsAndOnce) {
    EXPECT_EQ(StartAt(kFirstStart), Sent{});
    // The first start is stored as text holding the total seconds. Later starts subtract it to
    // find the age of the installation.
    EXPECT_EQ(store->GetString(SocialSdkInit::kFirstEnterKey),
              std::to_string(FloatExtension::TotalSeconds(kFirstStart)));
    EXPECT_EQ(social->activations, 1);
    // One second before a full day nothing is sent; at exactly 86400 s R_1 goes out. 100 s later
    // the window is still open, but the stored flag stops a repeat.
    EXPECT_EQ(StartAt(kFirstStart.AddSeconds(86399)), Sent{});
    EXPECT_EQ(StartAt(kFirstStart.AddSeconds(86400)), Sent{"R_1"});
    EXPECT_EQ(StartAt(kFirstStart.AddSeconds(86500)), Sent{});  // once per installation
    EXPECT_EQ(StartAt(kFirstStart.AddDays(3).AddHours(1)), Sent{"R_3"});
    // 691200 s is exactly 8 days, and R_7 is still sent then.
    EXPECT_EQ(StartAt(kFirstStart.AddSeconds(691200)), Sent{"R_7"});
    EXPECT_EQ(store->GetInt("Send_R1"), 1);
    EXPECT_EQ(store->GetInt("Send_R3"), 1);
    EXPECT_EQ(store->GetInt("Send_R7"), 1);
    // Three flags were written by now. The bound is a minimum, so further saves do not break the
    // test.
    EXPECT_GE(store->SaveCalls(), 3);
}

TEST_F(ServiceStartupTest, AMissedWindowIsNeverSentLater) {
    (void)StartAt(kFirstStart);
    // 172801 s is two days and one second, just past the R_1 window. R_3 is not open yet, so the
    // start sends nothing.
    EXPECT_EQ(StartAt(kFirstStart.AddSeconds(172801)), Sent{});
    EXPECT_EQ(StartAt(kFirstStart.AddSeconds(172802)), Sent{});
    // A missed window leaves no flag behind; the elapsed time alone keeps R_1 from being sent.
    EXPECT_FALSE(store->HasKey("Send_R1"));
}

TEST_F(ServiceStartupTest, ASocialSdkThatFailsToStartLeavesRetentionForTheNextStart) {
    (void)StartAt(kFirstStart);
    social->failInit = true;
    // One day after the first start R_1 would be due, but the failed start sends nothing and
    // leaves one logged problem.
    EXPECT_EQ(StartAt(kFirstStart.AddDays(1)), Sent{});
    EXPECT_EQ(Log::TakeCapturedProblems().size(), 1u);
    social->failInit = false;
    // 1.5 days are 129600 s, still inside the R_1 window, so the event can be made up for because
    // the failed start did not mark it as sent.
    EXPECT_EQ(StartAt(kFirstStart.AddDays(1.5)), Sent{"R_1"});
}

TEST_F(ServiceStartupTest, ImpressionsReportTheirRevenueInUsdWithTheNineFields) {
    auto& reporter = engine->scene().CreateObject("Revenue")->AddComponent<AdRevenueReporter>();
    // The reporter starts in this frame and begins to listen. Raising the impression earlier would
    // reach nobody.
    engine->Frame(0.0);
    EXPECT_TRUE(attribution->adRevenueStarted);
    AdImpression impression;
    impression.network = "test_network";
    impression.placement = "DefaultRewardedVideo";
    impression.revenue = 0.012;
    impression.lifetimeRevenue = 0.5;
    impression.country = "FR";
    // The first impression travels through the mediation event and the second by a direct call.
    // Two reports in total show that neither path reports twice.
    AdMediation::Get().onImpression.Raise(impression);
    // An absent lifetime revenue is still reported under its key, with an empty value, so the set
    // of fields does not change.
    impression.lifetimeRevenue.reset();
    reporter.OnImpression(impression);

    ASSERT_EQ(attribution->revenues.size(), 2u);
    const AdRevenueReport& report = attribution->revenues[0];
    EXPECT_EQ(report.monetizationNetwork, "test_network");
    EXPECT_EQ(report.mediationNetwork, AdRevenueReporter::kMediationNetwork);
    EXPECT_DOUBLE_EQ(report.revenue, 0.012);
    EXPECT_EQ(report.currency, "USD");
    EXPECT_EQ(report.additional.size(), 9u);
    EXPECT_EQ(report.additional.at("lifetimeRevenue"), "0.5");
    EXPECT_EQ(report.additional.at("country"), "FR");
    EXPECT_EQ(report.additional.at("adNetwork"), "test_network");
    EXPECT_EQ(attribution->revenues[1].additional.at("lifetimeRevenue"), "");
}

TEST_F(ServiceStartupTest, AnImpressionWithoutRevenueIsSkippedWithAWarning) {
    auto& reporter = engine->scene().CreateObject("Revenue")->AddComponent<AdRevenueReporter>();
    engine->Frame(0.0);
    // Revenue is left unset, which is different from a revenue of zero: no report is made, and one
    // problem is logged.
    AdImpression impression;
    impression.network = "test_network";
    reporter.OnImpression(impression);
    EXPECT_TRUE(attribution->revenues.empty());
    EXPECT_EQ(Log::TakeCapturedProblems().size(), 1u);
}

TEST_F(ServiceStartupTest, TheAppPlatformCheckLogsReadyOrTheFailureStatusWithoutTheAppId) {
    for (int status : {IAppPlatform::kAvailable, 2}) {
        auto platform = std::make_unique<LocalAppPlatform>();
        LocalAppPlatform* local = platform.get();
        local->status = status;
        // Replaces the platform of the previous round, whose raw pointer ends with that round.
        AppPlatform::Install(std::move(platform));
        auto& init = engine->scene().CreateObject("App")->AddComponent<AppPlatformInit>();
        engine->Frame(0.0);
        // The result must have arrived before App() and the log are read.
        local->Wait();
        EXPECT_EQ(init.App() != nullptr, status == IAppPlatform::kAvailable);
        std::vector<std::string> lines;
        // Other components may log as well, so just the lines of this check are counted.
        for (const auto& line : Log::TakeCapturedProblems())
            if (line.find("App platform") != std::string::npos) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(status == 0 ? "ready" : "status 2"), std::string::npos);
        EXPECT_EQ(lines[0].find("com.vaultmire"), std::string::npos);
    }
}

}  // namespace
}  // namespace vm
