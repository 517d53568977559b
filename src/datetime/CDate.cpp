/*
 * Does calendar arithmetic on dates held as separate day, month and year, and keeps today's date
 * in a shared cache. Short moves change the fields directly; longer ones go through the day of the
 * year or an absolute day count, in which 1 January of year 1 is 1. Setters and month or year
 * moves do not check the result, so a date can hold a day its month lacks, and 0/0/0 serves as the
 * null date. A default-constructed date copies the cache, which holds the null date until
 * refreshCachedToday or setToday has read the clock.
 */
#include "datetime/CDate.h"

#include "platform/Clock.h"
#include "settings/CfgVars.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

// All three stay 0 until updateCurrCenturyGlobals runs; for 2024 it sets them to 2024, 2000 and
// 24.
int currYear = 0;
int currCentury = 0;
int currTwoDigitYear = 0;

namespace {

// Today as year * 10000 + month * 100 + day in one word, so that a thread never sees the day
// of one date with the month of another.
std::atomic<std::int32_t> cachedToday{0};

// Takes the packed digits apart: 20240229 gives day 29, month 2 and year 2024.
CDate unpackToday(std::int32_t i_packed)
{
    return {i_packed % 100, i_packed / 100 % 100, i_packed / 10000};
}

CDate localDateFromClock()
{
    const platform::BrokenDownTime now = platform::clock().localNow();
    return {now.day, now.month, now.year};
}

// Relaxed order is enough because the one word is the whole message; no other data is published
// with it.
void storeCachedToday(const CDate& i_today)
{
    cachedToday.store(i_today.getYear() * 10000 + i_today.getMonth() * 100 + i_today.getDay(),
                      std::memory_order_relaxed);
}

// Each block is its years times 365 plus its leap days: 97 in 400 years, 24 in a century whose
// last year is not a leap year, 1 in 4 years.
constexpr int daysPer400Years = 146097;
constexpr int daysPer100Years = 36524;
constexpr int daysPer4Years = 1461;

}  // namespace

// --- free calendar facts -------------------------------------------------------------------

bool isLeapYear(int i_year)
{
    return (i_year % 4 == 0 && i_year % 100 != 0) || i_year % 400 == 0;
}

bool isValidYear(int i_year)
{
    return i_year >= 1601 && i_year <= 9999;
}

int getNumDaysInYearOf(int i_year)
{
    return isLeapYear(i_year) ? 366 : 365;
}

int getNumDaysInMonthOf(int i_month, int i_year)
{
    if (i_month == 2)
        return isLeapYear(i_year) ? 29 : 28;
    if (i_month < 0 || i_month > 12)
        return 0;
    return daysInMonthTable[i_month];
}

bool isValidCalendarDate(const CDate& i_date)
{
    const int month = i_date.getMonth();
    return month >= 1 && month <= 12 && i_date.getDay() >= 1 &&
           i_date.getDay() <= getNumDaysInMonthOf(month, i_date.getYear()) && isValidYear(i_date.getYear());
}

// Cuts the day back to the month's last, so 31 April becomes 30 April. This suits dates from
// addMonths or addYears, which leave the day alone.
CDate withinItsMonth(CDate i_date)
{
    const int lastDay = i_date.getNumDaysInMonth();
    if (i_date.getDay() > lastDay)
        i_date.set(lastDay, i_date.getMonth(), i_date.getYear());
    return i_date;
}

int getNumDaysInMonthFeb29(int i_month, int i_year)
{
    if (i_month == 2 && CfgVars::doAlwaysShow29Feb)
        return 29;
    return getNumDaysInMonthOf(i_month, i_year);
}

// Needs no year and so allows 29 days for February; incDay relies on this.
int getNumDaysInMonthMax(int i_month)
{
    if (i_month < 1 || i_month > 12)
        return -1;
    return i_month == 2 ? 29 : daysInMonthTable[i_month];
}

int calcDayOfYearOf(int i_day, int i_month, int i_year)
{
    int dayOfYear = i_day;
    for (int m = 1; m < i_month && m <= 12; ++m)
        dayOfYear += getNumDaysInMonthOf(m, i_year);
    return dayOfYear;
}

