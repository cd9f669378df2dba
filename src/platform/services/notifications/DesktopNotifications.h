#pragma once
// DesktopNotifications: the local notification service on the desktop. The schedule is kept
// in the store ("NotificationSchedule", a JSON list), so reminders outlive a quit; while the
// game runs, Pump hands each one whose time has come to the desktop notifier and removes it.
// The desktop has no service that wakes a closed game, so a reminder due while the game was
// closed is stale at the next start: it is dropped when the schedule is loaded, without being
// shown (the player is back already).
//
// Sending with the id of a scheduled notification replaces it. Main thread only (store).

#include "platform/services/notifications/DesktopNotifier.h"
#include "platform/services/notifications/NotificationService.h"

#include <memory>
#include <vector>

namespace vm {

class DesktopNotifications final : public INotificationService {
  public:
    static constexpr const char* kScheduleKey = "NotificationSchedule";

    // Loads the schedule and drops what is due at `now`.
    DesktopNotifications(std::unique_ptr<IDesktopNotifier> notifier, DateTime now);

    void RegisterChannel(const NotificationChannel& channel) override;
    int32_t Send(const Notification& notification, const std::string& channelId) override;
    void Pump(DateTime now) override;

    [[nodiscard]] const std::vector<Notification>& Scheduled() const { return scheduled_; }
    [[nodiscard]] std::size_t DroppedAtStart() const { return droppedAtStart_; }

  private:
    void Write();

    std::unique_ptr<IDesktopNotifier> notifier_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;  // sorted by fire time
    std::size_t droppedAtStart_ = 0;
    int32_t nextId_ = 1000;
};

}  // namespace vm
