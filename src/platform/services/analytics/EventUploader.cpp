/*
 * Sends queued events from a worker thread, with one mutex guarding the queue, the address and
 * key, the figures and the settled mark. Run sleeps until it may send, copies a batch into a
 * request body and posts it with the mutex released, so the main thread can keep adding events.
 * Delivered or refused batches go through Settle, which removes them and raises the mark that
 * TakeSettledThrough hands back. A retry leaves the queue alone and only moves the time of the
 * next attempt. Events must be added in rising seq order, since removal works from the front.
 */
#include "platform/services/analytics/EventUploader.h"

#include "platform/engine/Log.h"
#include "platform/services/analytics/UploadPolicy.h"

#include <nlohmann/json.hpp>

#include <random>

namespace vm {

// The key is escaped through nlohmann::json, while the events are pasted in as they stand because
// they are JSON already. A count beyond the queue's size stops at its end.
std::string UploadBody(const std::string& apiKey, const std::deque<QueuedEvent>& events,
                       std::size_t count) {
    std::string body = "{\"api_key\":" + nlohmann::json(apiKey).dump() + ",\"events\":[";
    for (std::size_t i = 0; i < count && i < events.size(); ++i) {
        if (i) body += ',';
        body += events[i].json;
    }
    body += "]}";
    return body;
}

EventUploader::EventUploader(UploadOptions options)
    : options_(options), worker_([this] { Run(); }) {}

EventUploader::~EventUploader() {
    Stop();
}

// Stopping takes both flags: stop_ ends the loop and cancel_ makes a running request give up, so
// the join need not wait out its timeout. A second call, such as the destructor's after an
// explicit Stop, finds nothing to join.
void EventUploader::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    cancel_ = true;
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void EventUploader::Configure(std::string url, std::string apiKey) {
    std::lock_guard lock(mutex_);
    url_ = std::move(url);
    apiKey_ = std::move(apiKey);
    wake_.notify_all();
}

void EventUploader::SetAllowed(bool allowed) {
    std::lock_guard lock(mutex_);
    if (allowed_ == allowed) return;
    allowed_ = allowed;
    wake_.notify_all();
}

void EventUploader::Add(QueuedEvent event) {
    std::lock_guard lock(mutex_);
    const bool wasEmpty = pending_.empty();
    pending_.push_back(std::move(event));
    // A worker that sleeps for lack of events needs only the first one to wake it. Other waits end
    // by time or through the other setters.
    if (wasEmpty) wake_.notify_all();
}

void EventUploader::ForgetThrough(std::int32_t seq) {
    std::lock_guard lock(mutex_);
    while (!pending_.empty() && pending_.front().seq <= seq) pending_.pop_front();
}

// Reading also clears the mark, so each value is handed over once. If batches ending at seq 100
// and 200 settle between two calls, the caller gets just 200, which covers both.
std::optional<std::int32_t> EventUploader::TakeSettledThrough() {
    std::lock_guard lock(mutex_);
    return std::exchange(settled_, std::nullopt);
}

UploadFigures EventUploader::Figures() const {
    std::lock_guard lock(mutex_);
    return figures_;
}

std::size_t EventUploader::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

// Call with mutex_ held. The mark moves even when the batch has already been forgotten, and it
// never goes down while it waits to be taken.
void EventUploader::Settle(std::int32_t lastSeq) {
    // The main thread may have forgotten some of the batch meanwhile (a full queue): only what
    // is still here leaves.
    while (!pending_.empty() && pending_.front().seq <= lastSeq) pending_.pop_front();
    if (!settled_ || *settled_ < lastSeq) settled_ = lastSeq;
    failuresInRow_ = 0;
}

void EventUploader::Run() {
    HttpPost http;
    std::mt19937_64 jitter(std::random_device{}());
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::unique_lock lock(mutex_);
    while (!stop_) {
        const bool ready = allowed_ && !pending_.empty() && !url_.empty() && !apiKey_.empty();
        if (!ready) {
            wake_.wait(lock);
            continue;
        }
        // Every wake comes back through these checks, so a new event or a Configure call during a
        // backoff does not cut it short.
        if (std::chrono::steady_clock::now() < retryAt_) {
            wake_.wait_until(lock, retryAt_);
            continue;
        }
        const std::size_t count = std::min(options_.batchSize, pending_.size());
        const std::int32_t lastSeq = pending_[count - 1].seq;
        // Body and address are copies made under the lock, because Configure, Add and
        // ForgetThrough may change the originals while the request runs. With a batch size of 100,
        // 250 waiting events go out as 100, 100 and 50.
        const std::string body = UploadBody(apiKey_, pending_, count);
        const std::string url = url_;
        ++figures_.requests;
        lock.unlock();
        const HttpAnswer answer = http.PostJson(url, body, options_.requestTimeout, cancel_);
        lock.lock();
        switch (ClassifyAnswer(answer)) {
            case UploadOutcome::Delivered:
                figures_.delivered += count;
                Settle(lastSeq);
                if (options_.logging) Log::Debug("Analytics: {} events delivered", count);
                break;
            case UploadOutcome::Drop:
                figures_.refused += count;
                Settle(lastSeq);
                Log::Warning(
                    "Analytics: the server refused a batch of {} events (status {}); "
                    "they are dropped",
                    count, answer.status);
                break;
            // Nothing leaves pending_, so the next attempt starts again from the oldest event. A
            // cancelled request also ends up here, and the loop then exits on stop_.
            case UploadOutcome::Retry: {
                ++figures_.failures;
                ++failuresInRow_;
                const auto wait = Jittered(
                    BackoffCeiling(failuresInRow_, options_.backoffBase, options_.backoffCap),
                    share(jitter));
                retryAt_ = std::chrono::steady_clock::now() + wait;
                if (options_.logging) {
                    if (answer.transportError)
                        Log::Debug("Analytics: upload failed ({}); next try in {} ms", answer.error,
                                   wait.count());
                    else
                        Log::Debug("Analytics: server answered {}; next try in {} ms",
                                   answer.status, wait.count());
                }
                break;
            }
        }
    }
}

}  // namespace vm