// Positive when i_second is the later date, negative when it is the earlier one.
int getAbsDayDiff(const CDate& i_first, const CDate& i_second)
{
    return i_second.getAbsDayNum() - i_first.getAbsDayNum();
}

// Returns 1 for Monday to 7 for Sunday. A century moves the weekday on by 5 days, the same as back
// by 2, and 400 years are a whole number of weeks, hence century % 4. In January and February of a
// leap year the leap day is already counted but still to come; adding 6 takes one day off modulo
// 7.
int getWeekdayOf(int i_day, int i_month, int i_year)
{
    const int century = i_year / 100;
    const int yy = i_year % 100;
    const int leapCorrection = (i_month <= 2 && isLeapYear(i_year)) ? 6 : 0;
    const int monthCode = (i_month >= 0 && i_month <= 12) ? weekdayMonthCodeTable[i_month] : 0;
    const int sum = (6 - 2 * (century % 4)) + leapCorrection + yy + (yy / 4) % 7 + monthCode + i_day % 7;
    const int weekday = sum % 7;
    return weekday == 0 ? 7 : weekday;
}

int weekdayFromSystemWeekday(int i_dayOfWeek)
{
    if (i_dayOfWeek == 0)
        return 7;
    if (i_dayOfWeek >= 1 && i_dayOfWeek <= 6)
        return i_dayOfWeek;
    return 0;
}

// With a first on Friday (5) and Monday (1) wanted, first is 8 + (1 - 5) = 4. The fifth would be 4
// + 28 = 32, past any month's end, so 25 is returned: an i_nth of 5 means the last such weekday.
int getNthWeekdayDayOfMonth(int i_year, int i_month, int i_nth, int i_weekday)
{
    if (i_nth < 1 || i_nth > 5)
        return -1;
    const int weekdayOfFirst = getWeekdayOf(1, i_month, i_year);
    int first = weekdayOfFirst < i_weekday ? 1 + (i_weekday - weekdayOfFirst) : 8 + (i_weekday - weekdayOfFirst);
    if (first > 7)
        first -= 7;
    const int day = first + 7 * (i_nth - 1);
    return day > getNumDaysInMonthOf(i_month, i_year) ? day - 7 : day;
}

// Days do not count and the sign is dropped: 31 January and 1 February are one month apart, in
// either order.
int getMonthDiff(const CDate& i_a, const CDate& i_b)
{
    return std::abs((i_a.getYear() * 12 + i_a.getMonth()) - (i_b.getYear() * 12 + i_b.getMonth()));
}

// --- today and the clock -------------------------------------------------------------------

int refreshCachedToday()
{
    const CDate today = localDateFromClock();
    storeCachedToday(today);
    return today.getYear();
}

CDate getCachedToday()
{
    return unpackToday(cachedToday.load(std::memory_order_relaxed));
}

int getCurrMonth()
{
    return platform::clock().localNow().month;
}

int getCurrYear()
{
    return platform::clock().localNow().year;
}

void updateCurrCenturyGlobals()
{
    currYear = getCurrYear();
    currCentury = currYear / 100 * 100;
    currTwoDigitYear = currYear % 100;
}

// Uses a window that ends 19 years after the current year, so updateCurrCenturyGlobals must have
// run first. In 2024 the limit is 44: 43 becomes 2043 and 44 becomes 1944.
int expandTwoDigitYear(int i_twoDigitYear)
{
    if (i_twoDigitYear < currTwoDigitYear + 20)
        return i_twoDigitYear + currCentury;
    return i_twoDigitYear + currCentury - 100;
}

// --- CDate ---------------------------------------------------------------------------------

CDate::CDate() : CDate(getCachedToday()) {}

void CDate::set(int i_day, int i_month, int i_year)
{
    day = i_day;
    month = i_month;
    year = i_year;
}

void CDate::setNull()
{
    set(0, 0, 0);
}

