#include "store/DocBase.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/QorDateTime.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "datetime/ZoneNameMaps.h"
#include "event/Event.h"

#include <climits>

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
    const int kind = getZoneKeyOfName(i_event.tzid).empty() ? ZONENAME_KIND_KEY : ZONENAME_KIND_NAME;
    return convertZoneDateTimeToLocal(i_dt, activeZoneRule, TimeZoneRule{}, i_event.tzid, kind, false, false);
}

void moveByMinutes(CDate& io_date, QorTime& io_time, int i_minutes)
{
    QorDateTime moved(io_date, io_time, true);
    moved.addMins(i_minutes);
    io_date = moved.date;
    io_time = moved.time;
}

}  // namespace

void DocBase::adjustSerAppElemsForTimeZone(Event* io_array, int i_lastIdx)
{
    for (int i = 0; io_array != nullptr && i <= i_lastIdx; ++i) {
        Event& occurrence = io_array[i];
        if (!occurrence.hasTime || occurrence.tzid.empty())
            continue;
        const CDate& seriesStart = occurrence.serDef != nullptr ? occurrence.serDef->serStartDate : occurrence.serStartDate;
        const int atOccurrence = zoneShiftAt(occurrence, QorDateTime(occurrence.startDate, occurrence.startTime, true));
        const int atSeriesStart = zoneShiftAt(occurrence, QorDateTime(seriesStart, occurrence.startTime, true));
        if (atOccurrence == INT_MAX || atSeriesStart == INT_MAX || atOccurrence == atSeriesStart)
            continue;
        // The definition's time is local time at the series' start; the occurrence keeps the
        // zone's wall-clock time.
        const int shift = atSeriesStart - atOccurrence;
        moveByMinutes(occurrence.startDate, occurrence.startTime, shift);
        if (occurrence.hasEnd)
            moveByMinutes(occurrence.endDate, occurrence.endTime, shift);
    }
}
