#pragma once

#include "datetime/CDate.h"
#include "event/Event.h"

#include <string_view>
#include <vector>

class HolidayTable;

// The entries an iCal export adds for what the calendar view shows besides the events: public
// holidays, the clock changes of summer time, sunrise and sunset. Each is a one-day event with a
// UID made from its kind, date and subject, so that every export gives it the same UID.

// An all-day entry (i_minute below 0) or one at the minute of the day.
Event makeViewDataEvent(const CDate& i_day, std::string_view i_kind, const std::string& i_subject, int i_minute);

// The holiday of the day when the table (of the day's year) marks one.
void appendHolidayEntry(std::vector<Event>& io_entries, const CDate& i_day, const HolidayTable& i_table);
// The clock change of the day by the summer-time region's rule; none for other regions.
void appendSummerTimeEntry(std::vector<Event>& io_entries, const CDate& i_day);
// "Sonnenaufgang" and "Sonnenuntergang" at their times; none of them on a day without it.
void appendSunTimeEntries(std::vector<Event>& io_entries, const CDate& i_day);
