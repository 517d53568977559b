#pragma once

#include "datetime/QorDateTime.h"
#include "platform/TzProvider.h"

#include <string>

// The system's zone information, read anew on every call.

// The key name of the computer's zone, such as "W. Europe Standard Time".
std::string getCompTimeZoneKeyName();
// The names the user knows from the system: the computer's zone ("Europe/Berlin"), and the zone of
// a key name ("Europe/Berlin" for "W. Europe Standard Time", a name without another as it is).
std::string getCompTimeZoneName();
std::string getSysZoneName(const std::string& i_keyName);

platform::ZoneRuleInfo getSysTimeZoneInfo();
// The switches in the descriptor form: day = occurrence, month, year, the time of the switch.
QorDateTime getSysStdSwitchDescriptor();
QorDateTime getSysDlSwitchDescriptor();
int getSysDaylightBiasAbsMin();
// The standard offset east of UTC in minutes, and in whole hours truncated toward zero.
int getSysStdUtcOffsetMin();
int getSysStdUtcOffsetHours();
std::string getSysStdZoneName();
std::string getSysDlZoneName();

// A zone's rule as the system's zone list holds it under a key name.
struct ZoneTziLookup {
    bool found = false;
    platform::ZoneRuleInfo tzi;
};

// The zone of the key name; a name with dots that is not found is tried once more without them
// ("U.S. Eastern Standard Time" as "US Eastern Standard Time").
ZoneTziLookup readRegTimeZoneTzi(const std::string& i_keyName);

struct ZoneBiasLookup {
    int minutes = 0;  // standard offset east of UTC
    int hours = 0;    // the same in whole hours, truncated toward zero
    bool found = false;
};

ZoneBiasLookup readRegTimeZoneBias(const std::string& i_keyName);
