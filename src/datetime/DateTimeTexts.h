#pragma once

#include "platform/SysTime.h"

#include <string>
#include <string_view>

// Checks of the date-time texts. The QorDateTime text members are declared in QorDateTime.h.

// DD.MM.YYYY HH:MM or DD.MM.YYYY HH:MM:SS, digits where digits belong.
bool isDateTimeStr(std::string_view i_text);
// YYYYMMDDTHHMM or YYYYMMDDTHHMMSS, either with a final "Z" for UTC. o_isLocal is set to 0
// when the text ends in "Z", else to 1, before the rest is checked.
bool isIcalDateTimeStr(std::string_view i_text, int& o_isLocal);
// Exactly eight digits.
bool isCompactDateStr(std::string_view i_text);

// Debug output: the eight members of i_systemTime on standard output, one line each, every
// line started with i_prefix and "." (no "." with an empty prefix).
void dumpSystemTime(std::string_view i_prefix, const SysTime& i_systemTime);
