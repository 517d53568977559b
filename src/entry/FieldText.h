#pragma once

#include "datetime/CDate.h"

#include <string>
#include <string_view>

// A field's text holds nothing but blanks (a switched-off field shows two blanks).
inline bool isBlankText(std::string_view i_text)
{
    return i_text.find_first_not_of(" \t") == std::string_view::npos;
}

// The two-letter weekday of a date for the weekday fields; two blanks for an invalid date.
inline std::string weekdayFieldText(const CDate& i_date)
{
    return i_date.getNumValidParts() == 3 ? i_date.getWeekdayShortStr() : std::string("  ");
}
