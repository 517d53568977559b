#pragma once

#include "datetime/CDate.h"
#include "foundation/Cp1252.h"

#include <string_view>

// The boxes that refuse a typed date or time part that cannot be, titled "Eingabefehler". The
// number fields of the entry dialog show them at saving, the date and time pickers at once; the
// suffix below the text tells what becomes of the value.

// What the pickers do with a refused value.
inline constexpr std::string_view dateSetBackSuffix =
    "Das Datum wird zurückgesetzt auf den letzten davor gültigen Wert!"_w1252;
inline constexpr std::string_view timeSetBackSuffix =
    "Die Uhrzeit wird zurückgesetzt auf den letzten davor gültigen Wert!"_w1252;

// A day outside 1..31, a month outside 1..12.
void showDayRangeMsg(std::string_view i_suffix);
void showMonthRangeMsg(std::string_view i_suffix);
// A day the month of i_date does not have: names the date typed and the month's days.
void showMonthLengthMsg(const CDate& i_date, std::string_view i_suffix);
// An hour outside 0..i_maxHour (24 where 24:00 can be typed), a minute outside 0..59; an empty
// suffix adds nothing.
void showHourRangeMsg(int i_maxHour, std::string_view i_suffix);
void showMinuteRangeMsg(std::string_view i_suffix);
