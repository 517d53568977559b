/*
 * Works out when a zone switches between standard and summer time and which offset from UTC holds
 * at a local reading. A rule is copied from the shared home or computer rule, or filled from the
 * system's zone data. For a given year the switch computations then combine the month in the start
 * members with the weekday and occurrence in the SysTime rules, so both must be set together.
 */
#include "datetime/TimeZoneRule.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/SysZoneInfo.h"
#include "settings/CfgVars.h"

namespace {

bool isSameSwitchRule(const SysTime& i_a, const SysTime& i_b)
{
    return i_a.wYear == i_b.wYear && i_a.wMonth == i_b.wMonth && i_a.wDayOfWeek == i_b.wDayOfWeek &&
           i_a.wDay == i_b.wDay && i_a.wHour == i_b.wHour && i_a.wMinute == i_b.wMinute;
}

// The day of the switch that i_rule describes, in the given month and year; -1 without a switch.
int switchDay(int i_year, int i_month, const SysTime& i_rule)
{
    return getNthWeekdayDayOfMonth(i_year, i_month, i_rule.wDay, weekdayFromSystemWeekday(i_rule.wDayOfWeek));
}

// The switch of a year: month and time of day from the start member, day from the rule.
QorDateTime switchInYear(int i_year, int i_month, const QorDateTime& i_start, const SysTime& i_rule)
{
    return QorDateTime(CDate(switchDay(i_year, i_month, i_rule), i_month, i_year), i_start.getTime(), 0);
}

// The switch of a year by the rule alone, or 1.1.1601 0:00 for a rule without a switch.
QorDateTime ruleSwitchInYear(int i_year, int i_month, const SysTime& i_rule)
{
    if (i_rule.wMonth == 0 && i_rule.wDay == 0)
        return QorDateTime(1601, 1, 1, 0, 0);
    // The day is counted in the rule's month but placed in i_month, so the two months must agree
    // or the date would be off the weekday.
    return QorDateTime(CDate(switchDay(i_year, i_rule.wMonth, i_rule), i_month, i_year),
                       QorTime(i_rule.wHour, i_rule.wMinute), 0);
}

}  // namespace

bool TimeZoneRule::operator==(const TimeZoneRule& i_other) const
{
    return tzidStr == i_other.tzidStr && stdDtStart == i_other.stdDtStart && dlDtStart == i_other.dlDtStart &&
           stdTzOffsetMin == i_other.stdTzOffsetMin && dlTzOffsetMin == i_other.dlTzOffsetMin &&
           hasTimeZoneSummerTime == i_other.hasTimeZoneSummerTime && isSameSwitchRule(rruleDl, i_other.rruleDl) &&
           isSameSwitchRule(rruleStd, i_other.rruleStd);
}

void TimeZoneRule::setFromActiveRule()
{
    *this = CfgVars::doAlwaysUseHomeTimeZone ? homeZoneRule : computerZoneRule;
}

void TimeZoneRule::setFromRebuiltActiveRule()
{
    // The rebuild has to come first, because setFromActiveRule copies the shared rules as they
    // stand.
    initCompZoneRule();
    setFromActiveRule();
}

void TimeZoneRule::setRrulesFromSystem(bool i_daylight)
{
    const platform::ZoneRuleInfo info = getSysTimeZoneInfo();
    const SysTime& from = i_daylight ? info.daylightDate : info.standardDate;
    SysTime& to = i_daylight ? rruleDl : rruleStd;
    // Field by field, so that wYear in the target keeps its value; the start members and offsets
    // stay as they are too.
    to.wMonth = from.wMonth;
    to.wDayOfWeek = from.wDayOfWeek;
    to.wDay = from.wDay;
    to.wHour = from.wHour;
    to.wMinute = from.wMinute;
}

void TimeZoneRule::setFromZoneRuleInfo(const platform::ZoneRuleInfo& i_info, const std::string& i_tzid)
{
    tzidStr = i_tzid;
    rruleStd = i_info.standardDate;
    rruleDl = i_info.daylightDate;
    stdDtStart = QorDateTime(i_info.standardDate);
    dlDtStart = QorDateTime(i_info.daylightDate);
    // A daylight switch alone is not enough: with equal biases the clock would not move, so the
    // zone counts as having no summer time.
    hasTimeZoneSummerTime = i_info.daylightDate.wDay != 0 && i_info.daylightBias != i_info.standardBias;
    // Windows biases are minutes to add to local time to reach UTC, hence the minus sign. Berlin
    // with bias -60, standard bias 0 and daylight bias -60 gets 60 and 120.
    stdTzOffsetMin = -(i_info.bias + i_info.standardBias);
    // Without summer time both offsets are equal, so getUtcOffsetAt gives the same result
    // whichever branch it takes. The standard offset must already be set here.
    dlTzOffsetMin = hasTimeZoneSummerTime ? -(i_info.bias + i_info.daylightBias) : stdTzOffsetMin;
}

