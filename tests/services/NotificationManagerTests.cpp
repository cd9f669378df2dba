/*
 * Plays successive game starts against a recording notification service and checks what is
 * scheduled and which late arrivals are reported to analytics. Each start builds and destroys its
 * own engine, so the store, the recorders and the clock are what carries over from one start to
 * the next. A start both looks back at the reminders the previous one planned and plans new ones,
 * so the order and the times of the StartAt calls decide the result.
 */
#include "services/NotificationManager.h"

#include "core/FloatExtension.h"
#include "core/MemoryStoreFixture.h"
#include "platform/engine/Engine.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/notifications/NotificationService.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class NotificationManagerTest : public MemoryStoreFixture {
  protected:
    void SetUp() override {
        MemoryStoreFixture::SetUp();
        auto service = std::make_unique<NotificationRecorder>();
        // The address is taken before ownership moves to the service. It stays valid until
        // TearDown installs null.
        recorder = service.get();
        NotificationService::Install(std::move(service));
        Analytics::Instance().Reset();
        analytics = &AnalyticsRecorder::Install();
    }
    void TearDown() override {
        NotificationService::Install(nullptr);
        Analytics::Instance().Reset();
        MemoryStoreFixture::TearDown();
    }
    void StartAt(DateTime when) {
        clock->Set(when);
        EngineOptions options;
        options.clock = clock;
        Engine engine(options);
        engine.scene().CreateObject("Notifications")->AddComponent<NotificationManager>();
        // A zero-length frame lets the component start without game time passing. The engine is
        // then destroyed at the end of the call, as when the game is closed.
        engine.Frame(0.0);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events) names.push_back(e.name);
        return names;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationRecorder* recorder = nullptr;
    AnalyticsRecorder* analytics = nullptr;
};

// At 20:00 the three-hour reminder falls on the same day at 23:00 and the noon reminder on the
// next day.
const DateTime kEvening = DateTime::FromCivil(2026, 3, 10, 20, 0);

TEST_F(NotificationManagerTest, AFirstStartSchedulesTheTwoRemindersAndTheWeekOnTheStandartChannel) {
    StartAt(kEvening);
    ASSERT_EQ(recorder->channels.size(), 1u);
    EXPECT_EQ(recorder->channels[0].id, "Standart");
    EXPECT_EQ(recorder->channels[0].name, "Notifications");
    EXPECT_EQ(recorder->channels[0].description, "Gift notifications");
    // Two regular reminders and six for the week. The week fills indices 2 to 7 with noon on 12 to
    // 17 March, directly after the noon reminder of the 11th.
    ASSERT_EQ(recorder->sent.size(), 8u);
    for (const auto& channel : recorder->sentOn) EXPECT_EQ(channel, "Standart");
    const auto& three = recorder->sent[0];
    EXPECT_EQ(three.fireTime, DateTime::FromCivil(2026, 3, 10, 23, 0));
    EXPECT_EQ(three.title, "Need a break?");
    EXPECT_EQ(three.largeIcon, "notifications_icon_small");
    EXPECT_EQ(recorder->sent[1].fireTime, DateTime::FromCivil(2026, 3, 11, 12, 0));
    EXPECT_EQ(recorder->sent[1].title, "It's time to play");
    for (int day = 0; day < 6; ++day)
        EXPECT_EQ(recorder->sent[2 + day].fireTime, DateTime::FromCivil(2026, 3, 12 + day, 12, 0));
    EXPECT_EQ(recorder->sent[7].text, "Get ready for the ultimate gaming experience!");
    // This stored flag keeps the week from being scheduled again, which is why later starts add
    // two sends each and not eight.
    EXPECT_EQ(store->GetInt("WeekPushs"), 1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(NotificationManagerTest, LaterStartsReplaceTheTwoRegularRemindersInsteadOfAddingMore) {
    StartAt(kEvening);
    // sent counts every call, 8 + 10 * 2 = 28, while scheduled is keyed by id and stays at 8
    // because the same ids are reused. The last start is at 20:10, so its three-hour reminder is
    // due at 23:10.
    for (int i = 1; i <= 10; ++i) StartAt(kEvening.AddSeconds(60.0 * i));
    EXPECT_EQ(recorder->sent.size(), 8u + 10u * 2u);
    EXPECT_EQ(recorder->scheduled.size(), 8u);
    EXPECT_EQ(recorder->scheduled.at(NotificationManager::kThreeHourId).fireTime,
              kEvening.AddSeconds(600).AddHours(3));
}

TEST_F(NotificationManagerTest, AStartSoonAfterAReminderWasDueIsReported) {
    struct Case {
        double secondsAfterDue;
        bool reported;
    };
    // Both ends are excluded: 0 and 900 seconds after the due time report nothing, 1 and 899 do.
    // At -60 the reminder is not due yet.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{600, true}, Case{899, true},
                         Case{900, false}, Case{1200, false}, Case{-60, false}}) {
        SCOPED_TRACE(c.secondsAfterDue);
        analytics->events.clear();
        // Sets the due time back to 23:00 for each case. The clock jumps backwards here, before
        // the reminder planned by the previous case, so this start reports nothing itself.
        StartAt(kEvening);
        StartAt(kEvening.AddHours(3).AddSeconds(c.secondsAfterDue));
        EXPECT_EQ(Events(), c.reported ? std::vector<std::string>{"Enter_3Hour_Notification"}
                                       : std::vector<std::string>{});
    }
    analytics->events.clear();
    // Plans the noon reminder for 21 March, and the next start comes 300 s after it. The
    // three-hour reminder was due at 12:00 on the 20th, a day earlier, so it is not reported as
    // well.
    StartAt(DateTime::FromCivil(2026, 3, 20, 9, 0));
    StartAt(DateTime::FromCivil(2026, 3, 21, 12, 5));
    EXPECT_EQ(Events(), std::vector<std::string>{"Enter_Quest_Notification"});
}

}  // namespace
}  // namespace vm
