/*
 * Plans local reminders around each start. Init first compares the current time with the due times
 * stored by the previous start and logs a match, then overwrites those times and sends new
 * reminders through CreateNotification. WeekPushs adds a series behind a stored key, and Update
 * pumps the notification service with the current time.
 */
#include "services/NotificationManager.h"

#include "core/FloatExtension.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/notifications/NotificationService.h"
#include "platform/store/Store.h"

#include <array>

namespace vm {

namespace {

struct Reminder {
    const char* title;
    const char* text;
};

constexpr const char* kSmallIcon = "notifications_icon_small";
constexpr const char* kLargeIcon = "notifications_icon_large";

constexpr std::array<Reminder, 6> kWeek = {{
    {"Don't miss out on the fun!", "Vaultmire is waiting for you"},
    {"Got skills?", "Prove it in Vaultmire and earn rewards"},
    {"Want to relax?", "Chill out with Vaultmire and play at your own pace"},
    {"Looking for a quick game?", "Play Vaultmire and enjoy instant gratification"},
    {"Ready for an epic journey?", "Explore new levels in Vaultmire now!"},
    {"Play Vaultmire now!", "Get ready for the ultimate gaming experience!"},
}};

// A start within 15 minutes after a reminder was due counts as coming from it.
bool CameFromReminder(int64_t now, int64_t due) {
    // Seconds from the due time to the start: with due at 1000, a start at 1001 to 1899 matches,
    // while 1000 and 1900 do not. A start before the due time gives a negative value and does not
    // match.
    const int64_t after = now - due;
    return after >= 1 && after <= 899;
}

}  // namespace

NotificationChannel NotificationManager::Channel() {
    return {"Standart", "Notifications", "Gift notifications", NotificationImportance::Default};
}

void NotificationManager::Update() {
    NotificationService::Get().Pump(Time::Now());
}

void NotificationManager::Init() {
    (void)lastPush_simple.Value();
    (void)lastPush_quest.Value();
    const NotificationChannel channel = Channel();
    NotificationService::Get().RegisterChannel(channel);

    const DateTime now = Time::Now();
    const int64_t nowSeconds = FloatExtension::TotalSeconds(now);
    // Both tests must come before the SetValue calls below, which replace the old due times with
    // ones still ahead, and those could not match.
    if (CameFromReminder(nowSeconds, lastPush_simple.Value()))
        Analytics::Instance().LogEvent("Enter_3Hour_Notification");
    if (CameFromReminder(nowSeconds, lastPush_quest.Value()))
        Analytics::Instance().LogEvent("Enter_Quest_Notification");

    const DateTime threeHours = now.AddHours(3);
    lastPush_simple.SetValue(FloatExtension::TotalSeconds(threeHours));
    CreateNotification(channel, "Need a break?", "Take a break with Vaultmire and unwind.",
                       kSmallIcon, threeHours, kThreeHourId);

    // Midnight today plus 36 hours is noon tomorrow: any start on Monday, early or late, gives
    // Tuesday 12:00.
    const DateTime noonTomorrow = now.Date().AddHours(36);
    lastPush_quest.SetValue(FloatExtension::TotalSeconds(noonTomorrow));
    CreateNotification(channel, "It's time to play", "New challenges await you in Vaultmire",
                       kLargeIcon, noonTomorrow, kNextDayId);

    WeekPushs(channel);
}

void NotificationManager::CreateNotification(const NotificationChannel& channel,
                                             const std::string& title, const std::string& body,
                                             const std::string& icon, DateTime time, int32_t id) {
    Notification notification;
    notification.id = id;
    notification.title = title;
    notification.text = body;
    notification.largeIcon = icon;
    notification.fireTime = time;
    NotificationService::Get().Send(notification, channel.id);
}

void NotificationManager::WeekPushs(const NotificationChannel& channel) {
    IKeyValueStore& store = Store::Get();
    // Only the key's presence counts, not its value, so removing the key makes the next start
    // schedule the series again.
    if (store.HasKey(kWeekPushsKey)) return;
    store.SetInt(kWeekPushsKey, 1);
    (void)store.Save();
    // Midnight today plus 60 hours is noon in two days. A first start on Monday gives Wednesday
    // 12:00 with id 3 and, for the last entry, the next Monday 12:00 with id 8.
    const DateTime first = Time::Today().AddHours(60);
    for (std::size_t day = 0; day < kWeek.size(); ++day)
        CreateNotification(channel, kWeek[day].title, kWeek[day].text, kLargeIcon,
                           first.AddDays(static_cast<double>(day)),
                           kFirstWeekId + static_cast<int32_t>(day));
}

}  // namespace vm
