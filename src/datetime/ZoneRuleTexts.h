#pragma once

#include "datetime/TimeZoneRule.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text forms of zone rules besides the TimeZoneRule members: the compact rule text that an
// imported event keeps, and the VTIMEZONE blocks of iCalendar files.

// iCalendar weekday codes by the SysTime weekday (0 Sunday .. 6 Saturday); 7 is Sunday again.
inline constexpr std::array<std::string_view, 8> icalWeekdayCodes{"SU", "MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// The year of the standard switch that a compact rule text gives; 0 for a text too short to hold
// one or without digits there.
int getRuleStrYear(std::string_view i_ruleText);

// A STANDARD or DAYLIGHT part of a VTIMEZONE: its onset, its RRULE line (empty for a single
// onset) and the offsets in minutes east of UTC before and after it.
std::string icalZonePartStr(bool i_isDaylight, const QorDateTime& i_start, const std::string& i_rruleLine,
                            int i_fromMin, int i_toMin);

// The VTIMEZONE block of Central European time, as the default home rule writes it.
std::string getFixedWEuropeVTimezoneStr();

// The value of a property (i_propName with its ":") at or after i_startPos in the lines of a block
// joined by "#LBRK#": the text up to the next "#LBRK#", trailing blanks removed. Empty when the
// property or the marker behind it is missing.
std::string findIcalPropValueStr(const std::string& i_text, const std::string& i_propName, std::size_t i_startPos);

// A UTC offset of iCalendar (TZOFFSETTO, TZOFFSETFROM) in minutes east of UTC: +HHMM[SS] (sign
// optional) or +HH:MM[:SS]; nothing for any other text.
std::optional<int> readIcalUtcOffset(std::string_view i_value);

// Reads the TZOFFSETTO value of a STANDARD part (i_isStandard) or DAYLIGHT part into the rule's
// standard or daylight offset. Accepted: +HHMM[SS] (sign optional) and +HH:MM[:SS]; for any
// other value, and for a part without the property, the rule stays as it is.
void readIcalTzOffsetTo(const std::string& i_text, std::size_t i_startPos, bool i_isStandard, TimeZoneRule& io_rule);
