#pragma once

#include <optional>
#include <string>

// The VTIMEZONE block ("\n" line ends) of a zone the system knows (i_zoneName: a tz name or a
// Windows key name), under the TZID i_tzid, right for every moment from the start of the year
// before i_firstYear to the end of i_lastYear: the offset at that start and the system's changes
// of offset one part each up to the last year whose changes the zone's present rule does not make
// (a zone that switches: up to i_lastYear when that lies past 2038), then that rule's yearly
// parts; past 2038 right for every later year too: by the days a switch falls on where the
// weekday form of the Windows rule misses some year's. Nothing when the system has no rule for
// the zone.
std::optional<std::string> systemZoneVTimezoneText(const std::string& i_zoneName, const std::string& i_tzid,
                                                   int i_firstYear, int i_lastYear);
