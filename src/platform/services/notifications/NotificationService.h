#pragma once
// The local notification service as the game sees it: channels, and notifications scheduled
// for a local time. NotificationService::Get() is the installed service (the game installs the
// desktop one at boot), else a NotificationRecorder.

#include "platform/services/notifications/Notification.h"
#include "platform/services/sdk/InstalledService.h"

#include <map>
#include <string>
#include <vector>

namespace vm {

class INotificationService {
  public:
    virtual ~INotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` on the channel; returns its id (the given one, or a new one).
    virtual int32_t Send(const Notification& notification, const std::string& channelId) = 0;
    // Main thread, often: a service that shows notifications itself shows the due ones here.
    virtual void Pump(DateTime /*now*/) {}
};

// Records every call and keeps the schedule, replacing by id; shows nothing.
class NotificationRecorder final : public INotificationService {
  public:
    void RegisterChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    int32_t Send(const Notification& notification, const std::string& channelId) override {
        Notification copy = notification;
        if (copy.id == 0) copy.id = nextId++;
        sent.push_back(copy);
        sentOn.push_back(channelId);
        scheduled[copy.id] = copy;
        return copy.id;
    }

    std::vector<NotificationChannel> channels;
    std::vector<Notification> sent;             // every Send, in order
    std::vector<std::string> sentOn;            // the channel of each
    std::map<int32_t, Notification> scheduled;  // by id, as the service keeps them
    int32_t nextId = 1000;
};

using NotificationService = InstalledService<INotificationService, NotificationRecorder>;

}  // namespace vm
