#include "datetime/ZoneConversions.h"

#include "datetime/ClockReadings.h"
#include "datetime/DayMinutes.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/SummerTimeRule.h"
#include "datetime/SysZoneInfo.h"
#include "datetime/TzNameTables.h"
#include "datetime/ZoneNameMaps.h"
#include "settings/CfgVars.h"
#include "settings/MiscTexts.h"

#include <array>
#include <climits>
#include <cstdlib>

namespace {

// The rule that the program's own conversions use, as it stands.
const TimeZoneRule& activeChoiceRule()
{
    return CfgVars::doAlwaysUseHomeTimeZone ? homeZoneRule : computerZoneRule;
}

int switchDayOf(int i_year, int i_month, const SysTime& i_rule)
{
    return getNthWeekdayDayOfMonth(i_year, i_month, i_rule.wDay, weekdayFromSystemWeekday(i_rule.wDayOfWeek));
}

QorDateTime switchOfYear(int i_year, int i_month, const SysTime& i_rule)
{
    return QorDateTime(CDate(switchDayOf(i_year, i_month, i_rule), i_month, i_year),
                       QorTime(i_rule.wHour, i_rule.wMinute), 0);
}

bool isNearSwitch(const QorDateTime& i_dt, const TimeZoneRule& i_rule)
{
    const CDate date = i_dt.getDate();
    const int year = date.getYear();
    const int dd = switchDayOf(year, i_rule.rruleDl.wMonth, i_rule.rruleDl);
    const int sd = switchDayOf(year, i_rule.rruleStd.wMonth, i_rule.rruleStd);
    const int dlMonth = i_rule.dlDtStart.getDate().getMonth();
    const int stdMonth = i_rule.stdDtStart.getDate().getMonth();
    const int month = date.getMonth();
    const int day = date.getDay();
    if (month == dlMonth && std::abs(day - dd) <= 1)
        return true;
    if (month == stdMonth && std::abs(day - sd) <= 1)
        return true;
    if (std::abs(month - dlMonth) != 1 && std::abs(month - stdMonth) != 1)
        return false;
    // The switch on the last day of the month before or the first day of the month after.
    if (day == 1 && (dd == getNumDaysInMonthOf(dlMonth, year) || sd == getNumDaysInMonthOf(stdMonth, year)))
        return true;
    return day == getNumDaysInMonthOf(month, year) && (dd == 1 || sd == 1);
}

}  // namespace

QorDateTime getSummerTimeStartOfYear(int i_year)
{
    const SysTime& rule = activeZoneRule.rruleDl;
    return switchOfYear(i_year, rule.wMonth, rule);
}

QorDateTime getSummerTimeEndOfYear(int i_year)
{
    const SysTime& rule = activeZoneRule.rruleStd;
    // Before 1996 European summer time ended in September.
    const int month = i_year < 1996 && computerZoneIsHomeZone ? 9 : rule.wMonth;
    return switchOfYear(i_year, month, rule);
}

namespace {

// The summer time of a year by the active rule.
struct SummerTimeOfYear {
    QorDateTime start{nullDate, QorTime(0), false};
    QorDateTime end{nullDate, QorTime(0), false};
};

// What the switch moments of a year take from the active rule and the zones.
struct SwitchRuleKey {
    SysTime summerStart;
    SysTime summerEnd;
    bool isHomeZone = false;

    bool operator==(const SwitchRuleKey&) const = default;
};

// The switches of a year, kept on this thread for the years last asked for: the times converted
// together (the events of an imported file) lie in a few years. A changed rule finds them anew.
const SummerTimeOfYear& summerTimeOfYear(int i_year)
{
    struct Known {
        int year = INT_MIN;
        SwitchRuleKey rule;
        SummerTimeOfYear summer;
    };
    thread_local std::array<Known, 16> known;
    const SwitchRuleKey rule{activeZoneRule.rruleDl, activeZoneRule.rruleStd, computerZoneIsHomeZone};
    Known& slot = known[static_cast<unsigned>(i_year) % known.size()];
    if (slot.year != i_year || !(slot.rule == rule))
        slot = {i_year, rule, {getSummerTimeStartOfYear(i_year), getSummerTimeEndOfYear(i_year)}};
    return slot.summer;
}

}  // namespace

