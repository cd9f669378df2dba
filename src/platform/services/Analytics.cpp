/*
 * Passes each event to the installed backend, or holds it in a bounded queue while there is none.
 * Init drains that queue oldest first, so the backend sees early events before those logged after
 * Init returns. Pump and Shutdown do nothing without a backend and leave the queue alone.
 */
#include "platform/services/Analytics.h"

#include "platform/engine/Log.h"

namespace vm {

Analytics& Analytics::Instance() {
    static Analytics instance;
    return instance;
}

void Analytics::Init(std::unique_ptr<IAnalytics> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    while (!buffered_.empty()) {
        Pending event = std::move(buffered_.front());
        buffered_.pop_front();
        // An event logged with an empty map still goes to the two-argument overload, because the
        // flag decides and not the map's size.
        if (event.hasParams)
            backend_->LogEvent(event.name, event.params);
        else
            backend_->LogEvent(event.name);
    }
    warnedOverflow_ = false;
}

void Analytics::Reset() {
    backend_.reset();
    buffered_.clear();
    warnedOverflow_ = false;
}

void Analytics::LogEvent(const std::string& name) {
    if (backend_) {
        backend_->LogEvent(name);
        return;
    }
    Buffer({name, false, {}});
}

void Analytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (backend_) {
        backend_->LogEvent(name, params);
        return;
    }
    Buffer({name, true, params});
}

void Analytics::Pump() {
    if (backend_) backend_->Pump();
}

void Analytics::Shutdown() {
    if (backend_) backend_->Shutdown();
}

void Analytics::Buffer(Pending event) {
    if (buffered_.size() >= kMaxBufferedEvents) {
        if (!warnedOverflow_) {
            Log::Warning("Analytics: more than {} events before start-up; dropping the oldest",
                         kMaxBufferedEvents);
            warnedOverflow_ = true;
        }
        // With 512 events held, one leaves before the push below, so the size stays at 512.
        buffered_.pop_front();
    }
    buffered_.push_back(std::move(event));
}

}  // namespace vm
