#include "datetime/ClockReadings.h"

#include "datetime/CDate.h"
#include "datetime/SysZoneInfo.h"
#include "foundation/NumConv.h"
#include "platform/Clock.h"
#include "platform/LocalZone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

platform::BrokenDownTime localNow()
{
    return platform::clock().localNow();
}

platform::BrokenDownTime utcNow()
{
    return platform::clock().utcNow();
}

// Milliseconds of a reading counted from one fixed day: the local and the UTC reading of one
// moment differ by the zone's offset.
std::int64_t readingMs(const platform::BrokenDownTime& i_reading)
{
    const std::int64_t day = CDate(i_reading.day, i_reading.month, i_reading.year).getAbsDayNum();
    return ((day * 24 + i_reading.hour) * 60 + i_reading.minute) * 60'000 + i_reading.second * 1000 +
           i_reading.millisecond;
}

}  // namespace

std::string getCurrTimeCStr()
{
    const platform::BrokenDownTime now = localNow();
    return twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" + twoDigits(now.second);
}

std::string getCurrTimeSecStr()
{
    return getCurrTimeCStr();
}

std::string getCurrTimeStr()
{
    const platform::BrokenDownTime now = localNow();
    return twoDigits(now.hour) + ":" + twoDigits(now.minute);
}

std::string getCurrSecondStr()
{
    return twoDigits(localNow().second);
}

int getCurrTimeInMins()
{
    const platform::BrokenDownTime now = localNow();
    return now.hour * 60 + now.minute;
}

int getCurrHour()
{
    return localNow().hour;
}

int getCurrMinute()
{
    return localNow().minute;
}

int getCurrSecond()
{
    return localNow().second;
}

void getCurrHms(int& o_hour, int& o_minute, int& o_second)
{
    const platform::BrokenDownTime now = localNow();
    o_hour = now.hour;
    o_minute = now.minute;
    o_second = now.second;
}

int getCurrMillis()
{
    return localNow().millisecond;
}

std::string getCurrMillisStr()
{
    return intToStrPadded(getCurrMillis(), 3, true);
}

int getUtcYear()
{
    return utcNow().year;
}

int getUtcMonth()
{
    return utcNow().month;
}

int getUtcDay()
{
    return utcNow().day;
}

int getUtcHour()
{
    return utcNow().hour;
}

int getUtcMinute()
{
    return utcNow().minute;
}

bool isLocalClockInSummerTime()
{
    // The two readings follow one another: the offset is the whole number of minutes nearest them.
    const std::int64_t offsetMs = readingMs(localNow()) - readingMs(utcNow());
    const long offsetMin = std::lround(static_cast<double>(offsetMs) / 60'000.0);
    const platform::ZoneRuleInfo zone = getSysTimeZoneInfo();
    const int standardMin = -(zone.bias + zone.standardBias);
    const int daylightMin = -(zone.bias + zone.daylightBias);
    // The later of the zone's two offsets is its summer time, whichever of them its rule calls standard.
    return standardMin != daylightMin && offsetMin > std::min(standardMin, daylightMin);
}

int getLocalStdOffsetHours()
{
    return static_cast<int>(-platform::localStdOffsetSecondsWest() / 3600);
}

std::string getLocalGmtOffsetStr()
{
    // intToStrPadded keeps the minus sign in front of the fill: -5 gives "-05".
    const int hours = getLocalStdOffsetHours();
    return (hours < 0 ? "GMT" : "GMT+") + intToStrPadded(hours, 2, true) + ":00";
}