std::strong_ordering operator<=>(const CDate& a, const CDate& b)
{
    if (a.year != b.year)
        return a.year <=> b.year;
    if (a.month != b.month)
        return a.month <=> b.month;
    return a.day <=> b.day;
}

// Leaves the year out, and an equal day and month counts as earlier; isDayMonthLaterThan is the
// exact opposite.
bool CDate::isDayMonthEarlierEqThan(const CDate& i_other) const
{
    return month < i_other.month || (month == i_other.month && day <= i_other.day);
}

bool CDate::isDayMonthLaterThan(const CDate& i_other) const
{
    return month > i_other.month || (month == i_other.month && day > i_other.day);
}

bool CDate::isLeapYear() const
{
    return ::isLeapYear(year);
}

int CDate::getNumDaysInYear() const
{
    return getNumDaysInYearOf(year);
}

int CDate::getNumDaysInMonth() const
{
    return getNumDaysInMonthOf(month, year);
}

// Reads the table entry of the following month, so December needs an entry 13. The leap day counts
// from February on, because the month itself is included.
int CDate::getDaysThroughMonthEnd() const
{
    if (month < 0 || month > 12)
        return -1;
    return daysBeforeMonthTable[month + 1] + ((month >= 2 && isLeapYear()) ? 1 : 0);
}

// Here the leap day counts only from March on, since February's own days come from the day field.
// The null date gives 0.
int CDate::getDayOfYear() const
{
    if (month <= 1)
        return day;
    if (month > 12)
        return calcDayOfYear();
    return day + daysBeforeMonthTable[month] + ((month > 2 && isLeapYear()) ? 1 : 0);
}

int CDate::calcDayOfYear() const
{
    return calcDayOfYearOf(day, month, year);
}

// The whole years before this one give 365 days each plus their leap days. For 1 January 2001 that
// is 730000 + 500 - 20 + 5 + 1 = 730486. setFromAbsDayNum turns the number back into a date.
int CDate::getAbsDayNum() const
{
    if (year <= 0)
        return 0;
    const int y = year - 1;
    return 365 * y + y / 4 - y / 100 + y / 400 + getDayOfYear();
}

int CDate::getWeekday() const
{
    return getWeekdayOf(day, month, year);
}

int CDate::getWeekOfYear() const
{
    const int weekdayOfJan1 = getWeekdayOf(1, 1, year);
    // Weeks start on Monday, and the week of 1 January is week 1 if that day is a Monday to
    // Thursday. 1 January 2021, a Friday, gives (5 - 2 + 1) / 7 = 0 and so takes the number of 31
    // December 2020, which is 53.
    const int week = (weekdayOfJan1 - 2 + getDayOfYear()) / 7 + (weekdayOfJan1 <= 4 ? 1 : 0);
    if (week == 0)
        return CDate(31, 12, year - 1).getWeekOfYear();
    return week;
}

bool CDate::isWeekendDay() const
{
    const int weekday = getWeekday();
    return weekday == 7 || (weekday == 6 && CfgVars::areSaSuBothWeekend);
}

// May gives 3 * (4 / 3) + 1 = 4, so April to June. A quarter never ends in February, so the table
// needs no leap year correction.
void CDate::getQuarterBounds(CDate& o_first, CDate& o_last) const
{
    const int firstMonth = 3 * ((month - 1) / 3) + 1;
    const int lastMonth = firstMonth + 2;
    o_first.set(1, firstMonth, year);
    o_last.set(daysInMonthTable[lastMonth], lastMonth, year);
}

int CDate::getDayDiffTo(int i_day, int i_month, int i_year) const
{
    return getDayDiffToDate(CDate(i_day, i_month, i_year));
}

int CDate::getDayDiffToDate(const CDate& i_other) const
{
    return getAbsDayDiff(*this, i_other);
}

// Parts count in the order day, month, year, up to the first that is out of range. A day its month
// lacks, such as 31 April, gives 0, but this is tested only once month and year are valid.
int CDate::getNumValidParts() const
{
    if (day < 1 || day > 31)
        return 0;
    if (month < 1 || month > 12)
        return 1;
    if (!isValidYear(year))
        return 2;
    if (day > getNumDaysInMonth())
        return 0;
    return 3;
}

