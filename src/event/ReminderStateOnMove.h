#pragma once

class Event;

// After an event was pasted at another date: a reminder moved into the future is shown again; one
// moved into the past is asked about (askActivatePastAlarm with i_numEvents) and kept, to be shown
// at the next start, only on yes.
void updateReminderStateOnDateChange(Event& io_moved, const Event& i_before, int i_numEvents);
