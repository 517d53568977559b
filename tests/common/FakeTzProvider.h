#pragma once

#include "platform/TzProvider.h"

#include <functional>
#include <map>
#include <string>

// A computer zone and a list of zones that the test sets up.
class FakeTzProvider final : public platform::TzProvider {
public:
    std::string computerZoneKeyName() const override { return computerKeyName; }
    std::string computerZoneName() const override { return zoneNameOf(computerKeyName); }

    std::string zoneNameOf(std::string_view i_keyName) const override
    {
        const auto it = systemNames.find(i_keyName);
        return it == systemNames.end() ? std::string(i_keyName) : it->second;
    }

    platform::ZoneRuleInfo computerZoneInfo() const override { return computerInfo; }

    std::optional<platform::ZoneRuleInfo> findZone(std::string_view i_keyName) const override
    {
        const auto it = zones.find(i_keyName);
        if (it == zones.end())
            return std::nullopt;
        return it->second;
    }

    // Zones by name are the system's business; the fake knows none.
    std::optional<int> zoneOffsetAtLocalTime(std::string_view, const SysTime&) const override { return std::nullopt; }
    std::optional<int> zoneOffsetAtUtc(std::string_view, const SysTime&) const override { return std::nullopt; }
    std::vector<platform::ZoneOffsetChange> zoneOffsetChanges(std::string_view, int, int) const override { return {}; }

    // Makes the zone the computer's and lists it.
    void setComputerZone(const std::string& i_keyName, const platform::ZoneRuleInfo& i_info)
    {
        computerKeyName = i_keyName;
        computerInfo = i_info;
        zones[i_keyName] = i_info;
    }

    std::string computerKeyName;
    platform::ZoneRuleInfo computerInfo;
    std::map<std::string, platform::ZoneRuleInfo, std::less<>> zones;
    // The system's names of zones by key name; a key name not listed is its own.
    std::map<std::string, std::string, std::less<>> systemNames;
};

// Zones in the Windows form, as the system lists them.
namespace fakezones {

inline SysTime switchRule(int i_month, int i_occurrence, int i_weekday, int i_hour)
{
    SysTime rule;
    rule.wMonth = i_month;
    rule.wDay = i_occurrence;
    rule.wDayOfWeek = i_weekday;
    rule.wHour = i_hour;
    return rule;
}

// Central European time: last Sunday of March 2:00 to last Sunday of October 3:00.
inline platform::ZoneRuleInfo westEurope()
{
    return {-60, 0, -60, switchRule(10, 5, 0, 3), switchRule(3, 5, 0, 2), "CET", "CEST"};
}

// US Eastern time: second Sunday of March 2:00 to first Sunday of November 2:00.
inline platform::ZoneRuleInfo usEastern()
{
    return {300, 0, -60, switchRule(11, 1, 0, 2), switchRule(3, 2, 0, 2), "EST", "EDT"};
}

// Australian Eastern time: first Sunday of October 2:00 to first Sunday of April 3:00.
inline platform::ZoneRuleInfo ausEastern()
{
    return {-600, 0, -60, switchRule(4, 1, 0, 3), switchRule(10, 1, 0, 2), "AEST", "AEDT"};
}

inline platform::ZoneRuleInfo tokyo()
{
    return {-540, 0, 0, {}, {}, "JST", ""};
}

}  // namespace fakezones