// Tries the cheapest way first: within the month, within the year, then by absolute day count. 30
// January 2024 plus 5 leaves the month, so day 35 of the year is placed as 4 February.
void CDate::addDays(int i_num)
{
    if (i_num < 0) {
        subDays(-i_num);
        return;
    }
    if (day + i_num <= getNumDaysInMonth()) {
        day += i_num;
        return;
    }
    const int dayOfYear = getDayOfYear() + i_num;
    if (dayOfYear <= getNumDaysInYear())
        setFromDayOfYear(dayOfYear, year);
    else
        setFromAbsDayNum(getAbsDayNum() + i_num);
}

void CDate::subDays(int i_num)
{
    if (i_num < 0) {
        addDays(-i_num);
        return;
    }
    if (i_num < day) {
        day -= i_num;
        return;
    }
    const int dayOfYear = getDayOfYear();
    if (i_num < dayOfYear) {
        setFromDayOfYear(dayOfYear - i_num, year);
        return;
    }
    const int absDayNum = getAbsDayNum() - i_num;
    // A move to before 1 January of year 1 ends in the null date.
    if (absDayNum <= 0)
        setNull();
    else
        setFromAbsDayNum(absDayNum);
}

// Both give the results of addDays and subDays; the names remain for the callers that
// count month by month.
void CDate::addDaysByMonths(int i_num)
{
    addDays(i_num);
}

void CDate::subDaysByMonths(int i_num)
{
    subDays(i_num);
}

void CDate::addWeeks(int i_num)
{
    addDays(7 * i_num);
}

// Goes by month lengths that ignore the year, so 28 February is followed by 29 February in every
// year; getNextDay goes by the year.
void CDate::incDay()
{
    if (day < getNumDaysInMonthMax(month)) {
        ++day;
        return;
    }
    day = 1;
    if (month < 12) {
        ++month;
    } else {
        month = 1;
        ++year;
    }
}

void CDate::decDay()
{
    if (day > 1) {
        --day;
        return;
    }
    if (month > 1) {
        --month;
    } else {
        month = 12;
        --year;
    }
    // Month and year must already be the new ones, as the length of the month is read from them.
    day = getNumDaysInMonth();
}

CDate CDate::getNextDay() const
{
    // A day the month lacks (a birthday's 29 February of a common year) is followed by the next
    // month's first, as the month's last day is, not by the day its day of the year counts on to.
    if (month >= 1 && month <= 12 && day > getNumDaysInMonth())
        return month < 12 ? CDate(1, month + 1, year) : CDate(1, 1, year + 1);
    CDate next(*this);
    next.addDays(1);
    return next;
}

CDate CDate::getPrevDay() const
{
    CDate prev(*this);
    prev.decDay();
    return prev;
}

// The day stays as it is, so 31 January plus one month is 31 February until withinItsMonth
// corrects it. November 2023 plus 14 gives year 2024 and month 13, which becomes January 2025.
void CDate::addMonths(int i_num)
{
    if (i_num < 0) {
        subMonths(-i_num);
        return;
    }
    year += i_num / 12;
    month += i_num % 12;
    if (month > 12) {
        ++year;
        month -= 12;
    }
}

void CDate::subMonths(int i_num)
{
    if (i_num < 0) {
        addMonths(-i_num);
        return;
    }
    year -= i_num / 12;
    const int rest = i_num % 12;
    // An equal rest must take the other branch, or the month would become 0: March 2024 minus 3
    // gives December 2023.
    if (rest < month) {
        month -= rest;
    } else {
        --year;
        month = month - rest + 12;
    }
}

void CDate::incMonth()
{
    addMonths(1);
}

void CDate::decMonth()
{
    subMonths(1);
}

void CDate::addYears(int i_num)
{
    year += i_num;
}

