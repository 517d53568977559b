#pragma once

#include "datetime/CDate.h"

#include <ostream>
#include <string>

// "31.4.2025" for failure messages; shows invalid dates as they stand.
inline std::string showDate(const CDate& i_date)
{
    return std::to_string(i_date.getDay()) + "." + std::to_string(i_date.getMonth()) + "." +
           std::to_string(i_date.getYear());
}

// Dates print readably when an expectation on them fails.
inline void PrintTo(const CDate& i_date, std::ostream* o_stream)
{
    *o_stream << showDate(i_date);
}
