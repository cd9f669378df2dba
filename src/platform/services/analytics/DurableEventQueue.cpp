#include "platform/services/analytics/DurableEventQueue.h"

#include "platform/store/Store.h"

#include <algorithm>

namespace vm {

namespace {

constexpr std::string_view kHeadKey = "AnalyticsQueue.Head";
constexpr std::string_view kTailKey = "AnalyticsQueue.Tail";
constexpr std::string_view kDroppedKey = "AnalyticsQueue.Dropped";

std::string EventKey(std::int32_t seq) {
    return "AnalyticsQueue.E" + std::to_string(seq);
}

}  // namespace

DurableEventQueue::DurableEventQueue(std::size_t maxEvents)
    : maxEvents_(std::max<std::size_t>(1, maxEvents)) {}

void DurableEventQueue::Load() {
    IKeyValueStore& store = Store::Get();
    events_.clear();
    head_ = std::max(0, store.GetInt(kHeadKey, 0));
    tail_ = std::max(head_, store.GetInt(kTailKey, head_));
    for (std::int32_t seq = head_; seq < tail_; ++seq) {
        std::string json = store.GetString(EventKey(seq));
        if (!json.empty()) events_.push_back({seq, std::move(json)});
    }
    while (events_.size() > maxEvents_) DropOldest();
}

const QueuedEvent& DurableEventQueue::Append(std::string json) {
    IKeyValueStore& store = Store::Get();
    const std::int32_t seq = tail_++;
    store.SetString(EventKey(seq), json);
    store.SetInt(kTailKey, tail_);
    events_.push_back({seq, std::move(json)});
    dirty_ = true;
    while (events_.size() > maxEvents_) DropOldest();
    return events_.back();
}

void DurableEventQueue::DropOldest() {
    const std::int32_t seq = events_.front().seq;
    RemoveThrough(seq);
    ++droppedNow_;
    hasDropped_ = true;
    droppedThrough_ = seq;
    IKeyValueStore& store = Store::Get();
    store.SetInt(kDroppedKey, store.GetInt(kDroppedKey, 0) + 1);
}

void DurableEventQueue::RemoveThrough(std::int32_t seq) {
    if (seq < head_) return;
    IKeyValueStore& store = Store::Get();
    const std::int32_t newHead = std::min(seq + 1, tail_);
    for (std::int32_t s = head_; s < newHead; ++s) store.DeleteKey(EventKey(s));
    head_ = newHead;
    store.SetInt(kHeadKey, head_);
    while (!events_.empty() && events_.front().seq <= seq) events_.pop_front();
    dirty_ = true;
}

std::int64_t DurableEventQueue::DroppedInAll() const {
    return Store::Get().GetInt(kDroppedKey, 0);
}

bool DurableEventQueue::TakeDroppedThrough(std::int32_t& seq) {
    if (!hasDropped_) return false;
    hasDropped_ = false;
    seq = droppedThrough_;
    return true;
}

bool DurableEventQueue::TakeDirty() {
    return std::exchange(dirty_, false);
}

}  // namespace vm