bool QorDateTime::isInSummerTimeByZoneRule() const
{
    if (!activeZoneRule.hasTimeZoneSummerTime)
        return false;
    const SummerTimeOfYear& summer = summerTimeOfYear(date.getYear());
    // Summer time from the switch itself would name a skipped reading an hour early.
    const QorDateTime start = firstSummerReading(summer.start, summerTimeDiffMin);
    const QorDateTime& end = summer.end;
    if (end > start)
        return !(*this < start) && *this < end;
    return !(*this < start) || *this < end;
}

bool QorDateTime::isInStdTimeByZoneRule() const
{
    return !activeZoneRule.hasTimeZoneSummerTime || !isInSummerTimeByZoneRule();
}

bool QorDateTime::isBeforeSummerTimeStart() const
{
    return *this < getSummerTimeStartOfYear(date.getYear());
}

bool QorDateTime::isAfterSummerTimeStart() const
{
    return *this > getSummerTimeStartOfYear(date.getYear());
}

bool QorDateTime::isBeforeSummerTimeEnd() const
{
    return *this < getSummerTimeEndOfYear(date.getYear());
}

bool QorDateTime::isAfterSummerTimeEnd() const
{
    return *this > getSummerTimeEndOfYear(date.getYear());
}

void QorDateTime::toUtcByZoneRule()
{
    const TimeZoneRule& rule = activeChoiceRule();
    // The local value itself tells whether it is summer time: the switch times are local times.
    const bool isSummer = isInSummerTimeByZoneRule();
    if (rule.stdTzOffsetMin != 0)
        subMins(rule.stdTzOffsetMin);
    if (isSummer)
        subMins(summerTimeDiffMin);
}

void QorDateTime::toLocalByZoneRule()
{
    const TimeZoneRule& rule = activeChoiceRule();
    if (rule.stdTzOffsetMin != 0)
        addMins(rule.stdTzOffsetMin);
    // Now a local standard time. Summer time holds from the first reading after the jump to the
    // end, a summer-time reading: the value lies in summer time when its summer-time reading does.
    QorDateTime summerReading = *this;
    summerReading.addMins(summerTimeDiffMin);
    if (summerReading.isInSummerTimeByZoneRule())
        *this = summerReading;
}

namespace {

// The local time names the UTC moment and no other: it reads back to it and is not the hour
// repeated in autumn, whose readings come again an hour later.
bool namesOneMoment(const QorDateTime& i_local, const QorDateTime& i_utc)
{
    QorDateTime readBack = i_local;
    readBack.toUtcByZoneRule();
    QorDateTime hourLater = i_utc;
    hourLater.addHours(1);
    hourLater.toLocalByZoneRule();
    return readBack == i_utc && !(hourLater == i_local);
}

}  // namespace

std::optional<QorDateTime> addInRealTime(QorDateTime& io_local, const std::function<void(QorDateTime&)>& i_add)
{
    QorDateTime utc = io_local;
    utc.toUtcByZoneRule();
    i_add(utc);
    QorDateTime local = utc;
    local.toLocalByZoneRule();
    if (namesOneMoment(local, utc)) {
        io_local = local;
        return std::nullopt;
    }
    i_add(io_local);
    return utc;
}

int getRealMinutesBetween(const QorDateTime& i_from, const QorDateTime& i_to)
{
    QorDateTime from = i_from;
    from.toUtcByZoneRule();
    QorDateTime to = i_to;
    to.toUtcByZoneRule();
    return (to.getDate().getAbsDayNum() - from.getDate().getAbsDayNum()) * minutesPerDay + to.getMinutes() -
           from.getMinutes();
}

QorDateTime getClockReadingOf(const QorDateTime& i_local)
{
    if (!i_local.getHasTime())
        return i_local;
    QorDateTime reading = i_local;
    reading.toUtcByZoneRule();
    reading.toLocalByZoneRule();
    return reading;
}

