#include "platform/services/analytics/DurableEventQueue.h"

#include "platform/store/Store.h"

#include <algorithm>
#include <utility>

namespace vm {

namespace {

constexpr std::string_view kHeadKey = "AnalyticsQueue.Head";
constexpr std::string_view kDroppedKey = "AnalyticsQueue.Dropped";

std::string EventKey(std::int32_t seq) {
    return "AnalyticsQueue.E" + std::to_string(seq);
}

}  // namespace

DurableEventQueue::DurableEventQueue(std::size_t maxEvents)
    : maxEvents_(std::max<std::size_t>(1, maxEvents)) {}

std::vector<QueuedEvent> DurableEventQueue::Load() {
    IKeyValueStore& store = Store::Get();
    head_ = std::max(0, store.GetInt(kHeadKey, 0));
    droppedInAll_ = store.GetInt(kDroppedKey, 0);
    std::vector<QueuedEvent> events;
    // Events are appended one after another and removed only from the head (with the head
    // written in the same breath), so the queue is every key from the head on.
    for (tail_ = head_;; ++tail_) {
        const std::string key = EventKey(tail_);
        if (!store.HasKey(key)) break;
        events.push_back({tail_, store.GetString(key)});
    }
    while (size() > maxEvents_) DropOldest();
    std::erase_if(events, [&](const QueuedEvent& e) { return e.seq < head_; });
    return events;
}

QueuedEvent DurableEventQueue::Append(std::string json) {
    const std::int32_t seq = tail_++;
    Store::Get().SetString(EventKey(seq), json);
    dirty_ = true;
    while (size() > maxEvents_) DropOldest();
    return {seq, std::move(json)};
}

void DurableEventQueue::DropOldest() {
    const std::int32_t seq = head_;
    RemoveThrough(seq);
    ++droppedNow_;
    ++droppedInAll_;
    droppedThrough_ = seq;
}

void DurableEventQueue::RemoveThrough(std::int32_t seq) {
    if (seq < head_) return;
    IKeyValueStore& store = Store::Get();
    const std::int32_t newHead = std::min(seq + 1, tail_);
    for (std::int32_t s = head_; s < newHead; ++s) store.DeleteKey(EventKey(s));
    head_ = newHead;
    store.SetInt(kHeadKey, head_);
    dirty_ = true;
}

std::optional<std::int32_t> DurableEventQueue::TakeDroppedThrough() {
    return std::exchange(droppedThrough_, std::nullopt);
}

bool DurableEventQueue::TakeDirty() {
    if (!dirty_) return false;
    // The count of drops is only a report: written with the frame's commit, not per drop.
    IKeyValueStore& store = Store::Get();
    if (store.GetInt(kDroppedKey, 0) != droppedInAll_) store.SetInt(kDroppedKey, droppedInAll_);
    dirty_ = false;
    return true;
}

}  // namespace vm
