/*
 * Builds the JSON text of one event by appending straight to a string, with AppendJsonString
 * quoting the free text. UploadBody later joins these strings unparsed, so each result has to be a
 * complete object.
 */
#include "platform/services/analytics/EventJson.h"

namespace vm {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string EventJson(const EventFields& f) {
    std::string out;
    out.reserve(160 + f.name.size());
    out += "{\"event_type\":";
    AppendJsonString(out, f.name);
    out += ",\"device_id\":";
    AppendJsonString(out, f.deviceId);
    out += ",\"time\":";
    out += std::to_string(f.timeMs);
    out += ",\"session_id\":";
    out += std::to_string(f.sessionId);
    out += ",\"insert_id\":\"";
    out += f.deviceId;
    out += '-';
    out += std::to_string(f.sessionId);
    out += '-';
    out += std::to_string(f.seq);
    out += '"';
    // With null or empty params the event_properties member is left out altogether, not written as
    // an empty object.
    if (f.params && !f.params->empty()) {
        out += ",\"event_properties\":{";
        bool first = true;
        for (const auto& [key, value] : *f.params) {
            if (!first) out += ',';
            first = false;
            AppendJsonString(out, key);
            out += ':';
            out += std::to_string(value);
        }
        out += '}';
    }
    out += '}';
    return out;
}

}  // namespace vm
