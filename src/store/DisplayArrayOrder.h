#pragma once

class Event;

// Orders the records of each day among themselves, as the settings ask: with sortInByTime timed
// records by time before the untimed ones; with doShowSpanEvtsLeftMost records spanning several
// days first (a timed one stays among the timed while sorting by time). Otherwise records keep
// their order.
void orderSameDayEvents(Event* io_array, int i_lastIdx);
