/*
 * Derives the computer's, the home and the active zone rule from the system's zone data and keeps
 * them in globals. refreshLocalTimeZone drives the whole sequence: name maps on request, the
 * standard offset, the computer's rule, the home rule, then the active rule. The active rule and
 * the local conversion rule come last because they are picked from the rules built before them.
 * Offsets are held in minutes east of UTC, the opposite sign of the system's bias values.
 */
#include "datetime/LocalTimeZone.h"

#include "datetime/SysZoneInfo.h"
#include "datetime/ZoneNameMaps.h"
#include "foundation/textstore/StringMgr.h"

#include <cstdlib>

TimeZoneRule computerZoneRule;
TimeZoneRule homeZoneRule;
std::string homeZoneKeyName = "W. Europe Standard Time";
TimeZoneRule activeZoneRule;
int summerTimeDiffMin = 0;
bool computerZoneIsHomeZone = false;
int localStdUtcOffsetMin = 0;
TimeZoneRule convLocalZoneRule;
TimeZoneRule convPlaceholderZoneRule;

namespace {

constexpr int homeZoneKeyNameTextNum = 838;

// Copies only what describes a yearly switch; the year and the fields below the minute keep the
// target's values.
void copySwitchRule(const SysTime& i_from, SysTime& o_to)
{
    o_to.wMonth = i_from.wMonth;
    o_to.wDayOfWeek = i_from.wDayOfWeek;
    o_to.wDay = i_from.wDay;
    o_to.wHour = i_from.wHour;
    o_to.wMinute = i_from.wMinute;
}

}  // namespace

void initCompZoneRule()
{
    TimeZoneRule& rule = computerZoneRule;
    rule.tzidStr = getCompTimeZoneKeyName();
    const platform::ZoneRuleInfo info = getSysTimeZoneInfo();
    rule.dlDtStart = QorDateTime(info.daylightDate);
    rule.stdDtStart = QorDateTime(info.standardDate);

    // The standard offset comes from the zone list, as for any other zone.
    const ZoneTziLookup registered = readRegTimeZoneTzi(rule.tzidStr);
    // The bias is UTC minus local time, hence the minus: -60 becomes +60. A zone missing from the
    // list gets offset 0.
    rule.stdTzOffsetMin = registered.found ? -registered.tzi.bias : 0;

    // Without both switch dates there is no summer time, and equal offsets keep their difference
    // at 0.
    if (rule.dlDtStart.getDate().isAllZero() || rule.stdDtStart.getDate().isAllZero()) {
        rule.dlTzOffsetMin = rule.stdTzOffsetMin;
        rule.hasTimeZoneSummerTime = false;
    } else {
        // With a standard offset of 60 and a daylight bias of -60 this gives 60 - (-60) = 120.
        rule.dlTzOffsetMin = rule.stdTzOffsetMin - info.daylightBias;
        rule.hasTimeZoneSummerTime = info.daylightBias != 0;
    }
    copySwitchRule(info.standardDate, rule.rruleStd);
    copySwitchRule(info.daylightDate, rule.rruleDl);

    // The rule is copied as a whole, so it has to be complete by now.
    if (rule.tzidStr == homeZoneKeyName) {
        homeZoneRule = rule;
        computerZoneIsHomeZone = true;
    } else {
        initHomeZoneRule();
        computerZoneIsHomeZone = false;
    }
}

void initHomeZoneRule()
{
    const ZoneTziLookup registered = readRegTimeZoneTzi(homeZoneKeyName);
    if (registered.found)
        setHomeZoneRuleFromTzi(registered.tzi, homeZoneKeyName);
    else
        setDefaultHomeZoneRule();
}

void setDefaultHomeZoneRule()
{
    TimeZoneRule rule;
    rule.tzidStr = "W. Europe Standard Time";
    // Day 5 with weekday 0 means the last Sunday of the month, not the fifth. The int 0 at the end
    // selects the constructor with seconds, so the value has a time.
    rule.stdDtStart = QorDateTime(CDate(5, 10, 0), QorTime(3, 0), 0);
    rule.dlDtStart = QorDateTime(CDate(5, 3, 0), QorTime(2, 0), 0);
    rule.stdTzOffsetMin = 60;
    rule.dlTzOffsetMin = 120;
    rule.hasTimeZoneSummerTime = true;
    rule.rruleStd = SysTime{0, 10, 0, 5, 3, 0, 0, 0};
    rule.rruleDl = SysTime{0, 3, 0, 5, 2, 0, 0, 0};
    homeZoneRule = rule;
}

void setHomeZoneRuleFromTzi(const platform::ZoneRuleInfo& i_tzi, const std::string& i_keyName)
{
    homeZoneRule.setFromZoneRuleInfo(i_tzi, i_keyName);
}

void loadHomeZoneKeyName()
{
    // Changes the name only; homeZoneRule follows at the next rebuild.
    homeZoneKeyName = theStringMgr().getStr(homeZoneKeyNameTextNum);
}

std::string getHomeZoneKeyName()
{
    return homeZoneKeyName;
}

void updateActiveZoneRule()
{
    initCompZoneRule();
    activeZoneRule.setFromActiveRule();
    summerTimeDiffMin = std::abs(activeZoneRule.dlTzOffsetMin - activeZoneRule.stdTzOffsetMin);
}

int getSummerTimeDiffMin()
{
    return summerTimeDiffMin;
}

void initLocalTimeZone(bool i_rebuildNameMaps)
{
    if (i_rebuildNameMaps) {
        buildZoneKeyToOffsetMap();
        buildZoneNameToKeyMap();
        buildZoneKeyToNameMap();
        buildZoneKeyToDstClassMap();
        buildNormZoneNameToKeyMap();
    }
    localStdUtcOffsetMin = getSysStdUtcOffsetMin();
}

void refreshLocalTimeZone(bool i_rebuildNameMaps)
{
    initLocalTimeZone(i_rebuildNameMaps);
    initCompZoneRule();
    updateActiveZoneRule();
    convLocalZoneRule.setFromActiveRule();
    convPlaceholderZoneRule.tzidStr = "invalidZone";
}
