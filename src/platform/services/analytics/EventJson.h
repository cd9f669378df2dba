#pragma once
// The upload form of one event, written by hand (this runs on the frame thread for every
// event): {"event_type", "device_id", "time", "session_id", "insert_id"[, "event_properties"]}.

#include "platform/services/Analytics.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

struct EventFields {
    std::string_view name;
    std::string_view deviceId;
    std::int64_t timeMs = 0;
    std::int64_t sessionId = 0;
    // The insert id is "<device id>-<session id>-<seq>": unique even if a seq is used again
    // after a crash lost the events that had it.
    std::int32_t seq = 0;
    const AnalyticsParams* params = nullptr;
};

[[nodiscard]] std::string EventJson(const EventFields& fields);
// Appends `text` as a JSON string (quoted, escaped; bytes above 0x7f pass as they are).
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace vm
