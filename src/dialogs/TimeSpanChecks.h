#pragma once

#include "datetime/CDate.h"

#include <optional>
#include <string>
#include <string_view>

// The checks of a period typed into the time-span dialog. A refusal is shown to the user.

// A count of units before or after today: an optional sign and digits of a value in -9999..9999;
// none for anything else (the empty text, letters, and longer numbers, which never wrap around
// into the range).
std::optional<int> parseSpanCount(std::string_view i_text);
// Tells the user the range of the counts.
void showSpanCountRangeMsg();

// The date of a date field; a missing date (a text shorter than three characters or one that is
// no date) has no day. Day and month without the year take the year of the display period; parts
// out of range are kept, so that the validity check can name them.
CDate readSpanDateText(const std::string& i_text);
// Tells the user how a date is typed.
void showSpanDateFormatMsg();

// The checks both forms share: the end must not lie before the start; a printed period
// (i_dlgMode 1) must end before the same day of the next year; any other period may span at most
// 100 years.
bool checkSpanDates(const CDate& i_start, const CDate& i_end, int i_dlgMode);
