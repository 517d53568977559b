#pragma once

#include <string>
#include <string_view>

class CDate;

// A monthly series on day 29, 30 or 31 falls on the last day of a shorter month when the setting
// doPlaceMonthlySerEvtOnLastOfMon is on. The RRULE parts that mean just that: "BYMONTHDAY=-1" for day 31, "BYMONTHDAY=28,29,30;BYSETPOS=-1" for day 30,
// "BYMONTHDAY=28,29;BYSETPOS=-1" for day 29; empty for any other day or with the setting off.
std::string icalMonthEndDayParts(int i_startDay);

// The rule's BYMONTHDAY and BYSETPOS are those of icalMonthEndDayParts for a series on that day.
bool hasIcalMonthEndDayParts(std::string_view i_rrule, int i_startDay);

// A yearly series from 29 February has an occurrence in every year, in a common year on the
// calendar's 29 February row, which files get as 28 February. The RRULE parts that mean just that:
// "BYMONTH=2;BYMONTHDAY=-1"; empty for a series from any other day.
std::string icalFeb29YearlyParts(const CDate& i_start);

// The rule's BYMONTHDAY and BYSETPOS are those of icalFeb29YearlyParts for a series from i_start.
bool hasIcalFeb29YearlyParts(std::string_view i_rrule, const CDate& i_start);
