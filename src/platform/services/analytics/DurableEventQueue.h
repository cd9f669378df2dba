#pragma once
// DurableEventQueue: the analytics events not yet delivered, kept in the persistent store so
// that a crash, a kill or a week offline loses none of them.
//
// Store keys: "AnalyticsQueue.E<seq>" (string: one event's upload JSON), "AnalyticsQueue.Head"
// (int: the oldest seq kept; the queue is every event key from there on, written only where
// events leave, together with their removal) and "AnalyticsQueue.Dropped" (int: events dropped
// over the bound, in all). An Append is one store write (a pending write, no I/O); the owner
// commits with the store's Save once a frame. The events' text lives in the store only: the
// queue itself keeps the seqs.
//
// The queue holds at most `maxEvents`: appending beyond drops the oldest and counts it.
// Main thread only (it uses Store::Get()).

#include "platform/services/analytics/QueuedEvent.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vm {

class DurableEventQueue {
  public:
    explicit DurableEventQueue(std::size_t maxEvents);

    // Reads the events the store holds, oldest first, keeps them within the bound and returns
    // them.
    std::vector<QueuedEvent> Load();
    // Appends an event and returns it with its seq. Drops the oldest beyond the bound.
    QueuedEvent Append(std::string json);
    // Removes every event up to and including `seq`.
    void RemoveThrough(std::int32_t seq);

    [[nodiscard]] std::size_t size() const { return static_cast<std::size_t>(tail_ - head_); }
    [[nodiscard]] std::int32_t NextSeq() const { return tail_; }
    // Events dropped over the bound since this queue was loaded, and over the save's life.
    [[nodiscard]] std::uint64_t DroppedNow() const { return droppedNow_; }
    [[nodiscard]] std::int64_t DroppedInAll() const { return droppedInAll_; }
    // The seq of the last event dropped over the bound since the last call, if any.
    [[nodiscard]] std::optional<std::int32_t> TakeDroppedThrough();
    // True once after any write to the store (and writes the drop count, if it changed).
    [[nodiscard]] bool TakeDirty();

  private:
    void DropOldest();

    std::size_t maxEvents_;
    std::int32_t head_ = 0;
    std::int32_t tail_ = 0;
    std::uint64_t droppedNow_ = 0;
    std::int32_t droppedInAll_ = 0;
    std::optional<std::int32_t> droppedThrough_;
    bool dirty_ = false;
};

}  // namespace vm
