#include "store/DocBase.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/QorDateTime.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "datetime/ZoneNameMaps.h"
#include "event/Event.h"
#include "store/ZoneDayWalk.h"

#include <climits>
#include <optional>
#include <unordered_map>

namespace {

// The minutes to subtract from a wall-clock time of the event's zone to get local time; INT_MAX
// when the zone cannot be converted.
int zoneShiftAt(const Event& i_event, const QorDateTime& i_dt)
{
    if (!i_event.tzData.empty()) {
        TimeZoneRule rule;
        rule.setFromRuleStr(i_event.tzid, i_event.tzData, i_event.startDate.getYear());
        if (rule.tzidStr == activeZoneRule.tzidStr)
            return 0;
        return convertZoneDateTimeToLocal(i_dt, activeZoneRule, rule, "", ZONENAME_KIND_RULE, false, false);
    }
    // A key first: the key GMT that calendars store is London's zone, the name GMT is UTC's.
    const int kind = getUtcOffsetOfZoneKey(i_event.tzid) != INT_MAX ? ZONENAME_KIND_KEY : ZONENAME_KIND_NAME;
    return convertZoneDateTimeToLocal(i_dt, activeZoneRule, TimeZoneRule{}, i_event.tzid, kind, false, false);
}

// The minutes by which the local start of an occurrence moves so that it keeps the clock time of
// i_startReading, the reading of the series' start on its zone's clock, by the system's zone data;
// nothing when the system does not know the zone. The occurrence was found on its zone's days.
std::optional<int> systemZoneShift(const Event& i_occurrence, const CDate& i_seriesStart,
                                   const std::optional<QorDateTime>& i_startReading)
{
    if (!i_startReading)
        return std::nullopt;
    const int dayNum = i_occurrence.startDate.getAbsDayNum();
    if (i_occurrence.startDate == i_startReading->getDate())
        return (i_seriesStart.getAbsDayNum() - dayNum) * 1440;
    const QorDateTime reading(i_occurrence.startDate, i_startReading->getTime(), true);
    const std::optional<QorDateTime> local = localMomentOfStoredZoneReading(i_occurrence.tzid, reading);
    if (!local)
        return std::nullopt;
    return (local->getDate().getAbsDayNum() - dayNum) * 1440 + local->getMinutes() -
           i_occurrence.startTime.getMinutes();
}

void moveByMinutes(CDate& io_date, QorTime& io_time, int i_minutes)
{
    QorDateTime moved(io_date, io_time, true);
    moved.addMins(i_minutes);
    io_date = moved.date;
    io_time = moved.time;
}

// The occurrence keeps its duration: an end time moves with the start, and an occurrence without
// one still ends on the day it starts (or as many days later as before).
void moveOccurrence(Event& io_occurrence, int i_minutes)
{
    if (i_minutes == 0)
        return;
    const int startDay = io_occurrence.startDate.getAbsDayNum();
    moveByMinutes(io_occurrence.startDate, io_occurrence.startTime, i_minutes);
    if (io_occurrence.hasEnd)
        moveByMinutes(io_occurrence.endDate, io_occurrence.endTime, i_minutes);
    else
        io_occurrence.endDate.addDays(io_occurrence.startDate.getAbsDayNum() - startDay);
}

}  // namespace

void DocBase::adjustSerAppElemsForTimeZone(Event* io_array, int i_lastIdx)
{
    std::unordered_map<const Event*, std::optional<QorDateTime>> startReadings;
    for (int i = 0; io_array != nullptr && i <= i_lastIdx; ++i) {
        Event& occurrence = io_array[i];
        // The stand-in on a day the month lacks (29 February of a common year) is no meeting: it
        // keeps its place, as a local series' does.
        if (!occurrence.hasTime || occurrence.tzid.empty() || withinItsMonth(occurrence.startDate) != occurrence.startDate)
            continue;
        const Event& series = occurrence.serDef != nullptr ? *occurrence.serDef : occurrence;
        const CDate& seriesStart = series.serStartDate;
        // The system's zone data follow the zone's rules as the world changes them, which the
        // tables cannot: they serve only zones the system does not know.
        const auto [startReading, isNew] = startReadings.try_emplace(&series);
        if (isNew)
            startReading->second = seriesStartOnItsZoneClock(occurrence);
        if (const std::optional<int> shift = systemZoneShift(occurrence, seriesStart, startReading->second)) {
            moveOccurrence(occurrence, *shift);
            continue;
        }
        const int atOccurrence = zoneShiftAt(occurrence, QorDateTime(occurrence.startDate, occurrence.startTime, true));
        const int atSeriesStart = zoneShiftAt(occurrence, QorDateTime(seriesStart, occurrence.startTime, true));
        if (atOccurrence == INT_MAX || atSeriesStart == INT_MAX || atOccurrence == atSeriesStart)
            continue;
        // The definition's time is local time at the series' start; the occurrence keeps the
        // zone's wall-clock time.
        moveOccurrence(occurrence, atSeriesStart - atOccurrence);
    }
}
