/*
 * Turns an answer into the batch's fate and a run of failures into a waiting time, with pure
 * functions that keep no state.
 */
#include "platform/services/analytics/UploadPolicy.h"

#include <algorithm>

namespace vm {

UploadOutcome ClassifyAnswer(const HttpAnswer& answer) {
    if (answer.transportError) return UploadOutcome::Retry;
    if (answer.status >= 200 && answer.status < 300) return UploadOutcome::Delivered;
    if (answer.status == 429 || answer.status >= 500) return UploadOutcome::Retry;
    return UploadOutcome::Drop;
}

std::chrono::milliseconds BackoffCeiling(int failures, std::chrono::milliseconds base,
                                         std::chrono::milliseconds cap) {
    std::chrono::milliseconds wait = base;
    // Stopping at the cap also keeps a long run of failures from overflowing. With base 1000 and
    // cap 300000, failure 4 gives 8000 and failure 10 gives 300000.
    for (int i = 1; i < failures && wait < cap; ++i) wait *= 2;
    return std::min(wait, cap);
}

std::chrono::milliseconds Jittered(std::chrono::milliseconds ceiling, double share) {
    share = std::clamp(share, 0.0, 1.0);
    // A ceiling of 8000 with share 0.25 gives 4000 + 1000 = 5000.
    const auto half = ceiling.count() / 2;
    return std::chrono::milliseconds(
        half + static_cast<std::int64_t>(static_cast<double>(ceiling.count() - half) * share));
}

}  // namespace vm
