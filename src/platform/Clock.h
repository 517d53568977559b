#pragma once

#include <cstdint>

namespace platform {

// A moment broken down into calendar fields, as the local or the UTC clock shows it.
struct BrokenDownTime {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;  // 0..59
    int millisecond = 0;
};

// The only place that reads the computer's clocks. Tests install a fake one.
class Clock {
public:
    virtual ~Clock() = default;

    virtual BrokenDownTime localNow() const = 0;
    virtual BrokenDownTime utcNow() const = 0;
    // Milliseconds of a monotonic counter; only differences are meaningful.
    virtual std::int64_t monotonicMs() const = 0;
    // Returns once the monotonic counter has reached i_monotonicMs.
    virtual void waitUntil(std::int64_t i_monotonicMs) const;
};

// The clock in use: the system clock unless a test has installed another one.
const Clock& clock();

// Installs i_clock for the lifetime of this object and restores the previous one after it.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& i_clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous;
};

}  // namespace platform
