#pragma once

#include "datetime/TimeZoneRule.h"

#include <map>
#include <set>
#include <string>

// A zone the system knows that written times named: its name there and the years of those times.
struct SystemZoneYears {
    std::string zoneName;
    int firstYear = 0;
    int lastYear = 0;
};

// What every VEVENT of one iCal export shares, taken once when the export begins: the moment of
// the export in UTC from the clock, the time form of the settings, the zone the program's local
// times are in, and the zones whose VTIMEZONE the file holds.
struct IcalExportContext {
    // The current moment in UTC as YYYYMMDDTHHMM and its two seconds digits.
    std::string nowUtcNoSec;
    std::string nowUtcSeconds;
    // icalExpTimeFmt: 0 local time without zone, 1 UTC, 2 the zone an event was imported from
    // (UTC without one), 3 always with a zone.
    int timeFormat = 1;
    // The zone of the program's local times: the home zone when doAlwaysUseHomeTimeZone is on,
    // else the computer's zone, named by its key name.
    TimeZoneRule localZone;
    // The TZIDs of the VTIMEZONE blocks of the zone rules written: a DTSTART or DTEND names no
    // other but those of systemZones.
    std::set<std::string> zoneBlockNames;

    // Series may be written in the local zone (time forms 1 and 2 with series written as series):
    // the file takes the local zone's block once a time names it.
    bool writesSeriesInLocalZone = false;
    // A written time named the local zone, so the file needs its block. Noted by the VEVENT
    // writer, which is handed the context to read.
    mutable bool hasNamedLocalZone = false;
    // The zones the system knows that written times named, by TZID: the file takes a block of each
    // for the years of those times. Noted by the VEVENT writer.
    mutable std::map<std::string, SystemZoneYears> systemZones;
    // The UIDs the file holds, lower-cased as readers compare them: no two VEVENTs share one, which
    // other calendars would merge into one event. Noted by the VEVENT writer.
    mutable std::set<std::string> writtenUids;
};

// The context as the clock and the settings stand now, before any zone block is written.
IcalExportContext takeIcalExportContext();
