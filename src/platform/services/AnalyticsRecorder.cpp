/*
 * Hands a new recorder to the shared Analytics, which owns it; the returned reference dangles once
 * that backend is replaced or reset.
 */
#include "platform/services/AnalyticsRecorder.h"

#include <memory>

namespace vm {

AnalyticsRecorder& AnalyticsRecorder::Install() {
    auto recorder = std::make_unique<AnalyticsRecorder>();
    // Taken before the move empties the pointer.
    AnalyticsRecorder& ref = *recorder;
    Analytics::Instance().Init(std::move(recorder));
    return ref;
}

}  // namespace vm
