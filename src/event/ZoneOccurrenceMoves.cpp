#include "event/ZoneOccurrenceMoves.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "datetime/ZoneNameMaps.h"
#include "event/Event.h"
#include "settings/MiscTexts.h"

#include <climits>

namespace {

// The minutes to subtract from a wall-clock time of the series' zone to get local time by the
// tables; INT_MAX when the zone cannot be converted.
int tableZoneShiftAt(const Event& i_def, const QorDateTime& i_dt)
{
    // A key first: the key GMT that calendars store is London's zone, the name GMT is UTC's.
    const int kind = getUtcOffsetOfZoneKey(i_def.tzid) != INT_MAX ? ZONENAME_KIND_KEY : ZONENAME_KIND_NAME;
    return convertZoneDateTimeToLocal(i_dt, activeZoneRule, TimeZoneRule{}, i_def.tzid, kind, false, false);
}

// The rule that the file gave the series' zone (Event::tzData), for readings of the year.
TimeZoneRule fileZoneRuleOf(const Event& i_def, int i_year)
{
    TimeZoneRule rule;
    rule.setFromRuleStr(i_def.tzid, i_def.tzData, i_year);
    return rule;
}

// Whether the series keeps the clock of a zone that the file defined by its rule, other than the
// local clock's.
bool keepsFileZoneRule(const Event& i_def)
{
    return !i_def.tzData.empty() && i_def.tzid != activeZoneRule.tzidStr && i_def.tzid != invalidZoneIdStr;
}

// The reading of the series' zone's clock at a local moment: by the zone's rule from the file, else
// by the system's zone data; nothing when neither tells.
std::optional<QorDateTime> zoneReadingAt(const Event& i_def, const QorDateTime& i_local)
{
    if (i_def.tzData.empty())
        return storedZoneReadingAt(i_def.tzid, i_local);
    if (!keepsFileZoneRule(i_def))
        return std::nullopt;
    return zoneRuleReadingOfLocal(i_local, fileZoneRuleOf(i_def, i_local.getDate().getYear()));
}

// The local moment of a reading of the series' zone's clock, by the same zone data.
std::optional<QorDateTime> localMomentOfZoneReading(const Event& i_def, const QorDateTime& i_reading)
{
    if (i_def.tzData.empty())
        return localMomentOfStoredZoneReading(i_def.tzid, i_reading);
    return localReadingOfZoneRuleReading(i_reading, fileZoneRuleOf(i_def, i_reading.getDate().getYear()));
}

// The minutes by which the local start of the occurrence found on i_date (a day of the zone) moves
// so that it keeps the clock time of i_startReading, the reading of the series' start on its
// zone's clock; nothing when its zone's clock cannot be read.
std::optional<int> zoneClockShift(const Event& i_def, const CDate& i_date,
                                  const std::optional<QorDateTime>& i_startReading)
{
    if (!i_startReading)
        return std::nullopt;
    const int dayNum = i_date.getAbsDayNum();
    if (i_date == i_startReading->getDate())
        return (i_def.serStartDate.getAbsDayNum() - dayNum) * 1440;
    const QorDateTime reading(i_date, i_startReading->getTime(), true);
    const std::optional<QorDateTime> local = localMomentOfZoneReading(i_def, reading);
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
    // A zone that the file defined by its rules steps on its days as one the system knows: RFC 5545
    // repeats a series on the days of its zone, whichever way the file defines it.
    if (!isNew || !keepsZoneClock(i_def))
        return startReading->second;
    startReading->second = zoneReadingAt(i_def, QorDateTime(i_def.serStartDate, i_def.startTime, true));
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
    if (const std::optional<int> shift = zoneClockShift(i_def, i_date, startReadingOf(i_def)))
        return *shift;
    if (!i_def.tzData.empty())
        return 0;
    const int atOccurrence = tableZoneShiftAt(i_def, QorDateTime(i_date, i_def.startTime, true));
    const int atSeriesStart = tableZoneShiftAt(i_def, QorDateTime(i_def.serStartDate, i_def.startTime, true));
    if (atOccurrence == INT_MAX || atSeriesStart == INT_MAX)
        return 0;
    // The definition's time is local time at the series' start; the occurrence keeps the zone's
    // wall-clock time.
    return atSeriesStart - atOccurrence;
}

int ZoneOccurrenceMoves::realDurationOf(const Event& i_def)
{
    const auto [duration, isNew] = realDurations.try_emplace(&i_def, 0);
    if (isNew)
        duration->second = getRealMinutesBetween(QorDateTime(i_def.startDate, i_def.startTime, true),
                                                 QorDateTime(i_def.endDate, i_def.endTime, true));
    return duration->second;
}

ZoneOccurrenceMoves::Times ZoneOccurrenceMoves::movedOccurrence(const Event& i_def, const CDate& i_start,
                                                                const CDate& i_end)
{
    Times times{i_start, i_def.startTime, i_end, i_def.endTime};
    if (!keepsZoneClock(i_def))
        return times;
    const int minutes = minutesOf(i_def, i_start);
    moveByMinutes(times.startDate, times.startTime, minutes);
    if (!i_def.hasEnd) {
        // Without an end the occurrence ends at its start, as many days later as its definition.
        moveByMinutes(times.endDate, times.endTime, minutes);
        return times;
    }
    // As RFC 5545 has it, every occurrence lasts as long as the first one in real time, also
    // where a switch of either clock falls into one of them.
    QorDateTime end(times.startDate, times.startTime, true);
    const int duration = realDurationOf(i_def);
    addInRealTime(end, [duration](QorDateTime& io_moment) { io_moment.addMins(duration); });
    times.endDate = end.getDate();
    times.endTime = end.getTime();
    return times;
}
