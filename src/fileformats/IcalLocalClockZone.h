#pragma once

#include "datetime/CDate.h"
#include "fileformats/IcalContent.h"
#include "fileformats/IcalTimeZones.h"

#include <string>

// Whether an event's zone is the calendar's own: an event in such a zone keeps the local clock,
// one in any other zone keeps its zone; and whether a zone the file defines is the system's zone of
// its name, by which the event is then read.

// The days through which the zone must read the local clock: from the day before the event's start
// to the day after the end of its last occurrence, as far as the file tells it (a COUNT by the
// longest its steps can take). An open series, and one running beyond the years the zone data list
// switches for, up to the year in which the zones' yearly rules have come into force.
struct IcalZoneSpan {
    CDate first;
    CDate last;
};
IcalZoneSpan icalZoneSpanOf(const IcalComponent& i_vevent, const CDate& i_start, const CDate& i_end);

// Whether the zone of the TZID has the local clock's offset at every moment of the span: by the
// file's definition of the zone or the system's zone data, compared with the system's zone data of
// the local clock; where these cannot tell, by the tables' standard offset and summer-time class.
bool doesIcalZoneKeepLocalClock(const std::string& i_tzid, const IcalZoneFacts& i_zone, const IcalZoneSpan& i_span);

// Whether the zone that the file defines as i_tzid has the offset of the system's zone i_systemName
// at every moment of the span, so that the system's zone data, which follow the zone's rules year
// by year, read the event as the file does; false where either cannot tell.
bool doesIcalZoneReadAsSystemZone(const std::string& i_tzid, const std::string& i_systemName,
                                  const IcalZoneSpan& i_span);
