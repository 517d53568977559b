#pragma once

#include "EventTestSupport.h"
#include "common/FakeTzProvider.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneStateGuard.h"

#include <gtest/gtest.h>

#include <string>

// The computer and the home zone in Central Europe, the zone maps built: summer time 2026 from
// 29 March 2:00 to 25 October 3:00.
class CentralEuropeZoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        provider.setComputerZone("W. Europe Standard Time", fakezones::westEurope());
        homeZoneKeyName = "W. Europe Standard Time";
        CfgVars::doAlwaysUseHomeTimeZone = true;
        refreshLocalTimeZone(true);
    }

    // The compact rule text of a zone with the offsets, switching on the European dates of 2026.
    static std::string europeanRuleText(int i_stdOffset, int i_dlOffset)
    {
        TimeZoneRule rule;
        rule.tzidStr = "Somewhere";
        rule.stdDtStart = QorDateTime(CDate(25, 10, 2026), QorTime(3, 0), 0);
        rule.dlDtStart = QorDateTime(CDate(29, 3, 2026), QorTime(2, 0), 0);
        rule.stdTzOffsetMin = i_stdOffset;
        rule.dlTzOffsetMin = i_dlOffset;
        rule.hasTimeZoneSummerTime = true;
        rule.rruleStd = SysTime{0, 10, 0, 5, 3, 0, 0, 0};
        rule.rruleDl = SysTime{0, 3, 0, 5, 2, 0, 0, 0};
        return rule.getRuleStr();
    }

    ZoneStateGuard zoneGuard;
    EventGlobalsGuard globals;
    FakeTzProvider provider;
    platform::ScopedTzProvider installed{provider};
};
