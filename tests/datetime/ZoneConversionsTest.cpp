/*
 * Checks how clock readings turn into UTC moments and back, and what offsets, summer-time answers
 * and day shifts come out around the switches. The fixture feeds made-up zones to a fake provider
 * and refreshes the global zone state, and the tests then either ask the active rule, pass a rule
 * explicitly or name a zone by text or key. Because that state is global, a test that needs
 * another zone has to set it and refresh before it converts anything. Expected values are mostly
 * worked out by hand; two tests take them from Python's zoneinfo and the C library instead.
 */
#include "datetime/ZoneConversions.h"

#include "common/FakeClock.h"
#include "common/FakeTzProvider.h"
#include "common/PythonScript.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTimeZone.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/SummerTimeRule.h"
#include "settings/CfgVars.h"
#include "settings/MiscTexts.h"
#include "ZoneStateGuard.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>

namespace {

QorDateTime zonedAt(int i_year, int i_month, int i_day, int i_hour, int i_minute)
{
    return QorDateTime(i_year, i_month, i_day, i_hour, i_minute);
}

// CDate takes day, month, year, the reverse of this helper's parameters. A value without a clock
// time behaves differently on a switch day: it counts as already switched, so 31.3.2024 is
// expected at 120 minutes and 27.10.2024 at 60.
QorDateTime dayOnly(int i_year, int i_month, int i_day)
{
    return QorDateTime(CDate(i_day, i_month, i_year));
}

// Text for failure messages and for the Berlin comparison, which therefore compares to the minute
// only. Numbers are not padded, so 31.3.2024 at 2:05 reads "31.3.2024 2:5", and a value without a
// time ends after the year.
std::string zonedText(const QorDateTime& i_dt)
{
    const CDate d = i_dt.getDate();
    return std::to_string(d.getDay()) + "." + std::to_string(d.getMonth()) + "." + std::to_string(d.getYear()) +
           (i_dt.getHasTime() ? " " + std::to_string(i_dt.getHour()) + ":" + std::to_string(i_dt.getMin()) : "");
}

// The computer in Central Europe, with the home zone the same; the zone maps are built.
class ZoneConversions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The zones have to be in the provider before the refresh at the end, which works from
        // them. Tokyo, New York and Sydney are only listed here; they become the computer's zone
        // through moveComputerTo.
        provider.setComputerZone("W. Europe Standard Time", fakezones::westEurope());
        provider.zones["Tokyo Standard Time"] = fakezones::tokyo();
        provider.zones["Eastern Standard Time"] = fakezones::usEastern();
        provider.zones["AUS Eastern Standard Time"] = fakezones::ausEastern();
        homeZoneKeyName = "W. Europe Standard Time";
        // With the home zone forced and equal to the computer's zone, the active rule is the
        // Central European one until a test moves the computer.
        CfgVars::doAlwaysUseHomeTimeZone = true;
        refreshLocalTimeZone(true);
    }

    // Makes the named listed zone the computer's and the active one.
    void moveComputerTo(const std::string& i_keyName)
    {
        // The name must be one that the provider lists, since at() throws for an unknown one.
        provider.setComputerZone(i_keyName, provider.zones.at(i_keyName));
        // Without this the home zone would stay active and the move would not reach the
        // conversions by the active rule.
        CfgVars::doAlwaysUseHomeTimeZone = false;
        refreshLocalTimeZone(false);
    }

    // Gives the rule of a listed zone without making it active. The conversion from zone data
    // writes into the global homeZoneRule, so the old value is saved, the result copied out and
    // the old value put back.
    TimeZoneRule listedRule(const std::string& i_keyName)
    {
        const TimeZoneRule savedHome = homeZoneRule;
        setHomeZoneRuleFromTzi(provider.zones.at(i_keyName), i_keyName);
        const TimeZoneRule rule = homeZoneRule;
        homeZoneRule = savedHome;
        return rule;
    }

    // Declaration order matters here, as members are destroyed in reverse: the provider is
    // uninstalled first, then destroyed, and the guard goes last, when no fake zone data is
    // installed any more.
    ZoneStateGuard guard;
    FakeTzProvider provider;
    platform::ScopedTzProvider installed{provider};
};

}  // namespace

