/*
 * Decides by built-in European and USA rules whether a date, a clock reading or a UTC moment lies
 * in summer time, and converts between local time and UTC on that basis. The switch days of a year
 * are computed as a pair for the configured region; date tests compare whole days, and the
 * date-time test refines them by the switch minute. The European moment and reading tests work
 * without the region setting. The program start values are placeholders until
 * initProgStartDateTimes has run.
 */
#include "datetime/SummerTimeRule.h"

#include "datetime/ClockReadings.h"
#include "datetime/TimeZoneRule.h"
#include "settings/CfgVars.h"

namespace {

constexpr int sunday = 7;
// The clock of both regions jumps by an hour.
constexpr int summerTimeJumpMin = 60;

struct SwitchDays {
    CDate start;  // null: no summer time in that year
    CDate end;
};

// The callers rely on the count 5 giving the last Sunday even in a month that has only four.
int lastSunday(int i_year, int i_month)
{
    return getNthWeekdayDayOfMonth(i_year, i_month, 5, sunday);
}

int nthSunday(int i_year, int i_month, int i_nth)
{
    return getNthWeekdayDayOfMonth(i_year, i_month, i_nth, sunday);
}

SwitchDays europeSwitchDays(int i_year)
{
    if (i_year < 1980)
        return {nullDate, nullDate};
    if (i_year == 1980)
        return {CDate(6, 4, 1980), CDate(lastSunday(1980, 9), 9, 1980)};
    // Summer time ended in September up to 1995 and in October from 1996: 2024 gives 31 March and
    // 27 October.
    const int endMonth = i_year <= 1995 ? 9 : 10;
    return {CDate(lastSunday(i_year, 3), 3, i_year), CDate(lastSunday(i_year, endMonth), endMonth, i_year)};
}

SwitchDays usaOldRuleSwitchDays(int i_year)
{
    return {CDate(nthSunday(i_year, 4, 1), 4, i_year), CDate(lastSunday(i_year, 10), 10, i_year)};
}

SwitchDays usaSwitchDays(int i_year)
{
    if (i_year < 1967)
        return {nullDate, nullDate};
    if (i_year <= 2006)
        return usaOldRuleSwitchDays(i_year);
    return {CDate(nthSunday(i_year, 3, 2), 3, i_year), CDate(nthSunday(i_year, 11, 1), 11, i_year)};
}

SwitchDays switchDaysOfRegion(int i_year)
{
    switch (CfgVars::summerTimeRegionType) {
    case EUROPE_STRTYPE:
        return europeSwitchDays(i_year);
    case USA_STRTYPE:
        return usaSwitchDays(i_year);
    default:
        // Any other setting means no summer time: the null days make the period and switch-day
        // tests false.
        return {nullDate, nullDate};
    }
}

bool liesInPeriod(const CDate& i_date, const SwitchDays& i_days)
{
    // The start day counts as a whole and the end day not at all; QorDateTime::isInSummerTime
    // corrects the hours on both.
    return !i_days.start.isNullDate() && i_date >= i_days.start && i_date < i_days.end;
}

QorDateTime progStartDateTime{CDate(0, 0, 0)};
QorDateTime progStartDateTimeUtc{CDate(0, 0, 0)};

}  // namespace

int getSummerTimeStartSwitchMin()
{
    return 120;
}

int getSummerTimeEndSwitchMin()
{
    // Counted on the summer clock: in Europe it goes back from 03:00 to 02:00, in the USA from
    // 02:00 to 01:00.
    return CfgVars::summerTimeRegionType == USA_STRTYPE ? 120 : 180;
}

bool isInUsSummerTimeOldRule(const CDate& i_date)
{
    return liesInPeriod(i_date, usaOldRuleSwitchDays(i_date.getYear()));
}

bool isEuropeanSummerTimeMoment(const QorDateTime& i_utc)
{
    constexpr int switchMinUtc = 60;
    const SwitchDays days = europeSwitchDays(i_utc.getDate().getYear());
    if (days.start.isNullDate())
        return false;
    const QorDateTime start(days.start, QorTime(switchMinUtc), true);
    const QorDateTime end(days.end, QorTime(switchMinUtc), true);
    return !(i_utc < start) && i_utc < end;
}

bool isEuropeanSummerTimeReading(const QorDateTime& i_reading, int i_stdOffsetMin)
{
    // The moment the reading names in summer time lies in summer time, as toLocalByRegionRule judges it.
    QorDateTime summerMoment = i_reading;
    // With a standard offset of 60, 02:30 on 27 October 2024 becomes 00:30 UTC, still before the
    // switch at 01:00, so the repeated reading counts as summer time.
    summerMoment.subMins(i_stdOffsetMin + summerTimeJumpMin);
    return isEuropeanSummerTimeMoment(summerMoment);
}

bool CDate::isSummerTimeStartDay() const
{
    const SwitchDays days = switchDaysOfRegion(year);
    return !days.start.isNullDate() && *this == days.start;
}

bool CDate::isSummerTimeEndDay() const
{
    const SwitchDays days = switchDaysOfRegion(year);
    return !days.end.isNullDate() && *this == days.end;
}

bool CDate::isInSummerTime() const
{
    return liesInPeriod(*this, switchDaysOfRegion(year));
}

bool QorDateTime::isInSummerTime() const
{
    if (date.isInSummerTime()) {
        // Summer time from the switch itself would name a skipped reading an hour early.
        const QorDateTime firstReading =
            firstSummerReading(QorDateTime(date, QorTime(getSummerTimeStartSwitchMin()), true), summerTimeJumpMin);
        return !(date.isSummerTimeStartDay() && time.getMinutes() < firstReading.getMinutes());
    }
    // The end day fails the date test above, so its readings before the switch are caught here; a
    // repeated reading counts as its first pass.
    return date.isSummerTimeEndDay() && time.getMinutes() < getSummerTimeEndSwitchMin();
}

void QorDateTime::toUtcByRegionRule()
{
    if (!hasTime)
        return;
    // The summer-time test must see the local reading, and it does: the argument is evaluated
    // before subHours changes the value.
    subHours(getLocalStdOffsetHours() + (isInSummerTime() ? 1 : 0));
}

QorDateTime QorDateTime::utcByRegionRule() const
{
    QorDateTime utc = *this;
    utc.toUtcByRegionRule();
    return utc;
}

void QorDateTime::toLocalByRegionRule()
{
    // The summer-time reading tells it: the UTC value's own date and time would put an hour on
    // either side of the switches on the wrong side.
    QorDateTime summerReading = *this;
    summerReading.addMins(getLocalStdOffsetHours() * 60 + summerTimeJumpMin);
    // In Europe at standard offset 1, 00:30 UTC on 27 October 2024 reads 02:30 and is kept; 01:30
    // UTC would read 03:30, past the switch, so it gets the standard offset and also reads 02:30.
    if (summerReading.isInSummerTime())
        *this = summerReading;
    else
        addHours(getLocalStdOffsetHours());
}

void QorDateTime::setToNowUtc()
{
    setToNow();
    toUtcByRegionRule();
}

void initProgStartDateTimes()
{
    progStartDateTime.setToNow();
    // Copying the one clock reading makes both values name the same moment.
    progStartDateTimeUtc = progStartDateTime;
    progStartDateTimeUtc.toUtcByRegionRule();
}

const QorDateTime& getProgStartDateTime()
{
    return progStartDateTime;
}

const QorDateTime& getProgStartDateTimeUtc()
{
    return progStartDateTimeUtc;
}
