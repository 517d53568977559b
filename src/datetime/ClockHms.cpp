/*
 * Copies all three parts from a single reading, so a tick cannot split them.
 */
#include "datetime/ClockHms.h"

#include "platform/Clock.h"

ClockHms::ClockHms()
{
    const platform::BrokenDownTime now = platform::clock().localNow();
    hour = now.hour;
    minute = now.minute;
    second = now.second;
}

void ClockHms::clear()
{
    hour = 0;
    minute = 0;
    second = 0;
}