bool TimeZoneRule::haveSameSwitchDates(const TimeZoneRule& i_other) const
{
    const auto sameDates = [](const SysTime& i_a, const SysTime& i_b) {
        // Weekday and time of day are left out, so rules that differ only in these still match.
        return i_a.wDay == i_b.wDay && i_a.wMonth == i_b.wMonth && i_a.wYear == i_b.wYear;
    };
    return sameDates(rruleDl, i_other.rruleDl) && sameDates(rruleStd, i_other.rruleStd);
}

bool isSameSwitchDay(const SysTime& i_a, const SysTime& i_b)
{
    return i_a.wDay == i_b.wDay && i_a.wDayOfWeek == i_b.wDayOfWeek && i_a.wMonth == i_b.wMonth;
}

QorDateTime firstSummerReading(const QorDateTime& i_switch, int i_jumpMin)
{
    QorDateTime reading = i_switch;
    // A switch at 02:00 with a jump of 60 gives 03:00, so 02:30 still counts as standard time.
    // Without a forward jump no reading is skipped and the switch itself is the limit.
    if (i_jumpMin > 0)
        reading.addMins(i_jumpMin);
    return reading;
}

int TimeZoneRule::getUtcOffsetAt(const QorDateTime& i_dt) const
{
    const int year = i_dt.getDate().getYear();
    const int dlMonth = dlDtStart.getDate().getMonth();
    const int stdMonth = stdDtStart.getDate().getMonth();
    // Summer time from the switch itself would name a skipped reading an hour early.
    const QorDateTime dlSwitch =
        firstSummerReading(switchInYear(year, dlMonth, dlDtStart, rruleDl), dlTzOffsetMin - stdTzOffsetMin);
    QorDateTime stdSwitch = switchInYear(year, stdMonth, stdDtStart, rruleStd);
    // Before 1996 European summer time ended a month earlier, in September.
    if (year < 1996 && tzidStr == homeZoneKeyName) {
        // One month before January is December of the previous year. Otherwise only the month
        // changes and the occurrence stays: a last Sunday in October becomes 24 September for
        // 1995.
        const bool wrapsToDecember = stdMonth <= 1;
        stdSwitch = switchInYear(wrapsToDecember ? year - 1 : year, wrapsToDecember ? 12 : stdMonth - 1, stdDtStart,
                                 rruleStd);
    }

    if (stdMonth >= dlMonth) {
        // Northern order: summer time lies inside the year.
        if (i_dt < dlSwitch || !(i_dt < stdSwitch))
            return stdTzOffsetMin;
        return dlTzOffsetMin;
    }
    // Southern order: summer time spans the turn of the year.
    if (i_dt < stdSwitch)
        return dlTzOffsetMin;
    // With switches in April and October, January was answered above with the summer offset, July
    // gets the standard offset here, and December falls through to summer again.
    if (i_dt < dlSwitch)
        return stdTzOffsetMin;
    return dlTzOffsetMin;
}

bool TimeZoneRule::isInDaylightPeriod(const QorDateTime& i_dt) const
{
    // Compares with the start members directly, without computing a year's switches, so they must
    // hold dated switches rather than descriptors with year 0.
    return i_dt >= dlDtStart && i_dt < stdDtStart;
}

int TimeZoneRule::getFirstRuleYear() const
{
    // Either test is enough: "Europe/Moscow" at 180 minutes qualifies by its name, a Windows key
    // name at 60 by its offset.
    if (tzidStr.find("Europe") != std::string::npos || (stdTzOffsetMin >= 0 && stdTzOffsetMin <= 120))
        return 1996;
    return 1601;
}

QorDateTime TimeZoneRule::getStdStartInYear(int i_year) const
{
    // The month comes from the start member, while weekday, occurrence and time of day come from
    // the rule.
    return ruleSwitchInYear(i_year, stdDtStart.getDate().getMonth(), rruleStd);
}

QorDateTime TimeZoneRule::getDlStartInYear(int i_year) const
{
    return ruleSwitchInYear(i_year, dlDtStart.getDate().getMonth(), rruleDl);
}
