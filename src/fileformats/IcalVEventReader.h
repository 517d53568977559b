#pragma once

#include "event/Event.h"
#include "fileformats/IcalContent.h"

// Fills an event from one VEVENT of an iCal file being imported: its start and end in local time,
// its subject, and, for a time whose zone cannot be converted, an entry in the zone-error lists
// (IcalTimeZones.h). TZIDs that no VTIMEZONE of the file defines go into icalUsedTzids. Returns
// whether the start or the end names a TZID.
bool readIcalVEvent(const IcalComponent& i_vevent, Event& o_event);
