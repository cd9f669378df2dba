#pragma once
// NotificationManager: the reminders. At its first frame (Init) it registers the "Standart"
// channel, reports a start that came within 15 minutes after a regular reminder was due, and
// schedules the three-hour reminder, the next-day reminder (noon tomorrow) and, once per
// installation ("WeekPushs"), six more for noon of days two to seven.
//
// Each reminder has a fixed id, so the two regular ones scheduled by a start replace those of
// the start before instead of piling up. Every frame it lets the notification service show
// what is due. One in the main scene.

#include "core/Savable.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/services/notifications/Notification.h"

#include <string>

namespace vm {

class NotificationManager : public Component {
  public:
    static constexpr int32_t kThreeHourId = 1;
    static constexpr int32_t kNextDayId = 2;
    static constexpr int32_t kFirstWeekId = 3;  // the six week reminders: 3..8
    static constexpr const char* kWeekPushsKey = "WeekPushs";

    static NotificationChannel Channel();

    void Start() override { Init(); }
    void Update() override;
    void Init();
    void CreateNotification(const NotificationChannel& channel, const std::string& title,
                            const std::string& body, const std::string& icon, DateTime time,
                            int32_t id);
    void WeekPushs(const NotificationChannel& channel);

    SavableLong lastPush_simple{"lastPush_simple"};
    SavableLong lastPush_quest{"lastPush_quest"};
};

}  // namespace vm
