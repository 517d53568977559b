/*
 * Checks how the rules for the computer's zone and for a chosen home zone are built, and which of
 * the two becomes active. A fake provider plays the operating system: a test sets the computer's
 * zone or the zone list on it, has the shared global rules rebuilt, and compares them field by
 * field. Changing the provider leaves those globals as they were, so a rebuild has to come before
 * they are checked; the getSys queries need none. Rule offsets are minutes east of UTC, the
 * opposite sign of the system's bias.
 */
#include "datetime/LocalTimeZone.h"

#include "common/FakeTzProvider.h"
#include "datetime/SysZoneInfo.h"
#include "settings/CfgVars.h"
#include "ZoneStateGuard.h"

#include <gtest/gtest.h>

namespace {

class LocalTimeZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        homeZoneKeyName = "W. Europe Standard Time";
        CfgVars::doAlwaysUseHomeTimeZone = true;
    }

    void computerIn(const std::string& i_keyName, const platform::ZoneRuleInfo& i_info)
    {
        provider.setComputerZone(i_keyName, i_info);
    }

    // Members are built in this order and destroyed in reverse: the guard exists before SetUp
    // changes the first global and goes last, and the provider outlives the installation that
    // refers to it.
    ZoneStateGuard guard;
    FakeTzProvider provider;
    platform::ScopedTzProvider installed{provider};
};

TimeZoneRule defaultHomeRule()
{
    TimeZoneRule rule;
    rule.tzidStr = "W. Europe Standard Time";
    // The first CDate argument is not a calendar day but the week of the month, where 5 means the
    // last one. So 5, 10 and 180 minutes say last Sunday of October at 3:00, the same switch as
    // month 10, weekday 0, day 5, hour 3 in rruleStd below.
    rule.stdDtStart = QorDateTime(CDate(5, 10, 0), QorTime(180), 0);
    rule.dlDtStart = QorDateTime(CDate(5, 3, 0), QorTime(120), 0);
    rule.stdTzOffsetMin = 60;
    rule.dlTzOffsetMin = 120;
    rule.hasTimeZoneSummerTime = true;
    rule.rruleStd = {0, 10, 0, 5, 3, 0, 0, 0};
    rule.rruleDl = {0, 3, 0, 5, 2, 0, 0, 0};
    return rule;
}

}  // namespace

TEST_F(LocalTimeZone, ComputerInTheHomeZone)
{
    computerIn("W. Europe Standard Time", fakezones::westEurope());
    refreshLocalTimeZone(false);
    EXPECT_TRUE(computerZoneIsHomeZone);
    EXPECT_EQ(homeZoneRule, computerZoneRule);
    EXPECT_EQ(activeZoneRule, computerZoneRule);
    EXPECT_EQ(summerTimeDiffMin, 60);
    EXPECT_EQ(getSummerTimeDiffMin(), 60);
    // Built from the system's switch descriptors, it is the built-in default rule.
    EXPECT_EQ(computerZoneRule, defaultHomeRule());
    EXPECT_EQ(localStdUtcOffsetMin, 60);
    EXPECT_EQ(convLocalZoneRule, activeZoneRule);
    EXPECT_EQ(convPlaceholderZoneRule.tzidStr, "invalidZone");
}

TEST_F(LocalTimeZone, ComputerWithoutSummerTime)
{
    computerIn("Tokyo Standard Time", fakezones::tokyo());
    CfgVars::doAlwaysUseHomeTimeZone = false;
    refreshLocalTimeZone(false);
    EXPECT_FALSE(computerZoneRule.hasTimeZoneSummerTime);
    EXPECT_EQ(computerZoneRule.stdTzOffsetMin, 540);
    EXPECT_EQ(computerZoneRule.dlTzOffsetMin, 540);
    EXPECT_EQ(activeZoneRule, computerZoneRule);
    // Without summer time the daylight offset repeats the standard one, so the difference is 540 -
    // 540 = 0.
    EXPECT_EQ(summerTimeDiffMin, 0);
    EXPECT_FALSE(computerZoneIsHomeZone);
    // The home zone is not listed: the built-in default stands in.
    EXPECT_EQ(homeZoneRule, defaultHomeRule());
    EXPECT_EQ(localStdUtcOffsetMin, 540);
}

