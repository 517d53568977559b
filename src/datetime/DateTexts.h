#pragma once

#include "datetime/CDate.h"

#include <string>
#include <string_view>

// Date texts that are no members of CDate: reading YYYYMMDD, the two date-text checks and the
// year-range message. The CDate text members are declared in CDate.h.

// The first four characters, the next two and the next two, each read as far as it holds
// digits; nothing is validated ("2024AB05" gives 2024, 0, 5).
void splitCompactDateStr(std::string_view i_text, int& o_year, int& o_month, int& o_day);

// The date parser reads a date with a day from the text.
bool isValidDateStr(const std::string& i_text);
// The date parser reads a date from the text that gives day, month and year ("5.2.2026"), or a
// word for today; "5.2." is a partial date.
bool isWholeDateStr(const std::string& i_text);

// Exactly DD.MM.YYYY with two-digit day and month, a four-digit year of 1601..9999 and a day the
// month has ("29.02.2024"); nothing else, not even "5.2.2024" or "heute".
bool isStrictDateStr(std::string_view i_text);

// Empty for a year of 1601..9999. Else shows the year-range message, with i_extraText below
// it, to the user and returns it.
std::string checkYearRangeWithMsg(int i_year, std::string_view i_extraText);