int QorDateTime::getDstSwitchShiftMin() const
{
    const TimeZoneRule& rule = activeChoiceRule();
    const int bias = getSysDaylightBiasAbsMin();
    const int now = getCurrTimeInMins();
    const int t = time.getMinutes();
    const int year = date.getYear();

    const int dlMonth = rule.rruleDl.wMonth;
    if (date == CDate(switchDayOf(year, dlMonth, rule.rruleDl), dlMonth, year)) {
        // The clock jumps from w to w + bias: a span across the gap is shorter than it reads.
        const int w = rule.dlDtStart.getMinutes();
        return (now < w && t >= w + bias) || (now > w + bias && t <= w) ? -bias : 0;
    }
    const int stdMonth = rule.rruleStd.wMonth;
    if (date == CDate(switchDayOf(year, stdMonth, rule.rruleStd), stdMonth, year)) {
        // The clock goes back from w to w - bias: a span across the repeat is longer than it reads.
        const int w = rule.stdDtStart.getMinutes();
        return (now < w && t >= w) || (now > w && t <= w - bias) ? bias : 0;
    }
    return 0;
}

namespace {

// The European rule's clocks jump by an hour.
constexpr int europeanSummerTimeJumpMin = 60;

// How the tables' zone with a key keeps summer time. By the Central European clock the switches of
// the European zones west and east of it would fall an hour or two off: the rule switches at
// 01:00 UTC everywhere, whatever the region setting says.
enum class TableSummerTime { european, none, notConvertible };

TableSummerTime tableSummerTimeOf(const std::string& i_key)
{
    if (i_key.empty())
        return TableSummerTime::notConvertible;
    switch (getDstClassOfZoneKey(i_key)) {
    case DSTCLASS_OTHER_RULE:
    case DSTCLASS_UNKNOWN:
        return TableSummerTime::notConvertible;
    case DSTCLASS_EUROPE_CET:
    case DSTCLASS_EUROPE_OTHER:
        return TableSummerTime::european;
    default:
        return TableSummerTime::none;
    }
}

// The offset east of UTC at a reading of the clock of the tables' zone with the key and the
// standard offset i_stdOffset; INT_MAX when the key is empty or its summer time cannot be converted.
int tableZoneOffsetAt(const QorDateTime& i_reading, const std::string& i_key, int i_stdOffset)
{
    switch (tableSummerTimeOf(i_key)) {
    case TableSummerTime::notConvertible:
        return INT_MAX;
    case TableSummerTime::european:
        return i_stdOffset + (isEuropeanSummerTimeReading(i_reading, i_stdOffset) ? europeanSummerTimeJumpMin : 0);
    default:
        return i_stdOffset;
    }
}

// The minute of the day that i_minute names, moved into the day; o_dayShift -1 or +1 when that
// takes it to the day before or after. Midnight at the end of the day is 0:00 of the next one.
int minuteWithinDay(int i_minute, int& o_dayShift)
{
    o_dayShift = i_minute >= minutesPerDay ? 1 : i_minute < 0 ? -1 : 0;
    return i_minute - o_dayShift * minutesPerDay;
}

}  // namespace

int getZoneNameOffsetAt(const QorDateTime& i_reading, const std::string& i_zoneName)
{
    const int stdOffset = getUtcOffsetOfZoneName(i_zoneName);
    if (stdOffset == INT_MAX)
        return INT_MAX;
    return tableZoneOffsetAt(i_reading, getZoneKeyOfAnyName(i_zoneName), stdOffset);
}

int convertZoneDateTimeToLocal(const QorDateTime& i_dt, const TimeZoneRule& i_localRule,
                               const TimeZoneRule& i_zoneRule, const std::string& i_zoneName, int i_nameKind,
                               bool i_recheckZone, bool i_recheckLocal)
{
    int zoneOffset = 0;
    switch (i_nameKind) {
    case ZONENAME_KIND_RULE:
        if (i_zoneRule.tzidStr == invalidZoneIdStr)
            return 0;
        zoneOffset = i_zoneRule.getUtcOffsetAt(i_dt);
        break;
    case ZONENAME_KIND_KEY:
        zoneOffset = getUtcOffsetOfZoneKey(i_zoneName);
        break;
    case ZONENAME_KIND_NAME:
        zoneOffset = getUtcOffsetOfZoneName(i_zoneName);
        break;
    default:
        break;
    }
    if (zoneOffset == INT_MAX)
        return INT_MAX;

    if (i_nameKind != ZONENAME_KIND_RULE) {
        const std::string key = i_nameKind == ZONENAME_KIND_KEY ? i_zoneName : getZoneKeyOfName(i_zoneName);
        zoneOffset = tableZoneOffsetAt(i_dt, key, zoneOffset);
        if (zoneOffset == INT_MAX)
            return INT_MAX;
    }

    if (i_nameKind == ZONENAME_KIND_RULE && i_recheckZone) {
        const int diff = zoneOffset - i_localRule.getUtcOffsetAt(i_dt);
        zoneOffset = recheckZoneOffsetNearSwitch(i_dt, i_zoneRule, diff, zoneOffset);
    }
    return convertOffsetDateTimeToLocal(i_dt, i_localRule, zoneOffset, i_recheckLocal);
}

