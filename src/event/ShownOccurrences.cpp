/*
 * Maps between the days a series steps on and the days its occurrences are shown on. The
 * constructor decides once whether a shifted copy is needed; stepping uses that copy, while times
 * come from the definition. The way back tries nearby step days until one, moved forward, lands on
 * the shown date.
 */
#include "event/ShownOccurrences.h"

#include "datetime/DisplayPeriod.h"
#include "event/ZoneDayWalk.h"

ShownOccurrences::ShownOccurrences(const Event& i_def)
    : def(i_def)
{
    const int days = moves.zoneDayShiftOf(def);
    if (days == 0)
        return;
    isOnZoneDays = true;
    zoneDays.copyDataFrom(def);
    // The copy's last occurrences reach beyond the definition's by the shift.
    const CDate& last = def.lastSubEventStart;
    // A last start on 31 December 2024 shifted by one day falls in 2025, hence the extra year.
    moveToZoneDays(zoneDays, days, last.isNullDate() ? displayPeriodEnd.getYear() : last.getYear() + 1);
}

ZoneOccurrenceMoves::Times ShownOccurrences::ofStepDay(const CDate& i_stepDay)
{
    CDate end = i_stepDay;
    end.addDays(def.getSpanDays());
    // The definition goes in, not the copy: the move counts from its unshifted serStartDate.
    // Stored on the 5th but the 4th in its zone, step day 4 moves 1440 minutes to the 5th.
    return moves.movedOccurrence(def, i_stepDay, end);
}

CDate ShownOccurrences::stepDayOf(const CDate& i_shownDate, const std::optional<QorTime>& i_shownTime)
{
    if (!keepsZoneClock(def))
        return i_shownDate;
    const Event& steps = stepper();
    CDate firstShown = nullDate;
    for (int days = -zoneMoveDays; days <= zoneMoveDays; ++days) {
        CDate stepDay = i_shownDate;
        stepDay.addDays(days);
        if (!steps.hasSubEventOn(stepDay))
            continue;
        const ZoneOccurrenceMoves::Times times = ofStepDay(stepDay);
        if (times.startDate != i_shownDate)
            continue;
        if (!i_shownTime || times.startTime.getMinutes() == i_shownTime->getMinutes())
            return stepDay;
        // Kept as the answer in case no occurrence on that date has the wanted time.
        if (firstShown.isNullDate())
            firstShown = stepDay;
    }
    return firstShown.isNullDate() ? i_shownDate : firstShown;
}

void getLastShownOccurrenceSpan(const Event& i_event, CDate& o_first, CDate& o_last)
{
    o_first = i_event.getSeriesEndDate(0);
    o_last = o_first;
    if (o_first.isNullDate())
        return;
    const bool isOccurrence = i_event.serAppType == SER_APP_ELEM && i_event.serDef != nullptr;
    const Event& series = isOccurrence ? *i_event.serDef : i_event;
    if (series.evType != SERIAL_ETYPE || !keepsZoneClock(series)) {
        o_last.addDays(i_event.getDefDayCountStartToEnd());
        return;
    }
    ShownOccurrences shown(series);
    const ZoneOccurrenceMoves::Times times = shown.ofStepDay(shown.stepper().getLastSubEventDate());
    o_first = times.startDate;
    o_last = times.endDate;
}