TEST_F(ZoneConversions, OffsetAroundTheCentralEuropeanSwitches)
{
    // Uses the built-in default rule instead of the one made from the provider's zone data.
    setDefaultHomeZoneRule();
    const TimeZoneRule rule = homeZoneRule;
    struct Case {
        QorDateTime dt;
        int offset;
    };
    // Offsets are minutes east of UTC, 60 for standard and 120 for summer time. The pairs sit one
    // minute either side of each change: on 27.10.2024 the reading 2:59 still has 120 and 3:00 has
    // 60.
    const Case cases[] = {
        // The skipped hour's readings have the offset before the jump.
        {zonedAt(2024, 3, 31, 1, 59), 60},  {zonedAt(2024, 3, 31, 2, 0), 60},   {zonedAt(2024, 3, 31, 2, 59), 60},
        {zonedAt(2024, 3, 31, 3, 0), 120},  {zonedAt(2024, 10, 27, 2, 59), 120},
        {zonedAt(2024, 10, 27, 3, 0), 60},  {dayOnly(2024, 3, 31), 120},   {dayOnly(2024, 10, 27), 60},
        {zonedAt(2024, 1, 15, 12, 0), 60},  {zonedAt(2024, 7, 15, 12, 0), 120}, {zonedAt(2024, 3, 30, 23, 59), 60},
        {zonedAt(2030, 3, 31, 2, 0), 60},   {zonedAt(2030, 3, 31, 3, 0), 120},  {zonedAt(2030, 3, 31, 1, 59), 60},  {zonedAt(2030, 10, 27, 3, 0), 60},
        // Before 1996 summer time of the home zone ended on the last Sunday of September.
        {zonedAt(1995, 10, 15, 12, 0), 60}, {zonedAt(1995, 9, 24, 2, 59), 120}, {zonedAt(1995, 9, 24, 3, 0), 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rule.getUtcOffsetAt(c.dt), c.offset) << zonedText(c.dt);

    // The rule is a copy, yet its answer depends on the global key name: the September end before
    // 1996 applies only under the home zone's name. Under another name 15.10.1995 falls before the
    // last Sunday of October, the 29th, and gets 120.
    homeZoneKeyName = "Somewhere Else Standard Time";
    EXPECT_EQ(rule.getUtcOffsetAt(zonedAt(1995, 10, 15, 12, 0)), 120);
}

TEST_F(ZoneConversions, OffsetOnTheSouthernHemisphere)
{
    // The rule is passed explicitly while Central Europe stays active, so a lookup that used the
    // active rule by mistake would give 60 or 120 here.
    const TimeZoneRule sydney = listedRule("AUS Eastern Standard Time");
    struct Case {
        QorDateTime dt;
        int offset;
    };
    // Standard time is 600 and summer time 660. Summer time runs from October over the new year to
    // April, so both January and December need 660 although the start of a year's summer time lies
    // after its end.
    const Case cases[] = {
        {zonedAt(2024, 1, 15, 12, 0), 660}, {zonedAt(2024, 6, 15, 12, 0), 600}, {zonedAt(2024, 12, 24, 20, 0), 660},
        {zonedAt(2024, 4, 7, 2, 59), 660},  {zonedAt(2024, 4, 7, 3, 0), 600},   {zonedAt(2024, 10, 6, 1, 59), 600},
        {zonedAt(2024, 10, 6, 2, 0), 600},  {zonedAt(2024, 10, 6, 3, 0), 660},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sydney.getUtcOffsetAt(c.dt), c.offset) << zonedText(c.dt);
}

TEST_F(ZoneConversions, SummerTimeOfTheActiveRule)
{
    // The start is the first skipped reading, 2:00, and the end is the reading 3:00 at which the
    // clock is set back. Both are given as the clock shows them before the change.
    EXPECT_EQ(getSummerTimeStartOfYear(2024), zonedAt(2024, 3, 31, 2, 0));
    EXPECT_EQ(getSummerTimeEndOfYear(2024), zonedAt(2024, 10, 27, 3, 0));
    EXPECT_EQ(getSummerTimeEndOfYear(1995), zonedAt(1995, 9, 24, 3, 0));

    struct Case {
        QorDateTime dt;
        bool summer;
    };
    const Case cases[] = {
        {zonedAt(2024, 3, 31, 1, 59), false}, {zonedAt(2024, 3, 31, 2, 0), false},  {zonedAt(2024, 3, 31, 2, 59), false},
        {zonedAt(2024, 3, 31, 3, 0), true},   {zonedAt(2024, 10, 27, 2, 59), true},
        {zonedAt(2024, 10, 27, 3, 0), false}, {dayOnly(2024, 3, 31), true},    {dayOnly(2024, 10, 27), false},
        {dayOnly(2024, 1, 1), false},    {dayOnly(2024, 8, 1), true},
    };
    // Summer and standard time must be exact opposites, also for the skipped hour: 2:00 to 2:59 on
    // 31.3. counts as standard time although the start of summer time is given as 2:00.
    for (const Case& c : cases) {
        EXPECT_EQ(c.dt.isInSummerTimeByZoneRule(), c.summer) << zonedText(c.dt);
        EXPECT_EQ(c.dt.isInStdTimeByZoneRule(), !c.summer) << zonedText(c.dt);
    }

    // The before and after comparisons are strict, so the switch reading itself is neither. They
    // are also not the same as being in summer time: 2:01 is after the start, but summer time is
    // only reported from 3:00.
    const QorDateTime start = zonedAt(2024, 3, 31, 2, 0);
    EXPECT_FALSE(start.isBeforeSummerTimeStart());
    EXPECT_FALSE(start.isAfterSummerTimeStart());
    EXPECT_TRUE(zonedAt(2024, 3, 31, 1, 59).isBeforeSummerTimeStart());
    EXPECT_TRUE(zonedAt(2024, 3, 31, 2, 1).isAfterSummerTimeStart());
    EXPECT_TRUE(zonedAt(2024, 10, 27, 2, 59).isBeforeSummerTimeEnd());
    EXPECT_TRUE(zonedAt(2024, 10, 27, 3, 1).isAfterSummerTimeEnd());
    // A bare day is not after the end on the switch day, even though the same value is no longer
    // in summer time above.
    EXPECT_FALSE(dayOnly(2024, 10, 27).isAfterSummerTimeEnd());
}

TEST_F(ZoneConversions, SouthernSummerSpansTheTurnOfTheYear)
{
    // These answers come from the active rule, so the computer has to be moved first; a rule from
    // listedRule would not change them.
    moveComputerTo("AUS Eastern Standard Time");
    EXPECT_TRUE(zonedAt(2024, 1, 15, 12, 0).isInSummerTimeByZoneRule());
    EXPECT_FALSE(zonedAt(2024, 6, 15, 12, 0).isInSummerTimeByZoneRule());
    EXPECT_TRUE(zonedAt(2024, 12, 15, 12, 0).isInSummerTimeByZoneRule());
    EXPECT_TRUE(zonedAt(2024, 4, 7, 2, 59).isInSummerTimeByZoneRule());
    EXPECT_FALSE(zonedAt(2024, 4, 7, 3, 0).isInSummerTimeByZoneRule());
    EXPECT_FALSE(zonedAt(2024, 10, 6, 1, 59).isInSummerTimeByZoneRule());
    EXPECT_FALSE(zonedAt(2024, 10, 6, 2, 0).isInSummerTimeByZoneRule());
    EXPECT_TRUE(zonedAt(2024, 10, 6, 3, 0).isInSummerTimeByZoneRule());

    // January is summer in Sydney, so 11 hours come off: 12:00 becomes 1:00 UTC on the same day.
    QorDateTime dt = zonedAt(2024, 1, 15, 12, 0);
    dt.toUtcByZoneRule();
    EXPECT_EQ(dt, zonedAt(2024, 1, 15, 1, 0));
}

TEST_F(ZoneConversions, ZoneWithoutSummerTime)
{
    moveComputerTo("Tokyo Standard Time");
    EXPECT_FALSE(activeZoneRule.hasTimeZoneSummerTime);
    // Steps through each day of 2024 at noon and stops when the date reaches 2025. The asserts end
    // the test at the first wrong day instead of reporting hundreds.
    for (QorDateTime dt = zonedAt(2024, 1, 1, 12, 0); dt.getDate().getYear() == 2024; dt.addHours(24)) {
        ASSERT_FALSE(dt.isInSummerTimeByZoneRule()) << zonedText(dt);
        ASSERT_TRUE(dt.isInStdTimeByZoneRule()) << zonedText(dt);
        ASSERT_EQ(activeZoneRule.getUtcOffsetAt(dt), 540) << zonedText(dt);
    }
    // Nine hours come off, which takes 8:00 back over midnight to 23:00 of the 14th; the way back
    // must restore the day as well as the time.
    QorDateTime dt = zonedAt(2024, 7, 15, 8, 0);
    dt.toUtcByZoneRule();
    EXPECT_EQ(dt, zonedAt(2024, 7, 14, 23, 0));
    dt.toLocalByZoneRule();
    EXPECT_EQ(dt, zonedAt(2024, 7, 15, 8, 0));
}

TEST_F(ZoneConversions, LocalToUtcAndBackAroundTheSwitches)
{
    struct Case {
        QorDateTime local;
        QorDateTime utc;
    };
    // Each pair is checked in both directions, so only readings that name a single moment belong
    // here. Skipped and repeated readings would fail one of the two ways.
    const Case cases[] = {
        {zonedAt(2024, 7, 15, 12, 0), zonedAt(2024, 7, 15, 10, 0)},   {zonedAt(2024, 1, 16, 0, 30), zonedAt(2024, 1, 15, 23, 30)},
        {zonedAt(2024, 3, 31, 1, 59), zonedAt(2024, 3, 31, 0, 59)},   {zonedAt(2024, 3, 31, 3, 0), zonedAt(2024, 3, 31, 1, 0)},
        {zonedAt(2024, 10, 27, 1, 59), zonedAt(2024, 10, 26, 23, 59)}, {zonedAt(2024, 10, 27, 3, 0), zonedAt(2024, 10, 27, 2, 0)},
        {zonedAt(2024, 10, 27, 3, 59), zonedAt(2024, 10, 27, 2, 59)},
    };
    for (const Case& c : cases) {
        QorDateTime toUtc = c.local;
        toUtc.toUtcByZoneRule();
        EXPECT_EQ(toUtc, c.utc) << zonedText(c.local);
        QorDateTime toLocal = c.utc;
        toLocal.toLocalByZoneRule();
        EXPECT_EQ(toLocal, c.local) << zonedText(c.utc);
    }
    // The hour after the autumn switch is read as summer time on its first pass.
    QorDateTime repeated = zonedAt(2024, 10, 27, 2, 30);
    // Summer time takes off two hours, so 2:30 becomes 0:30 UTC and not 1:30.
    repeated.toUtcByZoneRule();
    EXPECT_EQ(repeated, zonedAt(2024, 10, 27, 0, 30));
    // The second pass cannot make a round trip: 1:30 UTC shows as 2:30, which the check above
    // turns into 0:30 UTC, an hour earlier.
    QorDateTime secondPass = zonedAt(2024, 10, 27, 1, 30);
    secondPass.toLocalByZoneRule();
    EXPECT_EQ(secondPass, zonedAt(2024, 10, 27, 2, 30));
}

// The zone's clock reading of a reading in tz zone i_tzName, as Python's zoneinfo takes it (a
// skipped reading with the offset before the jump, a repeated one as its first pass), in the zone
// i_shownIn.
QorDateTime readingByZoneinfo(const std::string& i_tzName, const QorDateTime& i_reading, const char* i_shownIn)
{
    // This is the only place where i_shownIn takes effect, so the object has to stay alive until
    // the script's answer is parsed into the result.
    const ScopedTimeZone shownIn(i_shownIn);
    QorDateTime shown;
    // The script gets one line of zone name and reading, joined by a comma, and its first result
    // line is used. If there is none, at() throws and the test fails instead of comparing an empty
    // value.
    shown.setFromIcalStr(runPythonScript("fileformats/zoneinfo_local_times.py",
                                         {i_tzName + "," + i_reading.getIcalDateTimeNoSecStr()}, "zoneinfo")
                             .at(0));
    return shown;
}

// Every conversion of a clock reading into a moment takes a reading that the jump into summer time
// skips with the offset before the jump, in the computer's zone, by a zone's rule and by the region
// rule, north and south.
TEST_F(ZoneConversions, SkippedReadingsNameTheMomentBeforeTheJump)
{
    // A region of 0 marks a zone for which the region rule is not checked, as for Sydney.
    struct Case {
        const char* keyName;
        const char* tzName;
        int region;
        QorDateTime reading;
    };
    const Case cases[] = {
        {"W. Europe Standard Time", "Europe/Berlin", EUROPE_STRTYPE, zonedAt(2027, 3, 28, 1, 59)},
        {"W. Europe Standard Time", "Europe/Berlin", EUROPE_STRTYPE, zonedAt(2027, 3, 28, 2, 0)},
        {"W. Europe Standard Time", "Europe/Berlin", EUROPE_STRTYPE, zonedAt(2027, 3, 28, 2, 30)},
        {"W. Europe Standard Time", "Europe/Berlin", EUROPE_STRTYPE, zonedAt(2027, 3, 28, 2, 59)},
        {"W. Europe Standard Time", "Europe/Berlin", EUROPE_STRTYPE, zonedAt(2027, 3, 28, 3, 0)},
        {"W. Europe Standard Time", "Europe/Berlin", EUROPE_STRTYPE, zonedAt(2027, 10, 31, 2, 30)},
        {"Eastern Standard Time", "America/New_York", USA_STRTYPE, zonedAt(2027, 3, 14, 2, 30)},
        {"AUS Eastern Standard Time", "Australia/Sydney", 0, zonedAt(2027, 10, 3, 2, 30)},
    };
    // The loop overwrites the region setting, so its value is saved before the first change and
    // restored even if the test ends early.
    const RestoreOnExit<int> region{CfgVars::summerTimeRegionType};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tzName) + " " + zonedText(c.reading));
        moveComputerTo(c.keyName);
        // The reference moment. For Berlin 28.3.2027 2:30 it is 1:30 UTC, with the 60 minutes
        // valid before the jump; for 31.10.2027 2:30 it is 0:30 UTC, with the 120 of the first
        // pass.
        const QorDateTime utc = readingByZoneinfo(c.tzName, c.reading, "UTC");

        QorDateTime byActiveRule = c.reading;
        byActiveRule.toUtcByZoneRule();
        EXPECT_EQ(byActiveRule, utc);
        QorDateTime byZoneRule = c.reading;
        // Subtracting the offset at the reading must give the same moment as the direct
        // conversion, so both have to agree on which side of the jump a skipped reading lies.
        byZoneRule.subMins(computerZoneRule.getUtcOffsetAt(c.reading));
        EXPECT_EQ(byZoneRule, utc);
        // A skipped reading is turned into the one a clock really shows at that moment: 2:30 is
        // 1:30 UTC, which Berlin shows as 3:30. The two name the same moment, so no real minutes
        // lie between them.
        EXPECT_EQ(getClockReadingOf(c.reading), readingByZoneinfo("UTC", utc, c.tzName));
        EXPECT_EQ(getRealMinutesBetween(c.reading, getClockReadingOf(c.reading)), 0);

        if (c.region != 0) {
            // The region rule is checked with the process's own time zone set to that of the case;
            // the other conversions above run without it.
            const ScopedTimeZone processZone(c.tzName);
            CfgVars::summerTimeRegionType = c.region;
            EXPECT_EQ(c.reading.utcByRegionRule(), utc);
        }
    }
}