void CDate::addDateUnits(int i_count, DATE_UNIT i_unit)
{
    switch (i_unit) {
    case DATE_UNIT_DAY:
        addDays(i_count);
        break;
    case DATE_UNIT_WEEK:
        addDays(7 * i_count);
        break;
    case DATE_UNIT_MONTH:
        addMonths(i_count);
        break;
    case DATE_UNIT_YEAR:
        addYears(i_count);
        break;
    default:
        break;
    }
}

void CDate::subDateUnits(int i_count, DATE_UNIT i_unit)
{
    // Negating the count is enough, because addDays and addMonths pass negative counts to their
    // counterparts.
    addDateUnits(-i_count, i_unit);
}

void CDate::moveByDateUnits(int i_count, DATE_UNIT i_unit)
{
    addDateUnits(i_count, i_unit);
}

// Replaces the whole date by the nearest end of the range, not just the year. Day and month are
// not looked at while the year is in range.
void CDate::clampToValidRange()
{
    if (year <= 1600)
        set(1, 1, 1601);
    else if (year > 9999)
        set(31, 12, 9999);
}

// Takes a day up to about a year outside i_year and moves it to the neighbouring year: day 0 of
// 2024 becomes day 365 of 2023.
void CDate::setFromDayOfYear(int i_dayOfYear, int i_year)
{
    if (i_dayOfYear <= 0) {
        --i_year;
        i_dayOfYear += getNumDaysInYearOf(i_year);
    } else if (i_dayOfYear > getNumDaysInYearOf(i_year)) {
        i_dayOfYear -= getNumDaysInYearOf(i_year);
        ++i_year;
    }
    if (i_dayOfYear < 1 || i_dayOfYear > getNumDaysInYearOf(i_year)) {
        // More than a year away: only the absolute day count can place it.
        if (i_year > 0) {
            // setFromAbsDayNum calls back with a day that lies inside its year, so the two do not
            // go on calling each other.
            setFromAbsDayNum(CDate(1, 1, i_year).getAbsDayNum() + i_dayOfYear - 1);
            return;
        }
        setNull();
        return;
    }
    year = i_year;
    // The first guess is never later than the right month, so the loop only has to go forward. Day
    // 60 of 2024 starts at January, moves on to February, which ends on day 60, and gives 60 - 31
    // = 29. The year must be set before the loop, which needs it for the leap day.
    month = std::max(1, i_dayOfYear / 30 - 1);
    while (getDaysThroughMonthEnd() < i_dayOfYear)
        ++month;
    day = i_dayOfYear - daysBeforeMonthTable[month] - ((month >= 3 && isLeapYear()) ? 1 : 0);
}

void CDate::setFromAbsDayNum(int i_absDayNum)
{
    if (i_absDayNum <= 0) {
        setNull();
        return;
    }
    // Days since 1 January of year 1, split into whole 400-, 100-, 4- and 1-year blocks.
    // The last year of a 100- or 4-year block is one day longer, hence the caps at 3.
    int rest = i_absDayNum - 1;
    const int q400 = rest / daysPer400Years;
    rest %= daysPer400Years;
    // For 31 December 2000 (730485) the rest here is 146096, exactly four centuries; capped at 3,
    // it leads on to q4 = 24, q1 = 3 and day 366 of 2000.
    const int q100 = std::min(rest / daysPer100Years, 3);
    rest -= q100 * daysPer100Years;
    const int q4 = rest / daysPer4Years;
    rest %= daysPer4Years;
    const int q1 = std::min(rest / 365, 3);
    rest -= q1 * 365;
    setFromDayOfYear(rest + 1, 400 * q400 + 100 * q100 + 4 * q4 + q1 + 1);
}

// Also refreshes the cache, so that dates default-constructed afterwards start from the same day.
void CDate::setToday()
{
    *this = localDateFromClock();
    storeCachedToday(*this);
}

void CDate::toSystemTime(SysTime& io_sysTime) const
{
    io_sysTime.wYear = year;
    io_sysTime.wMonth = month;
    io_sysTime.wDay = day;
}

CDate CDate::fromSystemTime(const SysTime& i_sysTime)
{
    return {i_sysTime.wDay, i_sysTime.wMonth, i_sysTime.wYear};
}
