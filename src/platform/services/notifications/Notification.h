#pragma once
// A local notification and the channel it is posted on.

#include "platform/engine/DateTime.h"

#include <cstdint>
#include <string>

namespace vm {

enum class NotificationImportance : int32_t { Default = 0, Low = 1, High = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    // Sending a notification with the id of one still scheduled replaces it; 0 asks the
    // service for a new id.
    int32_t id = 0;
    std::string title;
    std::string text;
    std::string largeIcon;  // the app resource's name; the small icon is the service's default
    DateTime fireTime;      // local time
};

}  // namespace vm
