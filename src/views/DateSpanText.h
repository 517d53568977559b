#pragma once

#include "datetime/CDate.h"

#include <string>

// The sentence that reports the time span from i_start to i_end in days, weeks, months and
// years, and the duration counting both days; the dates stand in the order given.
std::string buildDateSpanText(const CDate& i_start, const CDate& i_end);
