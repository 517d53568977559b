#pragma once

#include "datetime/CDate.h"
#include "datetime/QorDateTime.h"

#include <optional>

class Event;

// How the occurrences of a series kept in another zone (or in UTC) move to the computer's clock.
// The series' local start time is the zone's clock time converted at the series' start; each
// occurrence keeps the zone's clock time, so that across a switch of either zone it moves on the
// computer's clock. The calendar, its texts and its reminders all take this one rule.

// The clock reading of the series' start in its zone by the system's zone data, i_zoned giving the
// zone and the local start time; nothing for a zone with a rule text of its own or one the system
// does not know.
std::optional<QorDateTime> seriesStartReadingOf(const Event& i_zoned, const CDate& i_seriesStart);

// The minutes by which the occurrence on i_date moves from the series' local start time; 0 when the
// zone cannot be converted. i_startReading is seriesStartReadingOf's answer for the series.
int occurrenceZoneShiftMin(const Event& i_zoned, const CDate& i_seriesStart, const CDate& i_date,
                           const std::optional<QorDateTime>& i_startReading);
