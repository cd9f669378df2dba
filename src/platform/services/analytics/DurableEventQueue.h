#pragma once
// DurableEventQueue: the analytics events not yet delivered, kept in the persistent store so
// that a crash, a kill or a week offline loses none of them.
//
// Store keys: "AnalyticsQueue.Head" and "AnalyticsQueue.Tail" (ints: the queue holds the seqs
// Head..Tail-1), "AnalyticsQueue.E<seq>" (string: one event's upload JSON) and
// "AnalyticsQueue.Dropped" (int: events dropped over the bound, in all). An Append writes to the
// store at once (a pending write, no I/O); the owner commits with the store's Save once a frame.
//
// The queue holds at most `maxEvents`: appending beyond drops the oldest and counts it.
// Main thread only (it uses Store::Get()).

#include "platform/services/analytics/QueuedEvent.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace vm {

class DurableEventQueue {
  public:
    explicit DurableEventQueue(std::size_t maxEvents);

    // Reads the events the store holds, oldest first (a missing entry is skipped), and keeps
    // them within the bound.
    void Load();
    // Appends an event and returns it with its seq. Drops the oldest beyond the bound.
    const QueuedEvent& Append(std::string json);
    // Removes every event up to and including `seq`.
    void RemoveThrough(std::int32_t seq);

    [[nodiscard]] const std::deque<QueuedEvent>& events() const { return events_; }
    [[nodiscard]] std::size_t size() const { return events_.size(); }
    [[nodiscard]] std::int32_t NextSeq() const { return tail_; }
    // Events dropped over the bound since this queue was loaded, and over the save's life.
    [[nodiscard]] std::uint64_t DroppedNow() const { return droppedNow_; }
    [[nodiscard]] std::int64_t DroppedInAll() const;
    // The seq of the last event dropped over the bound since the last call, if any.
    [[nodiscard]] bool TakeDroppedThrough(std::int32_t& seq);
    // True once after any write to the store.
    [[nodiscard]] bool TakeDirty();

  private:
    void DropOldest();

    std::size_t maxEvents_;
    std::deque<QueuedEvent> events_;
    std::int32_t head_ = 0;
    std::int32_t tail_ = 0;
    std::uint64_t droppedNow_ = 0;
    bool hasDropped_ = false;
    std::int32_t droppedThrough_ = 0;
    bool dirty_ = false;
};

}  // namespace vm
