/*
 * Checks what Analytics does with events logged before a backend exists: it buffers them, hands
 * them over in order once a recorder is installed, and drops the oldest when the buffer is full.
 * The instance is shared by the whole process, so the fixture resets it before and after each
 * test.
 */
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override { Analytics::Instance().Reset(); }
    void TearDown() override { Analytics::Instance().Reset(); }
};

TEST_F(AnalyticsTest, EventsSentBeforeInitReachTheBackendInOrderWhenItStarts) {
    Analytics& analytics = Analytics::Instance();
    analytics.LogEvent("Click_Agree_PrivacyPolicy");
    analytics.LogEvent("Stats", {{"SpeedMove", 2}});
    EXPECT_FALSE(analytics.IsInitialized());
    EXPECT_EQ(analytics.BufferedCount(), 2u);

    AnalyticsRecorder& recorder = AnalyticsRecorder::Install();
    analytics.LogEvent("Level_Start", {{"Level", 1}});

    ASSERT_EQ(recorder.events.size(), 3u);
    // The last field is false for an event logged without parameters and true for one with them.
    EXPECT_EQ(recorder.events[0], (RecordedEvent{"Click_Agree_PrivacyPolicy", {}, false}));
    EXPECT_EQ(recorder.events[1], (RecordedEvent{"Stats", {{"SpeedMove", 2}}, true}));
    EXPECT_EQ(recorder.events[2], (RecordedEvent{"Level_Start", {{"Level", 1}}, true}));
    EXPECT_EQ(analytics.BufferedCount(), 0u);
}

TEST_F(AnalyticsTest, AnOverfullBufferDropsTheOldestEventsWithOneWarning) {
    Analytics& analytics = Analytics::Instance();
    (void)Log::TakeCapturedProblems();
    // Three events too many push out i = 0, 1 and 2, so the first one delivered carries 3.
    // Problems captured earlier were taken just above, so the single warning is from this loop.
    for (std::size_t i = 0; i < Analytics::kMaxBufferedEvents + 3; ++i)
        analytics.LogEvent("E", {{"i", static_cast<int32_t>(i)}});
    EXPECT_EQ(Log::TakeCapturedProblems().size(), 1u);

    AnalyticsRecorder& recorder = AnalyticsRecorder::Install();
    ASSERT_EQ(recorder.events.size(), Analytics::kMaxBufferedEvents);
    EXPECT_EQ(recorder.events.front().params.at("i"), 3);
}

}  // namespace
}  // namespace vm
