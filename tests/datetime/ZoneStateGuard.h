#pragma once

#include "common/RestoreOnExit.h"
#include "datetime/LocalTimeZone.h"
#include "settings/CfgVars.h"

#include <string>

// Saves the program's zone state and the zone setting, and puts them back afterwards.
class ZoneStateGuard {
private:
    RestoreOnExit<TimeZoneRule, TimeZoneRule, std::string, TimeZoneRule, int, bool, int, TimeZoneRule,
                  TimeZoneRule, bool>
        restore{computerZoneRule,     homeZoneRule,          homeZoneKeyName,   activeZoneRule,
                summerTimeDiffMin,    computerZoneIsHomeZone, localStdUtcOffsetMin, convLocalZoneRule,
                convPlaceholderZoneRule, CfgVars::doAlwaysUseHomeTimeZone};
};
