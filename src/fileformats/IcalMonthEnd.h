#pragma once

#include <string>
#include <string_view>

// A monthly series on day 29, 30 or 31 falls on the last day of a shorter month when the setting
// doPlaceMonthlySerEvtOnLastOfMon is on. The RRULE parts that mean just that: "BYMONTHDAY=-1" for day 31, "BYMONTHDAY=28,29,30;BYSETPOS=-1" for day 30,
// "BYMONTHDAY=28,29;BYSETPOS=-1" for day 29; empty for any other day or with the setting off.
std::string icalMonthEndDayParts(int i_startDay);

// The rule's BYMONTHDAY and BYSETPOS are those of icalMonthEndDayParts for a series on that day.
bool hasIcalMonthEndDayParts(std::string_view i_rrule, int i_startDay);
