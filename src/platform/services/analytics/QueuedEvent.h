#pragma once
// One analytics event waiting in the queue: its place in the queue and its upload form (a JSON
// object, built when it was logged).

#include <cstdint>
#include <string>

namespace vm {

struct QueuedEvent {
    std::int32_t seq = 0;
    std::string json;
};

}  // namespace vm
