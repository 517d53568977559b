#pragma once

#include <tuple>

class CDate;
class Event;

// Orders the records of each day among themselves, as the settings ask: with sortInByTime timed
// records by time before the untimed ones; with doShowSpanEvtsLeftMost records spanning several
// days before the one-day ones (while sorting by time, only among the untimed ones: a timed one
// stays among the timed). Otherwise records keep their order.
void orderSameDayEvents(Event* io_array, int i_lastIdx);

// Whether the settings order the records of a day at all.
bool isDayOrderWanted();

// Where a record goes within its day, the smaller key first; of a series definition, where its
// occurrence from i_start to i_end goes. orderSameDayEvents sorts each day stably by it.
using DayOrderKey = std::tuple<int, int>;
DayOrderKey dayOrderKeyOf(const Event& i_record, const CDate& i_start, const CDate& i_end);
