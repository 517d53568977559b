#pragma once

#include "datetime/LocalTimeZone.h"
#include "settings/CfgVars.h"

// Saves the program's zone state and the zone setting, and puts them back afterwards.
class ZoneStateGuard {
public:
    ZoneStateGuard() = default;
    ~ZoneStateGuard()
    {
        computerZoneRule = computer;
        homeZoneRule = home;
        homeZoneKeyName = homeKeyName;
        activeZoneRule = active;
        summerTimeDiffMin = diffMin;
        computerZoneIsHomeZone = isHome;
        localStdUtcOffsetMin = stdOffset;
        convLocalZoneRule = convLocal;
        convPlaceholderZoneRule = convPlaceholder;
        CfgVars::doAlwaysUseHomeTimeZone = alwaysUseHome;
    }
    ZoneStateGuard(const ZoneStateGuard&) = delete;
    ZoneStateGuard& operator=(const ZoneStateGuard&) = delete;

private:
    TimeZoneRule computer = computerZoneRule;
    TimeZoneRule home = homeZoneRule;
    std::string homeKeyName = homeZoneKeyName;
    TimeZoneRule active = activeZoneRule;
    int diffMin = summerTimeDiffMin;
    bool isHome = computerZoneIsHomeZone;
    int stdOffset = localStdUtcOffsetMin;
    TimeZoneRule convLocal = convLocalZoneRule;
    TimeZoneRule convPlaceholder = convPlaceholderZoneRule;
    bool alwaysUseHome = CfgVars::doAlwaysUseHomeTimeZone;
};
