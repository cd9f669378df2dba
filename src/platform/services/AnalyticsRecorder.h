#pragma once
// AnalyticsRecorder: an analytics backend that keeps every event in memory, in order.
// Tests install it with Analytics::Instance().Init and read `events`.

#include "platform/services/Analytics.h"

#include <string>
#include <vector>

namespace vm {

struct RecordedEvent {
    std::string name;
    AnalyticsParams params;  // empty for an event sent without properties
    bool hasParams = false;

    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

class AnalyticsRecorder final : public IAnalytics {
  public:
    void LogEvent(const std::string& name) override { events.push_back({name, {}, false}); }
    void LogEvent(const std::string& name, const AnalyticsParams& params) override {
        events.push_back({name, params, true});
    }

    // Installs a fresh recorder as the backend of Analytics::Instance() and returns it.
    static AnalyticsRecorder& Install();

    std::vector<RecordedEvent> events;
};

}  // namespace vm
