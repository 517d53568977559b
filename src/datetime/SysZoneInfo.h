#pragma once

#include "datetime/QorDateTime.h"
#include "platform/TzProvider.h"

#include <string>

// The system's zone information, read anew on every call.

// The key name of the computer's zone, such as "W. Europe Standard Time".
std::string getCompTimeZoneKeyName();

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
