#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <ctime>

// The broken-down time of the reading given, with its other fields zero.
std::tm brokenDownTm(int i_year, int i_month, int i_day, int i_hour, int i_minute, int i_second = 0);

// A clock that stands still until the test moves it. It keeps UTC seconds and a fixed
// offset of the local zone, so local and UTC stay consistent across a move.
class FakeClock final : public platform::Clock {
public:
    // Sets the local time; i_utcOffsetMinutes is the local zone's offset east of UTC.
    FakeClock(int i_year, int i_month, int i_day, int i_hour = 12, int i_minute = 0, int i_second = 0,
              int i_utcOffsetMinutes = 60);

    void setLocal(int i_year, int i_month, int i_day, int i_hour = 12, int i_minute = 0, int i_second = 0);
    void advanceMs(std::int64_t i_ms);

    platform::BrokenDownTime localNow() const override;
    platform::BrokenDownTime utcNow() const override;
    std::int64_t monotonicMs() const override { return monotonic; }
    // Moves the clock on to i_monotonicMs at once.
    void waitUntil(std::int64_t i_monotonicMs) const override;

private:
    // A wait moves the clock, also through the const view the code under test holds.
    mutable std::int64_t utcMs = 0;
    mutable std::int64_t monotonic = 1000;
    int utcOffsetMinutes;
};
