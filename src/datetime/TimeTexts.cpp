/*
 * Converts between clock texts and minute counts, and words the length of time between two times
 * of day. Reading goes through the lenient field helpers, so a text that is long enough gives a
 * number whatever its characters are.
 */
#include "datetime/TimeTexts.h"

#include "datetime/SummerTimeRule.h"
#include "datetime/TextFields.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"

int timeStrToMins(const std::string& i_text)
{
    // HH:MM has the minute at 3, H:MM at 2.
    const bool twoDigitHour = i_text.size() > 4;
    const std::size_t minutePos = twoDigitHour ? 3 : 2;
    // A text too short for its minute is refused as the user's error, naming the text.
    if (i_text.size() < minutePos)
        throw UsrError("Die Uhrzeit " + quotedForMsg(i_text) + " ist zu kurz (erwartet HH:MM oder H:MM).");
    // The leading 0 gives H:MM the same two-character hour as HH:MM. "9:" just passes the length
    // check: hour "09" and an empty minute field make 540.
    const std::string hourText = twoDigitHour ? i_text.substr(0, 2) : "0" + i_text.substr(0, 1);
    return leadingIntOf(hourText) * 60 + leadingIntOf(cutField(i_text, minutePos, 2));
}

int hmToMins(int i_hour, int i_minute)
{
    return i_hour * 60 + i_minute;
}

int minsToHours(int i_minutes)
{
    // Division and remainder both truncate toward zero, so -90 splits into -1 and -30, which
    // hmToMins joins to -90 again.
    return i_minutes / 60;
}

int minsToMinutePart(int i_minutes)
{
    return i_minutes % 60;
}

std::string minsToTimeStr(int i_minutes)
{
    return QorTime(i_minutes).getTimeStr();
}

std::string getTimeSpanStr(const QorTime& i_a, const QorTime& i_b, int i_extraMins)
{
    // The order of the two times does not matter: 08:00 and 09:30 give 90 either way. The extra
    // minutes are added after the absolute value, so negative ones shorten the span.
    const int total = absInt(i_b.getMinutes() - i_a.getMinutes()) + i_extraMins;
    const int hours = total / 60;
    const int minutes = total - 60 * hours;
    if (hours > 0 && minutes == 0)
        return "genau " + intToStr(hours) + (hours > 1 ? " Stunden" : " Stunde");
    if (hours > 0)
        return intToStr(hours) + ":" + intToStrPadded(minutes, 2, true) + " h";
    if (minutes > 0)
        return intToStr(minutes) + (minutes > 1 ? " Minuten" : " Minute");
    // Reached when the total is zero or negative.
    return {};
}

bool isBuiltInSummerTimeRule(int i_type)
{
    return i_type == EUROPE_STRTYPE || i_type == USA_STRTYPE;
}

int absInt(int i_value)
{
    return i_value < 0 ? -i_value : i_value;
}
