#include "store/DocBase.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/QorDateTime.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "datetime/ZoneNameMaps.h"
#include "event/Event.h"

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

// The minutes by which the local start of an occurrence moves so that it keeps i_startReading, the
// clock reading of the series' start in the event's zone, by the system's zone data; nothing when
// the system does not know the zone.
std::optional<int> systemZoneShift(const Event& i_occurrence, const CDate& i_seriesStart,
                                   const std::optional<QorDateTime>& i_startReading)
{
    if (!i_startReading)
        return std::nullopt;
    if (i_occurrence.startDate == i_seriesStart)
        return 0;
    QorDateTime reading = *i_startReading;
    reading.date.addDays(i_occurrence.startDate.getAbsDayNum() - i_seriesStart.getAbsDayNum());
    const std::optional<QorDateTime> local = localMomentOfStoredZoneReading(i_occurrence.tzid, reading);
    if (!local)
        return std::nullopt;
    return (local->getDate().getAbsDayNum() - i_occurrence.startDate.getAbsDayNum()) * 1440 +
           local->getMinutes() - i_occurrence.startTime.getMinutes();
}

void moveByMinutes(CDate& io_date, QorTime& io_time, int i_minutes)
{
    QorDateTime moved(io_date, io_time, true);
    moved.addMins(i_minutes);
    io_date = moved.date;
    io_time = moved.time;
}

void moveOccurrence(Event& io_occurrence, int i_minutes)
{
    if (i_minutes == 0)
        return;
    moveByMinutes(io_occurrence.startDate, io_occurrence.startTime, i_minutes);
    if (io_occurrence.hasEnd)
        moveByMinutes(io_occurrence.endDate, io_occurrence.endTime, i_minutes);
}

}  // namespace

void DocBase::adjustSerAppElemsForTimeZone(Event* io_array, int i_lastIdx)
{
    std::unordered_map<const Event*, std::optional<QorDateTime>> startReadings;
    for (int i = 0; io_array != nullptr && i <= i_lastIdx; ++i) {
        Event& occurrence = io_array[i];
        if (!occurrence.hasTime || occurrence.tzid.empty())
            continue;
        const Event& series = occurrence.serDef != nullptr ? *occurrence.serDef : occurrence;
        const CDate& seriesStart = series.serStartDate;
        // The system's zone data follow the zone's rules as the world changes them, which the
        // tables cannot: they serve only zones the system does not know.
        const auto [startReading, isNew] = startReadings.try_emplace(&series);
        if (isNew && occurrence.tzData.empty())
            startReading->second =
                storedZoneReadingAt(occurrence.tzid, QorDateTime(seriesStart, occurrence.startTime, true));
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
