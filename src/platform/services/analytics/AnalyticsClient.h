#pragma once
// AnalyticsClient: the product analytics backend of Analytics::Instance().
//
//   auto client = std::make_unique<AnalyticsClient>();
//   client->SetServerUrl(endpoint);
//   client->EnableLogging(true);
//   client->TrackSessionEvents(true);
//   client->Initialize(apiKey);
//   Analytics::Instance().Init(std::move(client));   // then Analytics::Instance().Pump() a frame
//
// LogEvent builds the event's upload form (name, device id, time in ms, session id, insert id,
// integer properties) and appends it to the DurableEventQueue before it returns: a pending write
// of the store, committed by Pump with one Save per frame in which events were logged. So a
// kill -9 loses at most the events logged since the last frame's Pump. A worker thread
// (EventUploader) sends the committed queue in batches (an event is handed to it only once its
// commit succeeded); events leave the store only once the server took
// them (or refused them for good), so a kill between the two sends them again with the same
// insert ids, which the server uses to count each once.
//
// Nothing is sent while the endpoint is not an https address (plain http only to the
// loopback), the key is empty, or the player has not agreed to the transfer
// (TransferConsent.h): the events then wait in the queue, which keeps at most `maxQueued`,
// dropping (and counting, and saying in the log) the oldest.
//
// Its own log lines (EnableLogging) carry counts, statuses and generic errors, never the key,
// the address, the device id or an event. Main thread only, except the worker's own work.

#include "platform/services/Analytics.h"
#include "platform/services/analytics/DurableEventQueue.h"
#include "platform/services/analytics/EventUploader.h"
#include "platform/services/settings/Secret.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vm {

struct AnalyticsClientOptions {
    std::size_t maxQueued = 10000;
    UploadOptions upload;
    // Milliseconds since 1970-01-01 UTC; null: the system clock.
    std::function<std::int64_t()> clockMs;
};

class AnalyticsClient final : public IAnalytics {
  public:
    static constexpr const char* kSessionStart = "session_start";
    static constexpr const char* kSessionEnd = "session_end";
    static constexpr std::string_view kDeviceIdKey = "AnalyticsDeviceId";

    explicit AnalyticsClient(AnalyticsClientOptions options = {});
    ~AnalyticsClient() override;

    void SetServerUrl(std::string url);
    void EnableLogging(bool on);
    void TrackSessionEvents(bool on);
    // Starts the session (its start event when tracked) and the upload worker.
    void Initialize(const Secret& apiKey);
    [[nodiscard]] bool IsInitialized() const { return uploader_ != nullptr; }

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    // Once a frame: commits the frame's events, removes what the server took, passes on the
    // transfer choice.
    void Pump() override;
    // The session's end event, a last commit, the worker stopped. Events logged later are
    // still queued (and sent by the next start).
    void Shutdown() override;

    [[nodiscard]] std::size_t QueuedCount() const { return queue_.size(); }
    [[nodiscard]] std::uint64_t DroppedThisSession() const { return queue_.DroppedNow(); }
    [[nodiscard]] UploadFigures Figures() const;
    [[nodiscard]] std::int64_t SessionId() const { return sessionId_; }

  private:
    void Append(const std::string& name, const AnalyticsParams* params);
    [[nodiscard]] std::int64_t NowMs() const;
    [[nodiscard]] bool UploadAllowed();

    AnalyticsClientOptions options_;
    DurableEventQueue queue_;
    std::string deviceId_;
    std::string url_;
    std::string apiKey_;
    bool trackSessions_ = false;
    bool shutDown_ = false;
    bool warnedAddress_ = false;
    std::uint64_t reportedDrops_ = 0;
    std::int64_t sessionId_ = -1;
    std::vector<QueuedEvent> loaded_;      // committed, for the worker Initialize starts
    std::deque<QueuedEvent> uncommitted_;  // logged since the last commit: not sent yet
    std::unique_ptr<EventUploader> uploader_;
};

}  // namespace vm
