#include "datetime/ClockReadings.h"

#include "foundation/NumConv.h"
#include "platform/Clock.h"
#include "platform/LocalZone.h"

namespace {

platform::BrokenDownTime localNow()
{
    return platform::clock().localNow();
}

platform::BrokenDownTime utcNow()
{
    return platform::clock().utcNow();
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
