#pragma once
// EventUploader: the worker thread that sends queued analytics events to the server.
//
// The main thread hands it a copy of every queued event (Add) and tells it whether it may send
// (SetAllowed: an address and key are set and the player agreed to the transfer). The worker
// sends the oldest events in batches ({"api_key": ..., "events": [...]}), one request at a time,
// and retries as UploadPolicy.h says. The main thread learns with TakeSettledThrough which
// events are done with (delivered, or dropped because the server refused them) and removes
// them from the durable queue. Events the main thread drops itself (a full queue) it forgets
// here with ForgetThrough.
//
// The worker never touches the store or any game state, and never logs the key, the device id
// or a payload. The destructor (or Stop) cancels a request in progress and joins the thread.

#include "platform/services/analytics/HttpPost.h"
#include "platform/services/analytics/QueuedEvent.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vm {

struct UploadOptions {
    std::size_t batchSize = 100;
    std::chrono::milliseconds requestTimeout{10000};
    std::chrono::milliseconds backoffBase{1000};
    std::chrono::milliseconds backoffCap{300000};
    bool logging = false;  // the client's own lines: counts and statuses only
};

struct UploadFigures {
    std::uint64_t delivered = 0;  // events the server took
    std::uint64_t refused = 0;    // events dropped because the server refused their batch
    std::uint64_t requests = 0;   // requests sent, retries included
    std::uint64_t failures = 0;   // requests answered with a retry
};

class EventUploader {
  public:
    explicit EventUploader(UploadOptions options);
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    // Where and with which key to send. Safe while running: the next request uses them.
    void Configure(std::string url, std::string apiKey);
    void SetAllowed(bool allowed);
    void Add(QueuedEvent event);
    void ForgetThrough(std::int32_t seq);
    // The highest seq settled since the last call (every event up to it is done), if any.
    [[nodiscard]] std::optional<std::int32_t> TakeSettledThrough();
    [[nodiscard]] UploadFigures Figures() const;
    // Events the worker still holds.
    [[nodiscard]] std::size_t Pending() const;
    void Stop();

  private:
    void Run();
    void Settle(std::int32_t lastSeq);

    const UploadOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<QueuedEvent> pending_;
    std::string url_;
    std::string apiKey_;
    bool allowed_ = false;
    bool stop_ = false;
    int failuresInRow_ = 0;
    std::chrono::steady_clock::time_point retryAt_{};
    std::optional<std::int32_t> settled_;
    UploadFigures figures_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;  // last: starts after everything it reads
};

// The request body for `events`: {"api_key": key, "events": [each event's JSON]}.
[[nodiscard]] std::string UploadBody(const std::string& apiKey,
                                     const std::deque<QueuedEvent>& events, std::size_t count);

}  // namespace vm