// Every quarter hour of two years, checked against the C library's conversion under tzdata.
TEST_F(ZoneConversions, UtcToLocalAgreesWithTzdataForBerlin)
{
    // localtime_r below follows the process's zone, so this has to be in force for the whole loop.
    ScopedTimeZone berlin("Europe/Berlin");
    std::tm start{};
    start.tm_year = 2024 - 1900;
    // The month stays 0, which is January, but days count from 1; a day of 0 would mean 31
    // December. timegm reads the fields as UTC whatever zone is set.
    start.tm_mday = 1;
    const std::time_t first = timegm(&start);
    // 2 * 366 days is one more than 2024 and 2025 have together, so the loop also covers 1.1.2026.
    // A step of 900 seconds is a quarter hour.
    for (std::time_t t = first; t < first + 2 * 366 * 86400; t += 900) {
        std::tm utcTm{};
        std::tm localTm{};
        gmtime_r(&t, &utcTm);
        localtime_r(&t, &localTm);
        // std::tm counts years from 1900 and months from 0, hence the additions.
        const QorDateTime utc = zonedAt(utcTm.tm_year + 1900, utcTm.tm_mon + 1, utcTm.tm_mday, utcTm.tm_hour, utcTm.tm_min);
        const QorDateTime local =
            zonedAt(localTm.tm_year + 1900, localTm.tm_mon + 1, localTm.tm_mday, localTm.tm_hour, localTm.tm_min);
        QorDateTime toLocal = utc;
        toLocal.toLocalByZoneRule();
        ASSERT_EQ(zonedText(toLocal), zonedText(local)) << "UTC " << zonedText(utc);
        // Local times of the repeated hour name two moments; the conversion takes the first.
        if (localTm.tm_isdst == 0 && localTm.tm_mon == 9 && local.getMinutes() >= 120 && local.getMinutes() < 180 &&
            local.getDate() == getSummerTimeEndOfYear(local.getDate().getYear()).getDate())
            continue;
        // Reached by all times but the second pass of the repeated hour. On 27.10.2024, 0:30 UTC
        // shows as 2:30 with summer time and is checked here; 1:30 UTC also shows as 2:30 and was
        // passed over.
        QorDateTime toUtc = local;
        toUtc.toUtcByZoneRule();
        ASSERT_EQ(zonedText(toUtc), zonedText(utc)) << "local " << zonedText(local);
    }
}

