#pragma once

class Event;

// Holds an event read from an iCal file to the limits of the calendar file (StoredEventLimits.h),
// so that an import never saves what the next load would refuse. What it cuts back or refuses is
// named in the import's notices with i_lineNumber, the line of its VEVENT. False when the event
// is refused: it is not imported.
bool keepIcalEventWithinStoredLimits(Event& io_event, int i_lineNumber);
