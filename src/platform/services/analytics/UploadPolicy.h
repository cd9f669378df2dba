#pragma once
// What the upload worker does with an answer, and how long it waits before trying again.
//
//   2xx                      -> Delivered: the batch leaves the queue
//   429, 5xx, no answer      -> Retry: the same batch again after a backoff
//   any other status         -> Drop: the server will never take this batch (a warning says so)
//
// The backoff doubles with each failure in a row from `base` up to `cap`, and a random share
// of it (half to all of it) is taken so that many games cut off together do not come back in
// step.

#include "platform/services/analytics/HttpPost.h"

#include <chrono>
#include <cstdint>

namespace vm {

enum class UploadOutcome { Delivered, Retry, Drop };

[[nodiscard]] UploadOutcome ClassifyAnswer(const HttpAnswer& answer);

// The wait before attempt number `failures` + 1 (failures >= 1), before jitter.
[[nodiscard]] std::chrono::milliseconds BackoffCeiling(int failures, std::chrono::milliseconds base,
                                                       std::chrono::milliseconds cap);
// `ceiling` scaled by `share` in [0, 1] onto [ceiling / 2, ceiling].
[[nodiscard]] std::chrono::milliseconds Jittered(std::chrono::milliseconds ceiling, double share);

}  // namespace vm
