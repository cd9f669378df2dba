/*
 * Turns events into JSON, stores them in a durable queue and lets a worker upload them. Append
 * puts an event in uncommitted_; once a Save in Pump succeeds it moves to the uploader, or to
 * loaded_ while Initialize has not run. Seqs the uploader has settled come back through Pump,
 * which removes them from the queue. TrackSessionEvents has to come before Initialize for the
 * start event to be logged, and Pump has to keep running for anything to be committed or sent.
 */
#include "platform/services/analytics/AnalyticsClient.h"

#include "platform/engine/Log.h"
#include "platform/services/analytics/EventJson.h"
#include "platform/services/analytics/HttpPost.h"
#include "platform/services/analytics/TransferConsent.h"
#include "platform/store/Store.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace vm {

namespace {

// A random 128-bit id in hex: the one this installation sends as its device id.
std::string NewDeviceId() {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    // Two 64-bit values at 16 hex digits each make 32 characters, plus the terminator.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return text;
}

}  // namespace

// options_ is declared before queue_, so the bound is read from the member already filled and not
// from the moved-from parameter.
AnalyticsClient::AnalyticsClient(AnalyticsClientOptions options)
    : options_(std::move(options)), queue_(options_.maxQueued) {
    IKeyValueStore& store = Store::Get();
    deviceId_ = store.GetString(kDeviceIdKey);
    if (deviceId_.empty()) {
        deviceId_ = NewDeviceId();
        // Not saved here: the next successful Save commits it, the same one a new event carrying
        // this id must wait for before it is sent.
        store.SetString(kDeviceIdKey, deviceId_);
    }
    loaded_ = queue_.Load();
}

AnalyticsClient::~AnalyticsClient() {
    // Shutdown leaves uploader_ in place, so after it Stop is called a second time here and has to
    // tolerate that.
    if (uploader_) uploader_->Stop();
}

void AnalyticsClient::SetServerUrl(std::string url) {
    url_ = std::move(url);
    warnedAddress_ = false;
    if (uploader_) uploader_->Configure(url_, apiKey_);
}

void AnalyticsClient::EnableLogging(bool on) {
    options_.upload.logging = on;
}

void AnalyticsClient::TrackSessionEvents(bool on) {
    trackSessions_ = on;
}

void AnalyticsClient::Initialize(const Secret& apiKey) {
    // A repeated call keeps the first key, session id and worker.
    if (uploader_) return;
    apiKey_ = apiKey.Reveal();
    sessionId_ = NowMs();
    uploader_ = std::make_unique<EventUploader>(options_.upload);
    uploader_->Configure(url_, apiKey_);
    // Handed over before the session's start event is logged, so the worker gets the older seqs
    // first.
    for (QueuedEvent& event : loaded_) uploader_->Add(std::move(event));
    loaded_.clear();
    if (options_.upload.logging)
        Log::Debug("Analytics: started; key {}, {} events waiting from earlier", apiKey.State(),
                   queue_.size());
    if (trackSessions_) LogEvent(kSessionStart);
}

std::int64_t AnalyticsClient::NowMs() const {
    if (options_.clockMs) return options_.clockMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void AnalyticsClient::LogEvent(const std::string& name) {
    Append(name, nullptr);
}

void AnalyticsClient::LogEvent(const std::string& name, const AnalyticsParams& params) {
    Append(name, &params);
}

void AnalyticsClient::Append(const std::string& name, const AnalyticsParams* params) {
    // NextSeq is read for the JSON before Append takes that same seq, so the text and the store
    // key agree.
    QueuedEvent queued =
        queue_.Append(EventJson({name, deviceId_, NowMs(), sessionId_, queue_.NextSeq(), params}));
    // Dropped events must also leave the copies held in memory. With a bound of 3 and seqs 5 to 7
    // queued, appending 8 drops 5, and everything up to 5 is forgotten in loaded_, uncommitted_
    // and the worker. The new event itself survives, as the bound is at least 1.
    if (const auto droppedThrough = queue_.TakeDroppedThrough()) {
        const auto dropped = [&](const QueuedEvent& e) { return e.seq <= *droppedThrough; };
        std::erase_if(loaded_, dropped);
        while (!uncommitted_.empty() && dropped(uncommitted_.front())) uncommitted_.pop_front();
        if (uploader_) uploader_->ForgetThrough(*droppedThrough);
    }
    // Sent only once committed: an event the server saw must never be lost to a kill, or its
    // seq (and insert id) could come back with another event.
    uncommitted_.push_back(std::move(queued));
}

// Asked again at each Pump, so a changed address or transfer choice takes effect on the next
// frame.
bool AnalyticsClient::UploadAllowed() {
    if (shutDown_ || apiKey_.empty() || url_.empty()) return false;
    if (!IsUploadAddress(url_)) {
        if (!warnedAddress_)
            Log::Warning(
                "Analytics: the endpoint setting is not an https address; "
                "events stay queued");
        warnedAddress_ = true;
        return false;
    }
    return TransferDataAgreed();
}

void AnalyticsClient::Pump() {
    if (uploader_) {
        uploader_->SetAllowed(UploadAllowed());
        // Done ahead of the Save below, so these removals share the commit with the frame's new
        // events.
        if (const auto settled = uploader_->TakeSettledThrough()) queue_.RemoveThrough(*settled);
    }
    if (queue_.DroppedNow() > reportedDrops_) {
        // Only the first drop of the session is logged here; Shutdown reports the totals.
        if (reportedDrops_ == 0)
            Log::Warning("Analytics: the event queue is full; the oldest events are dropped");
        reportedDrops_ = queue_.DroppedNow();
    }
    // One commit for everything the frame logged: a kill loses at most this frame's events.
    // A failed commit keeps them pending (the store retries); they wait here until one works.
    const bool dirty = queue_.TakeDirty();
    // TakeDirty has already cleared its flag when a Save fails, so on the next frame a non-empty
    // uncommitted_ is what brings the retry.
    if ((!dirty && uncommitted_.empty()) || !Store::Get().Save()) return;
    for (QueuedEvent& event : uncommitted_) {
        if (uploader_)
            uploader_->Add(std::move(event));
        else
            loaded_.push_back(std::move(event));
    }
    uncommitted_.clear();
}

void AnalyticsClient::Shutdown() {
    if (shutDown_) return;
    // Logged before the Pump, which commits it, and shutDown_ is set only afterwards because
    // UploadAllowed refuses once it is true.
    if (trackSessions_ && uploader_) LogEvent(kSessionEnd);
    Pump();
    shutDown_ = true;
    if (uploader_) {
        uploader_->SetAllowed(false);
        uploader_->Stop();
    }
    if (queue_.DroppedNow() > 0)
        Log::Warning("Analytics: {} events were dropped this session (queue full), {} in all",
                     queue_.DroppedNow(), queue_.DroppedInAll());
}

UploadFigures AnalyticsClient::Figures() const {
    return uploader_ ? uploader_->Figures() : UploadFigures{};
}

}  // namespace vm
