#pragma once

#include "datetime/CDate.h"
#include "datetime/QorTime.h"
#include "event/Event.h"
#include "event/ZoneOccurrenceMoves.h"

#include <optional>

// The occurrences of one series as the calendar shows them, by the display's rule: a series kept
// on another zone's clock steps on its zone's days (ZoneDayWalk) and each occurrence found on such
// a day moves to the local clock (ZoneOccurrenceMoves). Any other series steps on its own dates.
// An occurrence is named by its step day, the day its series' steps find it on; the texts and
// reminders hold the date it is shown on, which this maps back.
class ShownOccurrences {
public:
    // i_def: the stored series definition.
    explicit ShownOccurrences(const Event& i_def);

    // The series as it steps: the definition, or its copy on its zone's days.
    const Event& stepper() const { return isOnZoneDays ? zoneDays : def; }
    // The occurrence found on the step day, on the local clock.
    ZoneOccurrenceMoves::Times ofStepDay(const CDate& i_stepDay);
    // The step day of the occurrence shown starting on i_shownDate, at i_shownTime when given (a
    // day may show two occurrences of a series its zone moves); the date itself when none shows.
    CDate stepDayOf(const CDate& i_shownDate, const std::optional<QorTime>& i_shownTime = std::nullopt);

private:
    const Event& def;
    Event zoneDays;
    bool isOnZoneDays = false;
    ZoneOccurrenceMoves moves;
};

// The first and the last day of the last occurrence of i_event's series as the calendar shows it,
// by the display's rule (a zone may move its start and end to other days); null dates for a series
// without end. i_event is a series, its occurrence or the entry dialog's copy of either.
void getLastShownOccurrenceSpan(const Event& i_event, CDate& o_first, CDate& o_last);