TEST_F(LocalTimeZone, HomeZoneFromTheZoneList)
{
    computerIn("Tokyo Standard Time", fakezones::tokyo());
    provider.zones["Eastern Standard Time"] = fakezones::usEastern();
    homeZoneKeyName = "Eastern Standard Time";
    refreshLocalTimeZone(false);
    EXPECT_FALSE(computerZoneIsHomeZone);
    EXPECT_EQ(homeZoneRule.tzidStr, "Eastern Standard Time");
    // The system states a bias of 300 for this zone; the rule holds it negated. Daylight time adds
    // 60, giving -240.
    EXPECT_EQ(homeZoneRule.stdTzOffsetMin, -300);
    EXPECT_EQ(homeZoneRule.dlTzOffsetMin, -240);
    EXPECT_TRUE(homeZoneRule.hasTimeZoneSummerTime);
    EXPECT_EQ(homeZoneRule.rruleDl.wMonth, 3);
    // Again a week number: the second Sunday of March.
    EXPECT_EQ(homeZoneRule.rruleDl.wDay, 2);
    EXPECT_EQ(homeZoneRule.stdDtStart, QorDateTime(CDate(1, 11, 0), QorTime(120), 0));
    EXPECT_EQ(activeZoneRule, homeZoneRule);
    EXPECT_EQ(summerTimeDiffMin, 60);
}

TEST_F(LocalTimeZone, KeyNameWithDotsIsFoundWithout)
{
    provider.zones["US Eastern Standard Time"] = fakezones::usEastern();
    const ZoneTziLookup lookup = readRegTimeZoneTzi("U.S. Eastern Standard Time");
    EXPECT_TRUE(lookup.found);
    EXPECT_EQ(lookup.tzi.bias, 300);
    EXPECT_FALSE(readRegTimeZoneTzi("Atlantis Standard Time").found);

    const ZoneBiasLookup bias = readRegTimeZoneBias("U.S. Eastern Standard Time");
    EXPECT_TRUE(bias.found);
    // The bias lookup already returns the negated value, -300 minutes or -5 hours, while the raw
    // record above keeps 300.
    EXPECT_EQ(bias.minutes, -300);
    EXPECT_EQ(bias.hours, -5);
    const ZoneBiasLookup missing = readRegTimeZoneBias("Atlantis Standard Time");
    EXPECT_FALSE(missing.found);
    // 0 is also a valid offset, so a caller has to test found before using the minutes.
    EXPECT_EQ(missing.minutes, 0);
}

// A computer zone that the zone list lacks keeps standard offset 0, the daylight one from the bias.
TEST_F(LocalTimeZone, UnlistedComputerZone)
{
    computerIn("Lost Standard Time", fakezones::usEastern());
    // This must follow computerIn: the system still reports its current zone, but the list has no
    // entry to take the standard offset from. The daylight offset is then 0 + 60.
    provider.zones.clear();
    initCompZoneRule();
    EXPECT_EQ(computerZoneRule.stdTzOffsetMin, 0);
    EXPECT_EQ(computerZoneRule.dlTzOffsetMin, 60);
    EXPECT_TRUE(computerZoneRule.hasTimeZoneSummerTime);
}

TEST_F(LocalTimeZone, HomeKeyNameFromTheTextStore)
{
    // Starts from a different name, so that the check below proves the load replaced it.
    homeZoneKeyName = "Tokyo Standard Time";
    loadHomeZoneKeyName();
    EXPECT_EQ(homeZoneKeyName, "W. Europe Standard Time");
    EXPECT_EQ(getHomeZoneKeyName(), "W. Europe Standard Time");
}

