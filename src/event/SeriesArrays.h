#pragma once

#include "datetime/CDate.h"

class Event;

// The earliest next occurrence among several series: its start and end, and its definition
// (emptyEvent when there is none; both dates are then the null date).
struct SubEventHit {
    CDate start{nullDate};
    CDate end{nullDate};
    const Event* serDef = nullptr;
};

// The operations over an array of series definitions by which the store expands the series of a
// period. i_lastIdx is the index of the array's last record, -1 for an empty array.

// Sets lastSubEventStart and lastSubEventEnd of the first i_count records to their last
// occurrence up to 31 December of the year.
void setLastSubEventDatesOfArray(Event* io_array, int i_count, int i_year);

// The number of occurrences that start within the period, over all records; 0 for a period that
// ends before it starts. Needs the last occurrences set first.
int getNumSubEventsOfArray(const Event* i_array, int i_lastIdx, const CDate& i_startDate, const CDate& i_endDate);

// The earliest occurrence on or after i_from among the records (sorted by start date; the scan
// stops at the first one that starts in a year after i_limit's). When several fall on that date,
// i_nth 0, 1, 2 ... picks them in array order, and o_moreEqual tells whether another follows.
SubEventHit findEarliestNextSubEvent(const Event* i_array, int i_lastIdx, const CDate& i_from, const CDate& i_limit,
                                     int i_nth, bool& o_moreEqual);

// The day after i_date for the walk over the occurrence dates: in a common year the 28th of February
// is followed by the 29th, on which the birthdays of 29 February stand, and that by 1 March.
CDate nextWalkDay(const CDate& i_date);

// The definition's next occurrence on or after i_from, as the walk over the occurrence dates asks
// for it; the null date when there is none.
CDate nextWalkOccurrence(const Event& i_def, const CDate& i_from);

// A one-day definition whose last occurrence up to the expanded year lies in a year before
// i_from's: the walk over the definitions passes it over.
bool isPastSingleDaySeries(const Event& i_def, const CDate& i_from);

// The occurrence of the definition that findEarliestNextSubEvent reports for a start date.
SubEventHit makeSubEventHit(const Event& i_def, const CDate& i_start);

// layoutSlot -1 in the first i_count records of the stored series definitions.
void resetLayoutSlotsOfArray(int i_count);