int convertOffsetDateTimeToLocal(const QorDateTime& i_dt, const TimeZoneRule& i_localRule, int i_zoneOffset,
                                 bool i_recheckLocal)
{
    int localOffset = i_localRule.getUtcOffsetAt(i_dt);
    if (i_recheckLocal)
        localOffset = recheckLocalOffsetNearSwitch(i_dt, i_localRule, i_zoneOffset - localOffset, localOffset);
    return i_zoneOffset - localOffset;
}

QorDateTime zoneRuleReadingOfLocal(const QorDateTime& i_local, const TimeZoneRule& i_zoneRule)
{
    QorDateTime reading = i_local;
    reading.toUtcByZoneRule();
    reading.addMins(zoneOffsetAtUtc(i_zoneRule, reading));
    return reading;
}

QorDateTime localReadingOfZoneRuleReading(const QorDateTime& i_reading, const TimeZoneRule& i_zoneRule)
{
    // By way of UTC: the zone's rule is taken at its own clock's reading.
    QorDateTime local = i_reading;
    local.subMins(i_zoneRule.getUtcOffsetAt(i_reading));
    local.toLocalByZoneRule();
    return local;
}

int zoneOffsetAtUtc(const TimeZoneRule& i_rule, const QorDateTime& i_utc)
{
    // The rules say when summer time holds in the zone's own wall time, from the first reading
    // after the jump to the end, a summer-time reading: the moment is in summer time when its
    // summer-time reading says so.
    QorDateTime inSummerTime = i_utc;
    inSummerTime.addMins(i_rule.dlTzOffsetMin);
    return i_rule.getUtcOffsetAt(inSummerTime);
}

int recheckZoneOffsetNearSwitch(const QorDateTime& i_dt, const TimeZoneRule& i_rule, int i_shiftMin, int i_offset)
{
    if (!isNearSwitch(i_dt, i_rule))
        return i_offset;
    QorDateTime moved = i_dt;
    moved.addMins(i_shiftMin);
    return i_rule.getUtcOffsetAt(moved);
}

int recheckLocalOffsetNearSwitch(const QorDateTime& i_dt, const TimeZoneRule& i_rule, int i_shiftMin, int i_offset)
{
    if (!isNearSwitch(i_dt, i_rule))
        return i_offset;
    QorDateTime moved = i_dt;
    moved.subMins(i_shiftMin);
    return i_rule.getUtcOffsetAt(moved);
}

std::pair<int, int> getStartEndMinsInLocalZone(const QorDateTime& i_start, const QorTime& i_endTime,
                                               const std::string& i_tzid, int& o_dayShift)
{
    constexpr std::pair<int, int> notConvertible{INT_MAX, INT_MAX};
    o_dayShift = 0;
    const TableSummerTime summerTime = tableSummerTimeOf(i_tzid);
    const int stdOffset = summerTime == TableSummerTime::notConvertible ? INT_MAX : getUtcOffsetOfZoneKey(i_tzid);
    if (stdOffset == INT_MAX)
        return notConvertible;
    // The event's times are local times by the active zone rule, which need not be Central European.
    const int localOffset = activeZoneRule.getUtcOffsetAt(i_start);
    QorDateTime utc = i_start;
    utc.subMins(localOffset);
    // The zone's summer time at the event's moment by the rule its time was stored with, not by
    // the region setting, which may follow the US switches or none.
    const bool isSummer = summerTime == TableSummerTime::european && isEuropeanSummerTimeMoment(utc);
    const int shift = stdOffset + (isSummer ? europeanSummerTimeJumpMin : 0) - localOffset;
    const int start = minuteWithinDay(i_start.getMinutes() + shift, o_dayShift);
    int endDayShift = 0;
    return {start, minuteWithinDay(i_endTime.getMinutes() + shift, endDayShift)};
}
