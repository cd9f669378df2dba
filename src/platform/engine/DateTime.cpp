/*
 * Converts between calendar fields and a signed count of milliseconds since 1970, the only state a
 * DateTime holds. FromCivil folds the fields into the count, and the getters split it again on
 * each call, using floor division so that times before 1970 land on the right day.
 */
#include "platform/engine/DateTime.h"

#include <cmath>
#include <cstdio>

namespace vm {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 gives
    // 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t y;
    unsigned m, d;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing: the era's last day, 146096, becomes
    // 145999 and gives year 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Moves January and February back into the calendar year that starts with them.
    return {y + (m <= 2), m, d};
}

// Plain division truncates towards zero: -1 ms would give day 0, while this gives -1, which is
// 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Time fields are simply added, so hour 24 yields the next midnight.
    return DateTime(days * kMsPerDay + int64_t(hour) * 3'600'000 + int64_t(minute) * 60'000 +
                    int64_t(second) * 1000 + millisecond);
}

int DateTime::Year() const { return int(CivilFromDays(FloorDiv(ms_, kMsPerDay)).y); }
int DateTime::Month() const { return int(CivilFromDays(FloorDiv(ms_, kMsPerDay)).m); }
int DateTime::Day() const { return int(CivilFromDays(FloorDiv(ms_, kMsPerDay)).d); }
int DateTime::Hour() const { return int((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 3'600'000); }
int DateTime::Minute() const {
    return int((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 60'000 % 60);
}
int DateTime::Second() const {
    return int((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 1000 % 60);
}
int DateTime::Millisecond() const { return int(ms_ - FloorDiv(ms_, 1000) * 1000); }

DateTime DateTime::Date() const { return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond, since truncation could lose one when the product falls
    // just below a whole number.
    return DateTime(ms_ + static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buf;
}

}  // namespace vm
