#pragma once

#include "datetime/QorDateTime.h"
#include "event/EventTypes.h"

#include <utility>

class Event;

// Time and span computations of events besides the Event members. INT_MAX in a minute result
// means that the time cannot be converted.

// The largest reminder lead time in the unit (one year); 0 for a value that is no unit.
int getMaxPrespanValue(int i_prespanUnit);

// The start (i_ofEnd false) or end of an event as the zone it came from reads it, with a time and
// seconds 0; an event without zone data gives its own date, minute and has-time flag, an
// unconvertible one the null date at minute 0. Start and end are each converted by the offsets at
// their own moment: by the event's rule text, else by the system's zone data as the event was read
// in, the tables serving only the zones the system does not know.
QorDateTime getDateTimeInOrigZone(const Event& i_event, bool i_ofEnd);
