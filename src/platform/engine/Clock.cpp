/*
 * Reads the system clock and breaks it down into local calendar fields for a DateTime.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <ctime>

namespace vm {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // std::tm counts years from 1900 and months from 0, hence the offsets.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec, ms);
}

}  // namespace vm