TEST_F(LocalTimeZone, ActiveChoiceFollowsTheSetting)
{
    computerIn("Tokyo Standard Time", fakezones::tokyo());
    provider.zones["W. Europe Standard Time"] = fakezones::westEurope();
    refreshLocalTimeZone(false);
    TimeZoneRule rule;
    rule.setFromActiveRule();
    EXPECT_EQ(rule, homeZoneRule);
    CfgVars::doAlwaysUseHomeTimeZone = false;
    // No refresh in between: the setting is read at the call, and both rules are already built.
    rule.setFromActiveRule();
    EXPECT_EQ(rule, computerZoneRule);

    // The rebuilding variant sees a zone change at once.
    computerIn("Eastern Standard Time", fakezones::usEastern());
    // The setting is still off, so the rebuilt computer rule is the one copied.
    rule.setFromRebuiltActiveRule();
    EXPECT_EQ(rule.tzidStr, "Eastern Standard Time");
    EXPECT_EQ(rule.stdTzOffsetMin, -300);
}

TEST_F(LocalTimeZone, SystemQueries)
{
    computerIn("W. Europe Standard Time", fakezones::westEurope());
    EXPECT_EQ(getCompTimeZoneKeyName(), "W. Europe Standard Time");
    EXPECT_EQ(getSysStdSwitchDescriptor(), QorDateTime(CDate(5, 10, 0), QorTime(180), 0));
    EXPECT_EQ(getSysDlSwitchDescriptor(), QorDateTime(CDate(5, 3, 0), QorTime(120), 0));
    EXPECT_EQ(getSysDaylightBiasAbsMin(), 60);
    EXPECT_EQ(getSysStdUtcOffsetMin(), 60);
    EXPECT_EQ(getSysStdUtcOffsetHours(), 1);
    EXPECT_EQ(getSysStdZoneName(), "CET");
    EXPECT_EQ(getSysDlZoneName(), "CEST");

    TimeZoneRule rule;
    // A marker: setRrulesFromSystem fills month, day and hour but must leave the year alone. The
    // flag selects the daylight rule when true and the standard rule when false, and the other one
    // stays untouched.
    rule.rruleDl.wYear = 7;
    rule.setRrulesFromSystem(true);
    EXPECT_EQ(rule.rruleDl.wMonth, 3);
    EXPECT_EQ(rule.rruleDl.wDay, 5);
    EXPECT_EQ(rule.rruleDl.wHour, 2);
    EXPECT_EQ(rule.rruleDl.wYear, 7);
    EXPECT_EQ(rule.rruleStd.wMonth, 0);
    rule.setRrulesFromSystem(false);
    EXPECT_EQ(rule.rruleStd.wMonth, 10);
    EXPECT_EQ(rule.rruleStd.wHour, 3);
}

TEST(TimeZoneRule, EqualityAndSwitchComparisons)
{
    EXPECT_EQ(TimeZoneRule(), TimeZoneRule());
    const TimeZoneRule home = defaultHomeRule();
    TimeZoneRule other = home;
    EXPECT_EQ(other, home);
    other.rruleStd.wSecond = 30;  // not compared
    EXPECT_EQ(other, home);
    other.rruleStd.wMinute = 30;
    EXPECT_FALSE(other == home);
    EXPECT_FALSE(other.haveSameSwitchDates(TimeZoneRule()));
    // The changed minute breaks equality but not the switch dates.
    EXPECT_TRUE(other.haveSameSwitchDates(home));
    other = home;
    other.dlTzOffsetMin = 180;
    EXPECT_FALSE(other == home);

    // Year 2020 against 0 and hour 1 against 3 do not matter here; month 10 and day 5 agree.
    EXPECT_TRUE(isSameSwitchDay(home.rruleStd, SysTime{2020, 10, 0, 5, 1, 0, 0, 0}));
    EXPECT_FALSE(isSameSwitchDay(home.rruleStd, home.rruleDl));
}
