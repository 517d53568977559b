#pragma once

#include "datetime/QorDateTime.h"

#include <optional>
#include <string>

// The zone an event keeps (Event::tzid: a key of the zone tables or a zone name) read by the
// system's zone data, which follow the zones' rules as the world changes them; the tables serve
// only zones the system does not know.

// The name by which the system knows the event's zone: a key's name in the tables ("GMT" as
// "GMT Standard Time", London's zone), else the text itself.
std::string storedZoneSystemName(const std::string& i_tzid);
// The offset east of UTC in minutes of the event's zone at a reading of that zone's clock, by the
// system's zone data (by storedZoneSystemName); nothing when the system does not know the zone.
std::optional<int> storedZoneOffsetAt(const std::string& i_tzid, const QorDateTime& i_reading);
// The reading of the event's zone's clock at a local moment; nothing when the system does not know
// the zone.
std::optional<QorDateTime> storedZoneReadingAt(const std::string& i_tzid, const QorDateTime& i_local);
// The local moment of a reading of the event's zone's clock; nothing when the system does not know
// the zone.
std::optional<QorDateTime> localMomentOfStoredZoneReading(const std::string& i_tzid, const QorDateTime& i_reading);
// Whether the event's zone keeps one offset all through the year: by the system's zone data, else
// by the tables' summer-time class of the zone.
bool doesStoredZoneKeepOneOffset(const std::string& i_tzid, int i_year);
