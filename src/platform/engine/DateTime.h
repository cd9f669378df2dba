#pragma once
// A plain calendar date and time with millisecond precision and no time zone: the game reads
// the device's local time and does its day arithmetic on it as given.

#include <cstdint>
#include <string>

namespace vm {

class DateTime {
public:
    DateTime() = default;  // 1970-01-01 00:00:00
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    static DateTime FromMilliseconds(int64_t msSince1970) { return DateTime(msSince1970); }

    int Year() const;
    int Month() const;   // 1..12
    int Day() const;     // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // Midnight at the start of this date.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    int64_t MillisecondsSince1970() const { return ms_; }
    // Seconds from `earlier` to this, with the fraction.
    double SecondsSince(const DateTime& earlier) const { return double(ms_ - earlier.ms_) / 1000.0; }

    // "2026-12-23 14:05:09"
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t ms) : ms_(ms) {}
    int64_t ms_ = 0;
};

}  // namespace vm
