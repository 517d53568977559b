#pragma once

#include "datetime/CDate.h"
#include "datetime/QorDateTime.h"
#include "datetime/QorTime.h"

#include <optional>
#include <unordered_map>

class Event;

// The days by which a zone can move an occurrence from the day its series' steps find it on: the
// clocks of two zones differ by up to 26 hours.
inline constexpr int zoneMoveDays = 2;

// Where the occurrences of series kept on another zone's clock (Event::tzid) stand on the local
// clock: each keeps the clock time of its zone, read by the system's zone data, or by the zone's
// rules from the file (Event::tzData) or the tables where the system does not know the zone.
class ZoneOccurrenceMoves {
public:
    // The start and end of an occurrence on the local clock.
    struct Times {
        CDate startDate;
        QorTime startTime;
        CDate endDate;
        QorTime endTime;
    };

    // The occurrence of i_def that the walk found from i_start to i_end (on its zone's days, see
    // ZoneDayWalk), moved to the local clock. It lasts as long as the definition in real time; one
    // without an end time ends at its start, as many days after it as the definition.
    Times movedOccurrence(const Event& i_def, const CDate& i_start, const CDate& i_end);

    // The days from the local date of the series' start to the date of its zone's clock there: its
    // occurrences are found on its zone's days when the system knows the zone or the file defined
    // it by its rules (ZoneDayWalk).
    int zoneDayShiftOf(const Event& i_def);

private:
    // The minutes by which the occurrence of i_def found on i_date moves.
    int minutesOf(const Event& i_def, const CDate& i_date);
    // The reading of its zone's clock at the start of a series kept on the clock of a zone the
    // system knows; nothing for another series.
    const std::optional<QorDateTime>& startReadingOf(const Event& i_def);

    // The minutes from the definition's start to its end in real time.
    int realDurationOf(const Event& i_def);

    // The reading of each series' start on its zone's clock, asked once per series.
    std::unordered_map<const Event*, std::optional<QorDateTime>> startReadings;
    // The real duration of each series, asked once per series.
    std::unordered_map<const Event*, int> realDurations;
};

// Whether the occurrences of the definition keep another zone's clock time.
bool keepsZoneClock(const Event& i_def);
