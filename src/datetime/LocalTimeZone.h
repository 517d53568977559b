#pragma once

#include "datetime/TimeZoneRule.h"
#include "platform/TzProvider.h"

#include <string>

// The program's own zones. They are rebuilt from the system, never changed piecemeal, and used on
// the user-interface thread only.

// The computer's zone.
extern TimeZoneRule computerZoneRule;
// The zone that homeZoneKeyName names (by default the Central European zone).
extern TimeZoneRule homeZoneRule;
// Key name of the home zone; "W. Europe Standard Time" until the text store supplies its own.
extern std::string homeZoneKeyName;
// The home rule when doAlwaysUseHomeTimeZone is on, else the computer's rule.
extern TimeZoneRule activeZoneRule;
// The distance of the active rule's two offsets.
extern int summerTimeDiffMin;
// The computer's zone has the home zone's key name.
extern bool computerZoneIsHomeZone;
// The computer's standard offset east of UTC in minutes.
extern int localStdUtcOffsetMin;
// The local side of zone conversions in the iCalendar import and the event store.
extern TimeZoneRule convLocalZoneRule;
// What the iCalendar import passes where a zone is given by name only.
extern TimeZoneRule convPlaceholderZoneRule;

// Rebuilds the computer's rule, then the home rule and computerZoneIsHomeZone.
void initCompZoneRule();
// The home rule from the system's zone of homeZoneKeyName, else the built-in default.
void initHomeZoneRule();
// Central European time: last Sunday of March 2:00 to last Sunday of October 3:00, +60/+120.
void setDefaultHomeZoneRule();
void setHomeZoneRuleFromTzi(const platform::ZoneRuleInfo& i_tzi, const std::string& i_keyName);

// homeZoneKeyName from the text store.
void loadHomeZoneKeyName();
std::string getHomeZoneKeyName();

// Rebuilds the computer's and the home rule and takes the active rule from them.
void updateActiveZoneRule();
int getSummerTimeDiffMin();

// Builds the zone name maps when asked (the start-up does so once) and reads the computer's
// standard offset.
void initLocalTimeZone(bool i_rebuildNameMaps);
// initLocalTimeZone, then rebuilds all rules and the two conversion rules.
void refreshLocalTimeZone(bool i_rebuildNameMaps);
