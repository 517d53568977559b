#include "event/ZoneOccurrenceMoves.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "datetime/ZoneNameMaps.h"
#include "event/Event.h"

#include <climits>

namespace {

// The minutes to subtract from a wall-clock time of the series' zone to get local time; INT_MAX
// when the zone cannot be converted.
int zoneShiftAt(const Event& i_def, const QorDateTime& i_dt)
{
    if (!i_def.tzData.empty()) {
        TimeZoneRule rule;
        rule.setFromRuleStr(i_def.tzid, i_def.tzData, i_dt.getDate().getYear());
        if (rule.tzidStr == activeZoneRule.tzidStr)
            return 0;
        return zoneRuleShiftOfOccurrence(i_dt, QorDateTime(i_def.serStartDate, i_def.startTime, true), rule);
    }
    // A key first: the key GMT that calendars store is London's zone, the name GMT is UTC's.
    const int kind = getUtcOffsetOfZoneKey(i_def.tzid) != INT_MAX ? ZONENAME_KIND_KEY : ZONENAME_KIND_NAME;
    return convertZoneDateTimeToLocal(i_dt, activeZoneRule, TimeZoneRule{}, i_def.tzid, kind, false, false);
}

// The minutes by which the local start of the occurrence found on i_date (a day of the zone) moves
// so that it keeps the clock time of i_startReading, the reading of the series' start on its
// zone's clock, by the system's zone data; nothing when the system does not know the zone.
std::optional<int> systemZoneShift(const Event& i_def, const CDate& i_date,
                                   const std::optional<QorDateTime>& i_startReading)
{
    if (!i_startReading)
        return std::nullopt;
    const int dayNum = i_date.getAbsDayNum();
    if (i_date == i_startReading->getDate())
        return (i_def.serStartDate.getAbsDayNum() - dayNum) * 1440;
    const QorDateTime reading(i_date, i_startReading->getTime(), true);
    const std::optional<QorDateTime> local = localMomentOfStoredZoneReading(i_def.tzid, reading);
    if (!local)
        return std::nullopt;
    return (local->getDate().getAbsDayNum() - dayNum) * 1440 + local->getMinutes() - i_def.startTime.getMinutes();
}

void moveByMinutes(CDate& io_date, QorTime& io_time, int i_minutes)
{
    QorDateTime moved(io_date, io_time, true);
    moved.addMins(i_minutes);
    io_date = moved.date;
    io_time = moved.time;
}

}  // namespace

bool keepsZoneClock(const Event& i_def)
{
    return i_def.hasTime && !i_def.tzid.empty();
}

const std::optional<QorDateTime>& ZoneOccurrenceMoves::startReadingOf(const Event& i_def)
{
    const auto [startReading, isNew] = startReadings.try_emplace(&i_def);
    // A zone defined by its own rules in the file keeps its occurrences on the local days.
    if (!isNew || !keepsZoneClock(i_def) || !i_def.tzData.empty())
        return startReading->second;
    startReading->second = storedZoneReadingAt(i_def.tzid, QorDateTime(i_def.serStartDate, i_def.startTime, true));
    // A series started in the hour its zone skips keeps the time the file named on its later days;
    // its first meeting stays where the stored start puts it, after the gap.
    if (const std::optional<QorTime> wallTime = i_def.getTzWallTime(); wallTime && startReading->second)
        startReading->second->time = *wallTime;
    return startReading->second;
}

int ZoneOccurrenceMoves::zoneDayShiftOf(const Event& i_def)
{
    const std::optional<QorDateTime>& start = startReadingOf(i_def);
    return start ? start->getDate().getAbsDayNum() - i_def.serStartDate.getAbsDayNum() : 0;
}

int ZoneOccurrenceMoves::minutesOf(const Event& i_def, const CDate& i_date)
{
    // The stand-in on a day the month lacks (29 February of a common year) is no meeting: it
    // keeps its place, as a local series' does.
    if (!keepsZoneClock(i_def) || withinItsMonth(i_date) != i_date)
        return 0;
    // The system's zone data follow the zone's rules as the world changes them, which the tables
    // cannot: they serve only zones the system does not know.
    if (const std::optional<int> shift = systemZoneShift(i_def, i_date, startReadingOf(i_def)))
        return *shift;
    const int atOccurrence = zoneShiftAt(i_def, QorDateTime(i_date, i_def.startTime, true));
    const int atSeriesStart = zoneShiftAt(i_def, QorDateTime(i_def.serStartDate, i_def.startTime, true));
    if (atOccurrence == INT_MAX || atSeriesStart == INT_MAX)
        return 0;
    // The definition's time is local time at the series' start; the occurrence keeps the zone's
    // wall-clock time.
    return atSeriesStart - atOccurrence;
}

ZoneOccurrenceMoves::Times ZoneOccurrenceMoves::movedOccurrence(const Event& i_def, const CDate& i_start,
                                                                const CDate& i_end)
{
    Times times{i_start, i_def.startTime, i_end, i_def.endTime};
    const int minutes = minutesOf(i_def, i_start);
    if (minutes == 0)
        return times;
    moveByMinutes(times.startDate, times.startTime, minutes);
    if (i_def.hasEnd)
        moveByMinutes(times.endDate, times.endTime, minutes);
    else
        times.endDate.addDays(times.startDate.getAbsDayNum() - i_start.getAbsDayNum());
    return times;
}
