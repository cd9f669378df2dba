#pragma once
// Where "now" comes from. The game reads the device's local wall time; tests set it.

#include "platform/engine/DateTime.h"

#include <memory>

namespace vm {

class IClock {
public:
    virtual ~IClock() = default;
    // The current local date and time.
    virtual DateTime Now() const = 0;
};

// The machine's local time.
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
};

// A clock that only moves when told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime now = DateTime::FromCivil(2026, 1, 1, 12)) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace vm
