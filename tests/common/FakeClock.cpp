/*
 * Derives local and UTC time from a single stored UTC instant in milliseconds, so the two cannot
 * drift apart. advanceMs and waitUntil move that instant and the monotonic count by the same
 * amount, while setLocal changes the instant alone, as setting a wall clock does.
 */
#include "FakeClock.h"

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Division in C++ rounds toward zero, so -1 / 1000 is 0; the correction makes it -1, and
    // breakDown then gets 999 ms instead of a negative remainder.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

platform::BrokenDownTime breakDown(std::int64_t i_ms)
{
    const auto t = static_cast<std::time_t>(floorDiv(i_ms, 1000));
    std::tm tm{};
    gmtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
            static_cast<int>(i_ms - floorDiv(i_ms, 1000) * 1000)};
}

}  // namespace

FakeClock::FakeClock(int i_year, int i_month, int i_day, int i_hour, int i_minute, int i_second,
                     int i_utcOffsetMinutes)
    : utcOffsetMinutes(i_utcOffsetMinutes)
{
    setLocal(i_year, i_month, i_day, i_hour, i_minute, i_second);
}

std::tm brokenDownTm(int i_year, int i_month, int i_day, int i_hour, int i_minute, int i_second)
{
    std::tm tm{};
    tm.tm_year = i_year - 1900;
    tm.tm_mon = i_month - 1;
    tm.tm_mday = i_day;
    tm.tm_hour = i_hour;
    tm.tm_min = i_minute;
    tm.tm_sec = i_second;
    return tm;
}

void FakeClock::setLocal(int i_year, int i_month, int i_day, int i_hour, int i_minute, int i_second)
{
    std::tm tm = brokenDownTm(i_year, i_month, i_day, i_hour, i_minute, i_second);
    const std::int64_t localSeconds = timegm(&tm);
    // With an offset of 60 minutes, 12:00 local is stored as 11:00 UTC.
    utcMs = (localSeconds - std::int64_t{utcOffsetMinutes} * 60) * 1000;
}

void FakeClock::advanceMs(std::int64_t i_ms)
{
    utcMs += i_ms;
    monotonic += i_ms;
}

void FakeClock::waitUntil(std::int64_t i_monotonicMs) const
{
    // A time already reached changes nothing, so waiting cannot turn the clock back.
    if (i_monotonicMs > monotonic) {
        utcMs += i_monotonicMs - monotonic;
        monotonic = i_monotonicMs;
    }
}

platform::BrokenDownTime FakeClock::localNow() const
{
    return breakDown(utcMs + std::int64_t{utcOffsetMinutes} * 60'000);
}

platform::BrokenDownTime FakeClock::utcNow() const
{
    return breakDown(utcMs);
}
