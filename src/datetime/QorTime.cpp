/*
 * Keeps a time of day as one count of minutes since midnight and derives hour, minute and text
 * from it on demand. The moves fold their result by one day at most, so they stay within the day
 * only from a start value in range. The setters and constructors store what they are given without
 * folding, so 25:00 stays 1500 until a move changes it.
 */
#include "datetime/QorTime.h"

#include "datetime/DayMinutes.h"
#include "datetime/TextFields.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"
#include "platform/Clock.h"

#include <charconv>

namespace {

// YYYYMMDDTHHMM: the hour at 9 and the minute at 11, two digits each.
constexpr std::size_t icalHourPos = 9;
constexpr std::size_t icalMinutePos = 11;
constexpr std::size_t icalMinLength = 13;

// The calendar writes the times of every shown event on every paint: built in place.
void appendTwoDigitsOrMore(std::string& io_text, int i_value)
{
    if (i_value < 10)
        io_text += '0';
    // Twelve characters hold any 32-bit int with its sign (at most 11), so to_chars cannot run out
    // of room.
    char digits[12];
    io_text.append(digits, std::to_chars(digits, digits + sizeof digits, i_value).ptr);
}

}  // namespace

QorTime::QorTime(const std::string& i_icalDateTime)
{
    // A shorter text would leave the minute (or the hour) half read.
    if (i_icalDateTime.size() < icalMinLength)
        throw UsrError(std::string("Die Uhrzeit im iCalendar-Zeitpunkt "_w1252) + quotedForMsg(i_icalDateTime) +
                       std::string(" fehlt oder ist unvollständig (erwartet JJJJMMTTTHHMM)."_w1252));
    // The character at position 8 is not checked: 20240315T0930 gives 9 and 30, stored as 570.
    const int hour = static_cast<int>(decStringToUint(cutField(i_icalDateTime, icalHourPos, 2)));
    const int minute = static_cast<int>(decStringToUint(cutField(i_icalDateTime, icalMinutePos, 2)));
    minutes = hour * 60 + minute;
}

std::string QorTime::getTimeStr() const
{
    return getTimeStrSep(':');
}

std::string QorTime::getTimeStrSep(char i_sep) const
{
    std::string text;
    appendTwoDigitsOrMore(text, minutes / 60);
    text += i_sep;
    appendTwoDigitsOrMore(text, minutes % 60);
    return text;
}

std::string QorTime::getCompactTimeStr() const
{
    // Cutting at the fixed positions 0 and 3 needs a two-digit hour, which holds for 0 to 99
    // hours.
    const std::string text = getTimeStr();
    return text.substr(0, 2) + text.substr(3, 2);
}

void QorTime::setToNow()
{
    const platform::BrokenDownTime now = platform::clock().localNow();
    minutes = now.hour * 60 + now.minute;
}

void QorTime::incMin()
{
    if (++minutes >= minutesPerDay)
        minutes -= minutesPerDay;
}

void QorTime::decMin()
{
    if (--minutes < 0)
        minutes += minutesPerDay;
}

// Both hour steps fold the result back by one day either way, so a time held out of the day's
// range moves toward it.
void QorTime::addHourStep(int i_minutes)
{
    // From 23:30 a step on gives 1410 + 60 = 1470, folded to 30; from 00:30 a step back gives -30,
    // folded to 1410.
    minutes += i_minutes;
    if (minutes >= minutesPerDay)
        minutes -= minutesPerDay;
    if (minutes < 0)
        minutes += minutesPerDay;
}

void QorTime::incHour()
{
    addHourStep(60);
}

void QorTime::decHour()
{
    addHourStep(-60);
}

int QorTime::setHourMin(int i_hour, int i_minute)
{
    minutes = i_hour * 60 + i_minute;
    return minutes;
}

void QorTime::setHour(int i_hour)
{
    minutes = i_hour * 60 + getMin();
}

void QorTime::setMin(int i_minute)
{
    minutes = getHour() * 60 + i_minute;
}

void QorTime::addMins(int i_num)
{
    if (i_num < 0) {
        subMins(-i_num);
        return;
    }
    // The remainder keeps the step to one day at most, so the single fold below is enough. A step
    // of exactly one day passes unreduced and folds back to the start value.
    if (i_num > minutesPerDay)
        i_num %= minutesPerDay;
    minutes += i_num;
    if (minutes >= minutesPerDay)
        minutes -= minutesPerDay;
}

void QorTime::subMins(int i_num)
{
    if (i_num < 0) {
        addMins(-i_num);
        return;
    }
    if (i_num > minutesPerDay)
        i_num %= minutesPerDay;
    // 00:10 less 1500 minutes: the remainder is 60, 10 - 60 = -50, and the fold gives 1390, which
    // is 23:10.
    minutes -= i_num;
    if (minutes < 0)
        minutes += minutesPerDay;
}

void QorTime::addHours(int i_num)
{
    if (i_num < 0) {
        subHours(-i_num);
        return;
    }
    if (i_num > 24)
        i_num %= 24;
    minutes += 60 * i_num;
    if (minutes >= minutesPerDay)
        minutes -= minutesPerDay;
}

void QorTime::subHours(int i_num)
{
    if (i_num < 0) {
        addHours(-i_num);
        return;
    }
    if (i_num > 24)
        i_num %= 24;
    minutes -= 60 * i_num;
    if (minutes < 0)
        minutes += minutesPerDay;
}
