#pragma once

// A broken-down date and time with the members the Windows system-time record has:
// the form in which the zone rules and the date controls hand over dates.
struct SysTime {
    int wYear = 0;
    int wMonth = 0;
    int wDayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
    int wDay = 0;
    int wHour = 0;
    int wMinute = 0;
    int wSecond = 0;
    int wMilliseconds = 0;

    bool operator==(const SysTime&) const = default;
};
