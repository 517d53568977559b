/*
 * Answers questions about the computer's zone and about zones by key name from the current
 * platform::tzProvider, which is asked anew on each call. A bias counts the minutes from local
 * time to UTC, so the offset functions turn its sign to give minutes or hours east of UTC.
 */
#include "datetime/SysZoneInfo.h"

#include <cstdlib>

std::string getCompTimeZoneKeyName()
{
    return platform::tzProvider().computerZoneKeyName();
}

std::string getCompTimeZoneName()
{
    return platform::tzProvider().computerZoneName();
}

std::string getSysZoneName(const std::string& i_keyName)
{
    return platform::tzProvider().zoneNameOf(i_keyName);
}

platform::ZoneRuleInfo getSysTimeZoneInfo()
{
    return platform::tzProvider().computerZoneInfo();
}

QorDateTime getSysStdSwitchDescriptor()
{
    return QorDateTime(getSysTimeZoneInfo().standardDate);
}

QorDateTime getSysDlSwitchDescriptor()
{
    return QorDateTime(getSysTimeZoneInfo().daylightDate);
}

int getSysDaylightBiasAbsMin()
{
    return std::abs(getSysTimeZoneInfo().daylightBias);
}

int getSysStdUtcOffsetMin()
{
    return -getSysTimeZoneInfo().bias;
}

int getSysStdUtcOffsetHours()
{
    // The division drops part hours toward zero: a bias of -330 gives 5, one of 210 gives -3.
    return getSysTimeZoneInfo().bias / -60;
}

std::string getSysStdZoneName()
{
    return getSysTimeZoneInfo().standardName;
}

std::string getSysDlZoneName()
{
    return getSysTimeZoneInfo().daylightName;
}

ZoneTziLookup readRegTimeZoneTzi(const std::string& i_keyName)
{
    const platform::TzProvider& provider = platform::tzProvider();
    std::optional<platform::ZoneRuleInfo> zone = provider.findZone(i_keyName);
    // The name as given has precedence; only when it is not found and contains a dot is it tried
    // again without dots.
    if (!zone && i_keyName.find('.') != std::string::npos) {
        std::string withoutDots = i_keyName;
        std::erase(withoutDots, '.');
        zone = provider.findZone(withoutDots);
    }
    if (!zone)
        return {};
    return {true, *zone};
}

ZoneBiasLookup readRegTimeZoneBias(const std::string& i_keyName)
{
    const ZoneTziLookup lookup = readRegTimeZoneTzi(i_keyName);
    if (!lookup.found)
        return {};
    return {-lookup.tzi.bias, lookup.tzi.bias / -60, true};
}
