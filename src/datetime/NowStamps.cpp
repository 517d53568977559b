/*
 * Formats the current moment for display, ISO, iCalendar and file names. Most functions take one
 * clock reading, turn it into a QorDateTime where conversion or formatting needs it, and append
 * the parts that type does not hold, such as milliseconds. Reading the clock again for those parts
 * could mix two different seconds.
 */
#include "datetime/NowStamps.h"

#include "datetime/QorDateTime.h"
#include "foundation/NumConv.h"
#include "platform/Clock.h"

#include <algorithm>

namespace {

// The result has a time, which the conversion to UTC requires.
QorDateTime toDateTime(const platform::BrokenDownTime& i_moment)
{
    return {CDate(i_moment.day, i_moment.month, i_moment.year), QorTime(i_moment.hour, i_moment.minute),
            i_moment.second};
}

std::string threeDigits(int i_value)
{
    return intToStrPadded(i_value, 3, true);
}

}  // namespace

std::string getNowDateTimeSecStr()
{
    QorDateTime now;
    now.setToNow();
    return now.getDateTimeSecStr();
}

std::string getNowIsoStampStr(int i_precision, bool i_local)
{
    const platform::BrokenDownTime moment = platform::clock().localNow();
    QorDateTime now = toDateTime(moment);
    if (!i_local)
        now.toUtcByRegionRule();
    std::string text = now.getIsoDateTimeStr(i_precision);
    // The milliseconds must precede the "Z"; 7 is written as ".007".
    if (i_precision == 2)
        text += "." + threeDigits(moment.millisecond);
    if (!i_local)
        text += "Z";
    return text;
}

std::string getNowUtcIcalStampStr()
{
    const platform::BrokenDownTime moment = platform::clock().localNow();
    QorDateTime now = toDateTime(moment);
    now.setSeconds(0);
    now.toUtcByRegionRule();
    // The conversion moves whole minutes, so the seconds of the original reading still fit and are
    // appended as text.
    return now.getIcalDateTimeNoSecStr() + twoDigits(moment.second) + "Z";
}

std::string getNowFileStampStr()
{
    const platform::BrokenDownTime moment = platform::clock().localNow();
    refreshCachedToday();
    return intToStr(moment.year) + "-" + twoDigits(moment.month) + "-" + twoDigits(moment.day) + "-" +
           twoDigits(moment.hour) + "-" + twoDigits(moment.minute) + "-" + twoDigits(moment.second);
}

std::string getNowFileStampMillisStr()
{
    const platform::BrokenDownTime moment = platform::clock().localNow();
    refreshCachedToday();
    std::string text = toDateTime(moment).getDateTimeSecStr() + "-" + threeDigits(moment.millisecond);
    // Windows file names cannot contain colons: "05.03.2024 14:07:09-042" becomes "05-03-2024
    // 14-07-09-042".
    std::replace(text.begin(), text.end(), '.', '-');
    std::replace(text.begin(), text.end(), ':', '-');
    return text;
}
