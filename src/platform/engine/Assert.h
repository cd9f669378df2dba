#pragma once
// Three tiers of errors:
//  - VM_ASSERT: a bug in our code. Logs and aborts, in every build.
//  - VM_CHECK / VM_CHECK_RETURN: a runtime or content problem. Logs an error and lets the caller
//    carry on (VM_CHECK yields the condition; VM_CHECK_RETURN returns from the function).
//  - [[nodiscard]] results (Result<T>, bool) for I/O and queries that can fail.
// Nothing throws across the frame loop.

#include "platform/engine/Log.h"

#include <cstdlib>

#define VM_ASSERT(cond)                                                              \
    do {                                                                             \
        if (!(cond)) {                                                               \
            ::vm::Log::Error("assertion failed: {} ({}:{})", #cond, __FILE__, __LINE__); \
            ::vm::Log::Flush();                                                      \
            std::abort();                                                            \
        }                                                                            \
    } while (false)

#define VM_CHECK(cond, ...) \
    ((cond) ? true : (::vm::Log::Error(__VA_ARGS__), false))

#define VM_CHECK_RETURN(cond, retval, ...) \
    do {                                   \
        if (!(cond)) {                     \
            ::vm::Log::Error(__VA_ARGS__); \
            return retval;                 \
        }                                  \
    } while (false)
