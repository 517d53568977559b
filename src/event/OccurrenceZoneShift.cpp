#include "event/OccurrenceZoneShift.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "datetime/ZoneNameMaps.h"
#include "event/Event.h"

#include <climits>

namespace {

// The minutes to subtract from a wall-clock time of the event's zone to get local time, a rule text
// taken for the year i_ruleYear; INT_MAX when the zone cannot be converted.
int zoneShiftAt(const Event& i_zoned, const CDate& i_seriesStart, const QorDateTime& i_dt, int i_ruleYear)
{
    if (!i_zoned.tzData.empty()) {
        TimeZoneRule rule;
        rule.setFromRuleStr(i_zoned.tzid, i_zoned.tzData, i_ruleYear);
        if (rule.tzidStr == activeZoneRule.tzidStr)
            return 0;
        return zoneRuleShiftOfOccurrence(i_dt, QorDateTime(i_seriesStart, i_zoned.startTime, true), rule);
    }
    // A key first: the key GMT that calendars store is London's zone, the name GMT is UTC's.
    const int kind = getUtcOffsetOfZoneKey(i_zoned.tzid) != INT_MAX ? ZONENAME_KIND_KEY : ZONENAME_KIND_NAME;
    return convertZoneDateTimeToLocal(i_dt, activeZoneRule, TimeZoneRule{}, i_zoned.tzid, kind, false, false);
}

// The shift that keeps i_startReading, the clock reading of the series' start in the zone, by the
// system's zone data; nothing when the system does not know the zone.
std::optional<int> systemZoneShift(const Event& i_zoned, const CDate& i_seriesStart, const CDate& i_date,
                                   const std::optional<QorDateTime>& i_startReading)
{
    if (!i_startReading)
        return std::nullopt;
    if (i_date == i_seriesStart)
        return 0;
    QorDateTime reading = *i_startReading;
    reading.date.addDays(i_date.getAbsDayNum() - i_seriesStart.getAbsDayNum());
    const std::optional<QorDateTime> local = localMomentOfStoredZoneReading(i_zoned.tzid, reading);
    if (!local)
        return std::nullopt;
    return (local->getDate().getAbsDayNum() - i_date.getAbsDayNum()) * 1440 + local->getMinutes() -
           i_zoned.startTime.getMinutes();
}

}  // namespace

std::optional<QorDateTime> seriesStartReadingOf(const Event& i_zoned, const CDate& i_seriesStart)
{
    // The system's zone data follow the zone's rules as the world changes them, which the tables
    // cannot: they serve only zones the system does not know.
    if (i_zoned.tzid.empty() || !i_zoned.tzData.empty())
        return std::nullopt;
    return storedZoneReadingAt(i_zoned.tzid, QorDateTime(i_seriesStart, i_zoned.startTime, true));
}

int occurrenceZoneShiftMin(const Event& i_zoned, const CDate& i_seriesStart, const CDate& i_date,
                           const std::optional<QorDateTime>& i_startReading)
{
    if (const std::optional<int> shift = systemZoneShift(i_zoned, i_seriesStart, i_date, i_startReading))
        return *shift;
    const int year = i_date.getYear();
    const int atOccurrence = zoneShiftAt(i_zoned, i_seriesStart, QorDateTime(i_date, i_zoned.startTime, true), year);
    const int atSeriesStart = zoneShiftAt(i_zoned, i_seriesStart, QorDateTime(i_seriesStart, i_zoned.startTime, true), year);
    if (atOccurrence == INT_MAX || atSeriesStart == INT_MAX)
        return 0;
    // The definition's time is local time at the series' start; the occurrence keeps the zone's
    // wall-clock time.
    return atSeriesStart - atOccurrence;
}
