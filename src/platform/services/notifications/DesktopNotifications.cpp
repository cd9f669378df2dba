/*
 * Keeps a list of reminders sorted by fire time and mirrors it as JSON in the store. The
 * constructor loads the list and drops what is already due, Send inserts or replaces an entry, and
 * Pump hands due entries to the notifier from the front. Each change ends in Write, which saves
 * the whole list again, so memory and the stored text stay in step.
 */
#include "platform/services/notifications/DesktopNotifications.h"

#include "platform/engine/Log.h"
#include "platform/store/Store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace vm {

namespace {

nlohmann::json ToJson(const Notification& n) {
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"icon", n.largeIcon},
            {"fireMs", n.fireTime.MillisecondsSince1970()}};
}

// The id and the fire time are required, and the texts default to empty. A field of the wrong type
// makes the JSON library throw, which rejects this one entry and not the whole list.
std::optional<Notification> FromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("id") || !j.contains("fireMs")) return std::nullopt;
    Notification n;
    try {
        n.id = j.at("id").get<int32_t>();
        n.title = j.value("title", "");
        n.text = j.value("text", "");
        n.largeIcon = j.value("icon", "");
        n.fireTime = DateTime::FromMilliseconds(j.at("fireMs").get<int64_t>());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return n;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::unique_ptr<IDesktopNotifier> notifier, DateTime now)
    : notifier_(std::move(notifier)) {
    const std::string text = Store::Get().GetString(kScheduleKey, "[]");
    // With exceptions turned off, malformed text gives a discarded value, which fails the is_array
    // test like any other non-list.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) Log::Warning("notifications: the saved schedule is unreadable; cleared");
    if (list.is_array()) {
        for (const auto& item : list) {
            auto n = FromJson(item);
            if (!n) continue;
            // Dropped entries count here too, so a new id differs from every id read: after a
            // saved 1004 the next is at least 1005.
            nextId_ = std::max(nextId_, n->id + 1);
            if (n->fireTime <= now)
                ++droppedAtStart_;
            else
                scheduled_.push_back(std::move(*n));
        }
    }
    std::stable_sort(
        scheduled_.begin(), scheduled_.end(),
        [](const Notification& a, const Notification& b) { return a.fireTime < b.fireTime; });
    if (droppedAtStart_ > 0 || !list.is_array()) Write();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
}

int32_t DesktopNotifications::Send(const Notification& notification, const std::string& channelId) {
    // An unknown channel is only warned about; the notification is scheduled all the same.
    if (std::none_of(channels_.begin(), channels_.end(),
                     [&](const NotificationChannel& c) { return c.id == channelId; }))
        Log::Warning("notifications: channel \"{}\" is not registered", channelId);
    Notification copy = notification;
    if (copy.id == 0) copy.id = nextId_++;
    // The old entry goes first, because the replacement may have another fire time and so another
    // place in the list.
    std::erase_if(scheduled_, [&](const Notification& n) { return n.id == copy.id; });
    // upper_bound places the copy after entries with an equal time, so ties fire in the order
    // sent: a new 20 in 10, 20, 20, 30 goes in at index 3.
    const auto at = std::upper_bound(
        scheduled_.begin(), scheduled_.end(), copy,
        [](const Notification& a, const Notification& b) { return a.fireTime < b.fireTime; });
    scheduled_.insert(at, copy);
    Write();
    return copy.id;
}

void DesktopNotifications::Pump(DateTime now) {
    // The list is sorted, so the front entry alone tells whether anything is due, and the usual
    // call ends here without touching the store.
    if (scheduled_.empty() || scheduled_.front().fireTime > now) return;
    while (!scheduled_.empty() && scheduled_.front().fireTime <= now) {
        // This reference is valid only until the erase below, so the note is built from it first.
        const Notification& due = scheduled_.front();
        if (notifier_) notifier_->Show({due.title, due.text, due.largeIcon});
        scheduled_.erase(scheduled_.begin());
    }
    Write();
    (void)Store::Get().Save();
}

void DesktopNotifications::Write() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : scheduled_) list.push_back(ToJson(n));
    Store::Get().SetString(kScheduleKey, list.dump());
}

}  // namespace vm
