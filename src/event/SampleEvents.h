#pragma once

#include "event/Event.h"

// The demonstration records with which a new calendar can be filled: birthdays, series with and
// without end, multi-day and highlighted records, reminders, and a record that runs over the end of
// the year. They are placed relative to today and carry the demo marker in their extUid, by which
// the store finds and deletes them again.

inline constexpr int numSampleEvents = 22;

// Fills o_event with sample record i_row (0 .. numSampleEvents - 1), placed in the weeks around
// today; it gets a new uid.
void fillSampleEvents(Event& o_event, int i_row);

// Fills o_event with the sample record that runs from 15 December of this year into next January.
void addYearSpanSampleEvent(Event& o_event);