TEST_F(ZoneConversions, SpanCorrectionOnSwitchDays)
{
    struct Case {
        QorDateTime dt;
        int nowHour;
        int nowMinute;
        int shift;
    };
    // The shift corrects a span between two clock times on a switch day. From 1:00 to 4:00 on
    // 31.3. only two hours pass, so it is -60; in autumn an hour more passes, so it is 60. The
    // sign does not depend on which time comes first. It is 0 if either time lies in the hour from
    // 2:00 to 3:00, or on another day.
    const Case cases[] = {
        {zonedAt(2024, 3, 31, 4, 0), 1, 0, -60},   {zonedAt(2024, 3, 31, 4, 0), 2, 30, 0},  {zonedAt(2024, 3, 31, 2, 30), 1, 0, 0},
        {zonedAt(2024, 3, 31, 1, 0), 4, 0, -60},   {zonedAt(2024, 10, 27, 5, 0), 1, 0, 60}, {zonedAt(2024, 10, 27, 1, 0), 4, 30, 60},
        {zonedAt(2024, 10, 27, 2, 30), 1, 0, 0},   {zonedAt(2024, 7, 15, 5, 0), 1, 0, 0},   {zonedAt(2024, 3, 30, 4, 0), 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The clock stands on 1 January throughout, so only its time of day can matter, placed on
        // the day of the reading. It must be declared before the object that installs it.
        FakeClock clock(2024, 1, 1, c.nowHour, c.nowMinute);
        platform::ScopedClock installedClock(clock);
        EXPECT_EQ(c.dt.getDstSwitchShiftMin(), c.shift) << zonedText(c.dt) << " at " << c.nowHour << ":" << c.nowMinute;
    }
}

TEST_F(ZoneConversions, FromAnotherZoneToLocal)
{
    const TimeZoneRule local = convLocalZoneRule;
    // Stands in the table where the zone is given by name or key and no rule is needed.
    const TimeZoneRule none;
    TimeZoneRule invalid;
    // A rule with this id is treated as having no difference from local time, so its case expects
    // 0 and not INT_MAX.
    invalid.tzidStr = std::string(invalidZoneIdStr);
    const TimeZoneRule newYork = listedRule("Eastern Standard Time");
    const QorDateTime summer = zonedAt(2024, 7, 15, 12, 0);
    const QorDateTime winter = zonedAt(2024, 1, 15, 12, 0);
    struct Case {
        QorDateTime dt;
        const TimeZoneRule* zoneRule;
        const char* zoneName;
        int nameKind;
        int diff;
    };
    // The difference is the zone's offset less the local one, each at the given date. New York is
    // -240 - 120 = -360 in July, but -300 on 20.3.2024, when it already has summer time and Berlin
    // has not. INT_MAX means that no offset can be given, also for a known zone such as New York
    // when it is only named.
    const Case cases[] = {
        {summer, &none, "Europe/London", ZONENAME_KIND_NAME, -60},
        {winter, &none, "Europe/London", ZONENAME_KIND_NAME, -60},
        {summer, &none, "Europe/Berlin", ZONENAME_KIND_NAME, 0},
        {summer, &none, "America/New_York", ZONENAME_KIND_NAME, INT_MAX},
        {summer, &none, "Nowhere/Special", ZONENAME_KIND_NAME, INT_MAX},
        // Found by its normalised form, but the class is looked up by the exact name.
        {summer, &none, "WEuropeStandardTime", ZONENAME_KIND_NAME, INT_MAX},
        {summer, &none, "W. Europe Standard Time", ZONENAME_KIND_NAME, 0},
        {winter, &none, "MOSCOW", ZONENAME_KIND_KEY, 120},
        {summer, &none, "MOSCOW", ZONENAME_KIND_KEY, 60},
        {summer, &none, "NEWYORK", ZONENAME_KIND_KEY, INT_MAX},
        {summer, &none, "NOSUCHKEY", ZONENAME_KIND_KEY, INT_MAX},
        {summer, &invalid, "", ZONENAME_KIND_RULE, 0},
        {summer, &newYork, "", ZONENAME_KIND_RULE, -360},
        {winter, &newYork, "", ZONENAME_KIND_RULE, -360},
        {zonedAt(2024, 3, 20, 12, 0), &newYork, "", ZONENAME_KIND_RULE, -300},
        // Another kind gives no offset, and no key for the summer-time class.
        {summer, &none, "", 7, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertZoneDateTimeToLocal(c.dt, local, *c.zoneRule, c.zoneName, c.nameKind, false, false), c.diff)
            << zonedText(c.dt) << " " << c.zoneName;
}

// Where the program's tables serve a zone name, UTC and GMT never have summer time, and the
// European rule switches at 01:00 UTC in every zone that follows it: the readings the clock skips
// and repeats lie at 01:00 in London, 02:00 in Berlin and 03:00 in Helsinki. A skipped reading has
// the offset before the gap, a repeated one its first pass (RFC 5545 3.3.5).
TEST_F(ZoneConversions, TableZonesSwitchAtOneOClockUtc)
{
    struct Case {
        const char* zoneName;
        QorDateTime reading;
        int offset;
    };
    // INT_MAX stands for a name without a usable offset. Helsinki shows the common moment best:
    // 1:00 UTC is 3:00 there, so 3:30 on 28.3. is skipped and keeps 120, and 4:00 is the first
    // reading with 180.
    const Case cases[] = {
        {"UTC", zonedAt(2027, 7, 15, 12, 0), 0},
        {"GMT", zonedAt(2027, 7, 15, 12, 0), 0},
        {"Greenwich Standard Time", zonedAt(2027, 7, 15, 12, 0), 0},
        {"GMT Standard Time", zonedAt(2027, 1, 15, 12, 0), 0},
        {"GMT Standard Time", zonedAt(2027, 7, 15, 12, 0), 60},
        {"Europe/London", zonedAt(2027, 1, 15, 12, 0), 0},
        {"Europe/London", zonedAt(2027, 7, 15, 12, 0), 60},
        {"Europe/London", zonedAt(2027, 3, 28, 0, 45), 0},
        {"Europe/London", zonedAt(2027, 3, 28, 1, 30), 0},
        {"Europe/London", zonedAt(2027, 3, 28, 2, 30), 60},
        {"Europe/London", zonedAt(2027, 10, 31, 0, 45), 60},
        {"Europe/London", zonedAt(2027, 10, 31, 1, 30), 60},
        {"Europe/London", zonedAt(2027, 10, 31, 2, 0), 0},
        {"Europe/Berlin", zonedAt(2027, 3, 28, 2, 30), 60},
        {"Europe/Berlin", zonedAt(2027, 3, 28, 3, 0), 120},
        {"Europe/Berlin", zonedAt(2027, 10, 31, 2, 30), 120},
        {"Europe/Berlin", zonedAt(2027, 10, 31, 3, 0), 60},
        {"Europe/Helsinki", zonedAt(2027, 3, 28, 2, 30), 120},
        {"Europe/Helsinki", zonedAt(2027, 3, 28, 3, 30), 120},
        {"Europe/Helsinki", zonedAt(2027, 3, 28, 4, 0), 180},
        {"Europe/Helsinki", zonedAt(2027, 10, 31, 3, 30), 180},
        {"Europe/Helsinki", zonedAt(2027, 10, 31, 4, 0), 120},
        {"PST", zonedAt(2027, 7, 15, 12, 0), INT_MAX},
        {"Nowhere/Special", zonedAt(2027, 7, 15, 12, 0), INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getZoneNameOffsetAt(c.reading, c.zoneName), c.offset) << c.zoneName << " " << zonedText(c.reading);
    // A US summer-time region leaves the European zones' switches where they are.
    const RestoreOnExit<int> region{CfgVars::summerTimeRegionType};
    // 20.3.2027 is chosen because it lies after the US switch on the 14th and before the European
    // one on the 28th, so a region that leaked in would give 60.
    CfgVars::summerTimeRegionType = USA_STRTYPE;
    EXPECT_EQ(getZoneNameOffsetAt(zonedAt(2027, 3, 20, 12, 0), "Europe/London"), 0);
}

// 27.10.2024 9:30 in Tokyo is 0:30 UTC, 2:30 summer time in Berlin: the local offset must be taken
// at the converted time, which lies before the switch.
TEST_F(ZoneConversions, OffsetsNearASwitchAreTakenAgain)
{
    const TimeZoneRule local = convLocalZoneRule;
    const TimeZoneRule tokyo = listedRule("Tokyo Standard Time");
    const QorDateTime beforeSwitch = zonedAt(2024, 10, 27, 9, 30);
    // Without the second look the local offset is taken at 9:30, after the switch, giving 540 - 60
    // = 480. With the last argument true it is taken at 2:30, giving 540 - 120 = 420.
    EXPECT_EQ(convertZoneDateTimeToLocal(beforeSwitch, local, tokyo, "", ZONENAME_KIND_RULE, false, false), 480);
    EXPECT_EQ(convertZoneDateTimeToLocal(beforeSwitch, local, tokyo, "", ZONENAME_KIND_RULE, false, true), 420);
    // 11:30 in Tokyo is 2:30 UTC, 3:30 in Berlin and past the switch, so the second look keeps
    // 480.
    const QorDateTime afterSwitch = zonedAt(2024, 10, 27, 11, 30);
    EXPECT_EQ(convertZoneDateTimeToLocal(afterSwitch, local, tokyo, "", ZONENAME_KIND_RULE, false, true), 480);

    // Far from a switch nothing is taken again; near one, the rule decides at the moved time.
    EXPECT_EQ(recheckLocalOffsetNearSwitch(zonedAt(2024, 7, 15, 1, 0), local, 600, 999), 999);
    // 999 is the offset passed in, which comes back unchanged when no switch is near. Here the
    // difference of 1440 minutes is subtracted: 28.10. 1:00 becomes 27.10. 1:00, still in summer
    // time.
    EXPECT_EQ(recheckLocalOffsetNearSwitch(zonedAt(2024, 10, 28, 1, 0), local, 1440, 999), 120);
    // For the zone side the difference is added: 30.3. 23:00 plus 240 minutes is 31.3. 3:00, the
    // first summer-time reading. The 29th, two days before the switch, is not near enough.
    EXPECT_EQ(recheckZoneOffsetNearSwitch(zonedAt(2024, 3, 30, 23, 0), local, 240, 999), 120);
    EXPECT_EQ(recheckZoneOffsetNearSwitch(zonedAt(2024, 3, 29, 23, 0), local, 240, 999), 999);
}

TEST_F(ZoneConversions, NearASwitchAcrossTheMonthsEdge)
{
    // A rule that switches on the first Sunday of April: in 2029 that is 1.4., so 31.3. is near it.
    TimeZoneRule rule = listedRule("AUS Eastern Standard Time");
    // The distance has to be counted over the end of the month: 31.3. is one day from the switch,
    // 30.3. is two. With no difference to add, the reading itself is looked up, and Sydney still
    // has 660 then.
    EXPECT_EQ(recheckZoneOffsetNearSwitch(zonedAt(2029, 3, 31, 12, 0), rule, 0, 999), 660);
    EXPECT_EQ(recheckZoneOffsetNearSwitch(zonedAt(2029, 3, 30, 12, 0), rule, 0, 999), 999);
}

TEST_F(ZoneConversions, EventTimesInTheZoneOfTheirKey)
{
    struct Case {
        QorDateTime start;
        QorTime end;
        const char* tzid;
        int startMin;
        int endMin;
        int dayShift;
    };
    // The start and end are local Berlin times and come back as minutes of the day in the key's
    // zone. 23:30 in January is 1:30 in Moscow, so 90 with a shift of 1; 0:30 is 23:30 in London,
    // so 1410 with a shift of -1. The shift follows the start, even when the end falls on another
    // day.
    const Case cases[] = {
        {zonedAt(2024, 1, 15, 23, 30), QorTime(23, 45), "MOSCOW", 90, 105, 1},
        {zonedAt(2024, 7, 15, 10, 0), QorTime(11, 0), "LONDON", 540, 600, 0},
        {zonedAt(2024, 1, 15, 0, 30), QorTime(1, 0), "LONDON", 1410, 0, -1},
        {zonedAt(2024, 1, 15, 22, 0), QorTime(23, 0), "ETCGMT-1", 1320, 1380, 0},
        {zonedAt(2024, 7, 15, 10, 0), QorTime(11, 0), "NEWYORK", INT_MAX, INT_MAX, 0},
        {zonedAt(2024, 7, 15, 10, 0), QorTime(11, 0), "NOSUCHKEY", INT_MAX, INT_MAX, 0},
        {zonedAt(2024, 7, 15, 10, 0), QorTime(11, 0), "", INT_MAX, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        // The start value of 99 shows that the shift is always written, being 0 even where the
        // zone gives no times.
        int dayShift = 99;
        const std::pair<int, int> mins = getStartEndMinsInLocalZone(c.start, c.end, c.tzid, dayShift);
        EXPECT_EQ(mins, std::make_pair(c.startMin, c.endMin)) << c.tzid << " " << zonedText(c.start);
        EXPECT_EQ(dayShift, c.dayShift) << c.tzid << " " << zonedText(c.start);
    }
}

// The note of an event's own zone keeps the European zones' summer time as their times were
// stored: switches at 01:00 UTC, whichever summer-time region is chosen (the US switches on
// 14.03. and 07.11.2027, the European ones on 28.03. and 31.10.). Midnight is 0:00 of the next day.
TEST_F(ZoneConversions, EventTimesInTheZoneOfTheirKeyWhateverTheRegion)
{
    struct Case {
        QorDateTime start;  // Berlin
        const char* tzid;
        int startMin;
        int dayShift = 0;
    };
    // 20.3. and 5.11. lie between the US and the European switches, where a wrong region would
    // show as an hour's difference. On 28.3. Berlin's 1:30 is 0:30 in London, but 3:00 is 2:00,
    // since both zones jump at the same moment.
    const Case cases[] = {
        {zonedAt(2027, 3, 20, 11, 0), "LONDON", 600},
        {zonedAt(2027, 3, 28, 1, 30), "LONDON", 30},
        {zonedAt(2027, 3, 28, 3, 0), "LONDON", 120},
        {zonedAt(2027, 7, 15, 12, 0), "LONDON", 660},
        {zonedAt(2027, 10, 31, 12, 0), "LONDON", 660},
        {zonedAt(2027, 11, 5, 12, 0), "LONDON", 660},
        {zonedAt(2027, 7, 15, 12, 0), "BERLIN", 720},
        {zonedAt(2027, 7, 15, 12, 0), "MOSCOW", 780},
        {zonedAt(2027, 1, 15, 22, 0), "MOSCOW", 0, 1},
        {zonedAt(2027, 7, 15, 1, 0), "LONDON", 0},
        {zonedAt(2027, 7, 15, 0, 30), "LONDON", 1410, -1},
    };
    const RestoreOnExit<int> region{CfgVars::summerTimeRegionType};
    for (const int regionType : {static_cast<int>(EUROPE_STRTYPE), static_cast<int>(USA_STRTYPE), 0}) {
        CfgVars::summerTimeRegionType = regionType;
        for (const Case& c : cases) {
            int dayShift = 99;
            // Only the start is looked at, so the end is any valid time.
            const int startMin = getStartEndMinsInLocalZone(c.start, QorTime(0), c.tzid, dayShift).first;
            EXPECT_EQ(startMin, c.startMin) << c.tzid << " " << zonedText(c.start) << " region " << regionType;
            EXPECT_EQ(dayShift, c.dayShift) << c.tzid << " " << zonedText(c.start) << " region " << regionType;
        }
    }
}

// The local side of an event is the active zone, wherever the computer is.
TEST_F(ZoneConversions, EventTimesFromAComputerOutsideEurope)
{
    moveComputerTo("Tokyo Standard Time");
    int dayShift = 99;
    // 12:00 in Tokyo is 3:00 UTC and 6:00 in Moscow, hence 360 and 420.
    EXPECT_EQ(getStartEndMinsInLocalZone(zonedAt(2024, 7, 15, 12, 0), QorTime(13, 0), "MOSCOW", dayShift),
              std::make_pair(360, 420));
    EXPECT_EQ(dayShift, 0);
    // 6:00 in Tokyo is 21:00 UTC of the day before and 23:00 in Berlin, while the end at 7:00
    // falls on Berlin's midnight and becomes 0. The shift of -1 is that of the start.
    EXPECT_EQ(getStartEndMinsInLocalZone(zonedAt(2024, 7, 15, 6, 0), QorTime(7, 0), "BERLIN", dayShift),
              std::make_pair(1380, 0));
    EXPECT_EQ(dayShift, -1);
}

// The switches of a year are kept while the rule stands: a changed rule, or a computer no longer
// in the home zone, has them found anew.
TEST_F(ZoneConversions, SummerTimeFollowsAChangedRule)
{
    // The first three checks make the program find the switches of 2024 and 1995, so that the
    // later ones would notice values kept from the old state.
    EXPECT_TRUE(zonedAt(2024, 4, 15, 12, 0).isInSummerTimeByZoneRule());
    EXPECT_FALSE(zonedAt(2024, 1, 15, 12, 0).isInSummerTimeByZoneRule());
    EXPECT_FALSE(zonedAt(1995, 10, 15, 12, 0).isInSummerTimeByZoneRule());
    // Only this flag changes, not the rule. The September end before 1996 no longer applies, so
    // 15.10.1995 turns into summer time.
    computerZoneIsHomeZone = false;
    EXPECT_TRUE(zonedAt(1995, 10, 15, 12, 0).isInSummerTimeByZoneRule());
    // The same two days of 2024 now swap their answers, as Sydney's summer time ended on 7.4.2024.
    moveComputerTo("AUS Eastern Standard Time");
    EXPECT_FALSE(zonedAt(2024, 4, 15, 12, 0).isInSummerTimeByZoneRule());
    EXPECT_TRUE(zonedAt(2024, 1, 15, 12, 0).isInSummerTimeByZoneRule());
}
