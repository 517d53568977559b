#pragma once

#include "platform/TzProvider.h"

#include <optional>
#include <string_view>

namespace platform {

// Turns the POSIX form of a zone rule, as the TZ variable and the last line of a tzdata zone file
// give it ("CET-1CEST,M3.5.0,M10.5.0/3"), into the Windows form. Switches given by day of year
// (the "Jn" and "n" forms) have no Windows form and give nothing, as does any malformed text.
// A zone whose "daylight" offset lies below its standard offset (Irish winter time) comes back
// with the two periods exchanged, so that summer time is always the later offset.
std::optional<ZoneRuleInfo> parsePosixTzRule(std::string_view i_rule);

}  // namespace platform
