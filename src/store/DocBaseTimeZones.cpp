#include "store/DocBase.h"

#include "datetime/QorDateTime.h"
#include "event/Event.h"
#include "event/OccurrenceZoneShift.h"

#include <optional>
#include <unordered_map>

namespace {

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
        const auto [startReading, isNew] = startReadings.try_emplace(&series);
        if (isNew)
            startReading->second = seriesStartReadingOf(occurrence, seriesStart);
        moveOccurrence(occurrence,
                       occurrenceZoneShiftMin(occurrence, seriesStart, occurrence.startDate, startReading->second));
    }
}
