#pragma once

#include "datetime/TimeZoneRule.h"

#include <map>
#include <string>

// The zones the iCal export describes, one VTIMEZONE each, by zone id; DocBase::
// collectTimeZonesForExport fills them.
extern std::map<std::string, TimeZoneRule> exportTimeZones;
// Set by the export: 0 takes the zones of all stored records, 1 those of the selected display
// records.
extern int exportTimeZoneSource;
