/*
 * Implements construction, comparison and clock arithmetic for a date with a time of day.
 * Comparisons go through compareTo, so they share its treatment of values without a time. Minute
 * moves first hand the full hours to the hour moves and then apply the rest, and a negative amount
 * is passed to the opposite move. The arithmetic works on plain 24-hour days and knows nothing of
 * summer time.
 */
#include "datetime/QorDateTime.h"

#include "datetime/DayMinutes.h"
#include "platform/Clock.h"

namespace {

int sign(int i_value)
{
    return (i_value > 0) - (i_value < 0);
}

}  // namespace

QorDateTime::QorDateTime()
{
    const platform::BrokenDownTime now = platform::clock().localNow();
    date.set(now.day, now.month, now.year);
    time.setHourMin(now.hour, now.minute);
    seconds = now.second;
    hasTime = true;
}

QorDateTime::QorDateTime(const CDate& i_date) : date(i_date) {}

QorDateTime::QorDateTime(const CDate& i_date, const QorTime& i_time, bool i_withTime)
    : date(i_date), time(i_time), hasTime(i_withTime)
{
}

// An int as third argument lands here, a bool in the constructor above: 0 means zero seconds,
// while false means no time.
QorDateTime::QorDateTime(const CDate& i_date, const QorTime& i_time, int i_seconds)
    : date(i_date), time(i_time), seconds(i_seconds), hasTime(true)
{
}

QorDateTime::QorDateTime(int i_year, int i_month, int i_day, int i_hour, int i_minute)
    : date(i_day, i_month, i_year), time(i_hour, i_minute), hasTime(true)
{
}

QorDateTime::QorDateTime(const SysTime& i_sysTime)
{
    fromSystemTime(i_sysTime);
}

void QorDateTime::setDate(int i_day, int i_month, int i_year)
{
    date.set(i_day, i_month, i_year);
}

void QorDateTime::setMinutes(int i_minutes)
{
    time.setMinutes(i_minutes);
    hasTime = true;
}

void QorDateTime::setTime(int i_hour, int i_minute, int i_second)
{
    time.setHourMin(i_hour, i_minute);
    seconds = i_second;
    hasTime = true;
}

void QorDateTime::setToNow()
{
    *this = QorDateTime();
    // The constructor only reads the clock, so the cached today needs this separate call.
    refreshCachedToday();
}

void QorDateTime::fromSystemTime(const SysTime& i_sysTime)
{
    date.set(i_sysTime.wDay, i_sysTime.wMonth, i_sysTime.wYear);
    time.setHourMin(i_sysTime.wHour, i_sysTime.wMinute);
    seconds = i_sysTime.wSecond;
    hasTime = true;
}

SysTime QorDateTime::toSystemTime() const
{
    SysTime sysTime;
    date.toSystemTime(sysTime);
    // Without a time, the time fields stay as CDate::toSystemTime left them.
    if (hasTime) {
        sysTime.wHour = time.getHour();
        sysTime.wMinute = time.getMin();
        sysTime.wSecond = seconds;
    }
    return sysTime;
}

int QorDateTime::compareTo(const QorDateTime& i_other) const
{
    if (date != i_other.date)
        return date < i_other.date ? -1 : 1;
    // An all-day value thus equals both 8:00 and 9:00 of its date, although those two differ.
    // Sorting a mix of both kinds by these operators gives no dependable order.
    if (!hasTime || !i_other.hasTime)
        return 0;
    if (time.getMinutes() != i_other.time.getMinutes())
        return sign(time.getMinutes() - i_other.time.getMinutes());
    return sign(seconds - i_other.seconds);
}

bool QorDateTime::operator==(const QorDateTime& i_other) const
{
    return compareTo(i_other) == 0;
}

bool QorDateTime::operator>(const QorDateTime& i_other) const
{
    return compareTo(i_other) > 0;
}

bool QorDateTime::operator>=(const QorDateTime& i_other) const
{
    return compareTo(i_other) >= 0;
}

bool QorDateTime::operator<(const QorDateTime& i_other) const
{
    return compareTo(i_other) < 0;
}

// Moves the stored time even when hasTime is false, and does not change that flag; the other moves
// do the same.
void QorDateTime::addHours(int i_num)
{
    if (i_num < 0) {
        subHours(-i_num);
        return;
    }
    const int hoursLeftToday = 24 - time.getHour();
    if (i_num < hoursLeftToday) {
        time.addHours(i_num);
        return;
    }
    // At 22:30 plus 5 hours, 2 hours are left today and 3 lie beyond, giving 03:30 on the next
    // day. Plus exactly 2 gives 00:30 there, hence the extra day.
    const int beyond = i_num - hoursLeftToday;
    date.addDays(beyond / 24 + 1);
    time.setHourMin(beyond % 24, time.getMin());
}

void QorDateTime::subHours(int i_num)
{
    if (i_num < 0) {
        addHours(-i_num);
        return;
    }
    const int hour = time.getHour();
    if (i_num <= hour) {
        time.subHours(i_num);
        return;
    }
    const int partOfDay = i_num % 24;
    // Taking 5 hours from 03:00 goes back one day to 24 - (5 - 3) = 22:00. Taking 27 leaves a part
    // of 3, which still fits into the day, so one day back and 00:00.
    if (partOfDay > hour) {
        date.subDays(i_num / 24 + 1);
        time.setHour(24 - (partOfDay - hour));
    } else {
        date.subDays(i_num / 24);
        time.subHours(partOfDay);
    }
}

void QorDateTime::addMins(int i_num)
{
    if (i_num < 0) {
        subMins(-i_num);
        return;
    }
    addHours(i_num / 60);
    const int rest = i_num % 60;
    if (rest == 0)
        return;
    // Reaching exactly 24:00 counts as the next day. At 23:50 plus 20, only 10 minutes are left,
    // so the time becomes 1430 + 20 - 1440 = 10, or 00:10.
    if (rest < minutesPerDay - time.getMinutes()) {
        time.setMinutes(time.getMinutes() + rest);
    } else {
        date = date.getNextDay();
        time.setMinutes(time.getMinutes() + rest - minutesPerDay);
    }
}

void QorDateTime::subMins(int i_num)
{
    if (i_num < 0) {
        addMins(-i_num);
        return;
    }
    subHours(i_num / 60);
    const int rest = i_num % 60;
    if (rest == 0)
        return;
    // Reaching exactly 00:00 stays on the same day. From 00:10 minus 20 the day goes back and the
    // time becomes 10 + 1440 - 20 = 1430, or 23:50.
    if (time.getMinutes() >= rest) {
        time.setMinutes(time.getMinutes() - rest);
    } else {
        date.decDay();
        time.setMinutes(time.getMinutes() + minutesPerDay - rest);
    }
}

std::array<int, 6> getNowParts()
{
    const platform::BrokenDownTime now = platform::clock().localNow();
    return {now.day, now.month, now.year, now.hour, now.minute, now.second};
}

// Seconds are left out: two moments within the same minute count as the same.
bool isSameSysDateTime(const SysTime& i_a, const SysTime& i_b)
{
    return isSameSysDate(i_a, i_b) && i_a.wHour == i_b.wHour && i_a.wMinute == i_b.wMinute;
}

// The weekday field is not compared, so it may differ or be unset.
bool isSameSysDate(const SysTime& i_a, const SysTime& i_b)
{
    return i_a.wDay == i_b.wDay && i_a.wMonth == i_b.wMonth && i_a.wYear == i_b.wYear;
}
