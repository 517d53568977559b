#pragma once

#include "datetime/CDate.h"

#include <string>

// The distance between two dates in years, months, weeks and days, each count with its German
// unit word ("Tag"/"Tage", "Woche"/"Wochen", "Monat"/"Monate", "Jahr"/"Jahre"; 0 takes the
// plural), and the distance between two times of day in hours and minutes.

struct DateSpanYmwd {
    // 0 equal dates, 1 days only, 2 weeks and days, 3 months, weeks and days, 4 with years.
    int kind = 0;
    int days = 0;
    std::string daysWord;
    int weeks = 0;
    std::string weeksWord;
    int months = 0;
    std::string monthsWord;
    int years = 0;
    std::string yearsWord;
    // 1 when the second date is later, -1 when it is earlier, 0 when they are equal.
    int sign = 0;
};

struct DateSpanMwd {
    // 1 days only, 2 weeks and days, 3 months (above 12 for a year or more), weeks and days.
    int kind = 0;
    int days = 0;
    std::string daysWord;
    int weeks = 0;
    std::string weeksWord;
    int months = 0;
    std::string monthsWord;
};

struct HourMinSpan {
    int minutes = 0;  // 0..59
    int hours = 0;
    // 1 when the second time is later, -1 when it is earlier, 0 when they are equal.
    signed char direction = 0;
};

HourMinSpan calcHourMinSpan(int i_startMinutes, int i_endMinutes);
DateSpanYmwd calcYearMonthWeekDaySpan(const CDate& i_first, const CDate& i_second);
// The dates are ordered first; there is no sign.
DateSpanMwd calcMonthWeekDaySpan(const CDate& i_first, const CDate& i_second);

// From one date to another in words: within two days a day word ("ÜBERMORGEN"), else for
// example "In 3 Tagen" or "Vor 1 Jahr, 2 Monaten + 1 Tag".
std::string getRelDateSpanStr(const CDate& i_from, const CDate& i_to);
