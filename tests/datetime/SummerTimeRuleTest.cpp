/*
 * Compares the summer time rules with known switch days, with the system's tzdata day by day, and
 * at the minutes around a switch, then checks the conversions between local time and UTC built on
 * them. Two global settings steer the results: the configured region decides whether the summer
 * hour applies, and the process time zone supplies the standard offset. Tests therefore set the
 * region, and where needed the zone, before they ask for a result.
 */
#include "datetime/SummerTimeRule.h"

#include "common/DatePrinting.h"
#include "common/FakeClock.h"
#include "common/ScopedTimeZone.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

class SummerTimeRule : public ::testing::Test {
protected:
    void useRegion(int i_region) { CfgVars::summerTimeRegionType = i_region; }
    // Runs after a test body even when a failed ASSERT has left it early, so the region does not
    // leak into the next test.
    void TearDown() override { CfgVars::summerTimeRegionType = savedRegion; }

private:
    // Initialised when the fixture object is built, which happens anew for each test and before
    // its body can call useRegion.
    int savedRegion = CfgVars::summerTimeRegionType;
};

// Whether the system's zone rules (tzdata) have daylight saving at local noon of the date.
bool tzdataSaysDstAtNoon(const CDate& i_date)
{
    std::tm tm{};
    tm.tm_year = i_date.getYear() - 1900;
    tm.tm_mon = i_date.getMonth() - 1;
    tm.tm_mday = i_date.getDay();
    // Noon lies well away from the switches in the night, so a switch day gets one clear answer.
    tm.tm_hour = 12;
    // A negative value makes mktime work out daylight saving itself; 0 or 1 would tell it the
    // answer.
    tm.tm_isdst = -1;
    // Called for what it writes back into tm. It uses the process time zone, so the caller must
    // have set the zone first.
    std::mktime(&tm);
    return tm.tm_isdst > 0;
}

}  // namespace

TEST_F(SummerTimeRule, EuropeanSwitchDays)
{
    useRegion(EUROPE_STRTYPE);
    struct Case {
        CDate start;
        CDate end;
    };
    // By date, the start day already counts as summer and the end day already as standard time: 26
    // October 2024 is in summer time, 27 October is not. The rows cover ends in September as well
    // as in October.
    const Case cases[] = {
        {{6, 4, 1980}, {28, 9, 1980}},
        {{25, 3, 1990}, {30, 9, 1990}},
        {{31, 3, 1996}, {27, 10, 1996}},
        {{31, 3, 2024}, {27, 10, 2024}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.start.isSummerTimeStartDay()) << showDate(c.start);
        EXPECT_TRUE(c.start.isInSummerTime()) << showDate(c.start);
        EXPECT_FALSE(c.start.getPrevDay().isInSummerTime()) << showDate(c.start);
        EXPECT_TRUE(c.end.isSummerTimeEndDay()) << showDate(c.end);
        EXPECT_FALSE(c.end.isInSummerTime()) << showDate(c.end);
        EXPECT_TRUE(c.end.isInStdTime()) << showDate(c.end);
        EXPECT_TRUE(c.end.getPrevDay().isInSummerTime()) << showDate(c.end);
    }
    EXPECT_FALSE(CDate(15, 7, 1979).isInSummerTime());
    EXPECT_FALSE(CDate(1, 10, 1990).isInSummerTime());
    EXPECT_FALSE(CDate(30, 9, 1990).isSummerTimeStartDay());
}

TEST_F(SummerTimeRule, EuropeAgreesWithTzdataForBerlin)
{
    useRegion(EUROPE_STRTYPE);
    ScopedTimeZone berlin("Europe/Berlin");
    // The region feeds the rule and the zone feeds mktime, so both must stand for the same place.
    // ASSERT stops at the first differing day instead of reporting thousands.
    for (CDate date(1, 1, 1980); date.getYear() <= 2037; date.addDays(1))
        ASSERT_EQ(date.isInSummerTime(), tzdataSaysDstAtNoon(date)) << showDate(date);
}

TEST_F(SummerTimeRule, UsaAgreesWithTzdataForNewYorkSince1987)
{
    // Before 1987 the region rule keeps the first Sunday of April, where history had the last.
    useRegion(USA_STRTYPE);
    ScopedTimeZone newYork("America/New_York");
    for (CDate date(1, 1, 1987); date.getYear() <= 2037; date.addDays(1))
        ASSERT_EQ(date.isInSummerTime(), tzdataSaysDstAtNoon(date)) << showDate(date);

    EXPECT_TRUE(CDate(5, 4, 1987).isSummerTimeStartDay());
    EXPECT_TRUE(CDate(10, 3, 2024).isSummerTimeStartDay());
    EXPECT_TRUE(CDate(3, 11, 2024).isSummerTimeEndDay());
    EXPECT_FALSE(CDate(15, 7, 1966).isInSummerTime());
    // The old rule still starts in April, so 15 March 2024 lies outside it although the current
    // rule switched on 10 March.
    EXPECT_TRUE(isInUsSummerTimeOldRule(CDate(15, 4, 2024)));
    EXPECT_FALSE(isInUsSummerTimeOldRule(CDate(15, 3, 2024)));
}

TEST_F(SummerTimeRule, MomentsAroundTheSwitches)
{
    struct Case {
        int region;
        QorDateTime moment;
        bool summer;
    };
    // Moments are finer than dates: 27 October 2024 counts as standard time by date, yet 02:59
    // that day is still summer. An hour that occurs twice at the end switch is read as its first,
    // summer pass: 2:00 to 2:59 in Europe, 1:00 to 1:59 in the USA. Region 0 has no summer time
    // even in July.
    const Case cases[] = {
        {EUROPE_STRTYPE, {2024, 3, 31, 1, 59}, false},
        // The skipped hour's readings name moments before the jump.
        {EUROPE_STRTYPE, {2024, 3, 31, 2, 0}, false},
        {EUROPE_STRTYPE, {2024, 3, 31, 2, 59}, false},
        {EUROPE_STRTYPE, {2024, 3, 31, 3, 0}, true},
        {EUROPE_STRTYPE, {2024, 10, 27, 2, 59}, true},
        {EUROPE_STRTYPE, {2024, 10, 27, 3, 0}, false},
        {EUROPE_STRTYPE, {1996, 3, 31, 1, 59}, false},
        {EUROPE_STRTYPE, {1996, 10, 27, 2, 59}, true},
        {EUROPE_STRTYPE, {1996, 10, 27, 3, 0}, false},
        {EUROPE_STRTYPE, {1980, 4, 6, 2, 0}, false},
        {EUROPE_STRTYPE, {1980, 4, 6, 3, 0}, true},
        {EUROPE_STRTYPE, {1980, 9, 28, 2, 59}, true},
        {EUROPE_STRTYPE, {1980, 9, 28, 3, 0}, false},
        {USA_STRTYPE, {2024, 3, 10, 1, 59}, false},
        {USA_STRTYPE, {2024, 3, 10, 2, 30}, false},
        {USA_STRTYPE, {2024, 3, 10, 3, 0}, true},
        {USA_STRTYPE, {2024, 11, 3, 1, 59}, true},
        {USA_STRTYPE, {2024, 11, 3, 2, 0}, false},
        {0, {2024, 7, 15, 12, 0}, false},
    };
    for (const Case& c : cases) {
        useRegion(c.region);
        EXPECT_EQ(c.moment.isInSummerTime(), c.summer)
            << "region " << c.region << " " << showDate(c.moment.getDate()) << " " << c.moment.getMinutes();
    }
    useRegion(EUROPE_STRTYPE);
    // Minutes after midnight on the local clock: 180 is 3:00, 120 is 2:00.
    EXPECT_EQ(getSummerTimeEndSwitchMin(), 180);
    useRegion(USA_STRTYPE);
    EXPECT_EQ(getSummerTimeEndSwitchMin(), 120);
    EXPECT_EQ(getSummerTimeStartSwitchMin(), 120);
}

TEST_F(SummerTimeRule, LocalAndUtcInCentralEurope)
{
    useRegion(EUROPE_STRTYPE);
    ScopedTimeZone berlin("Europe/Berlin");
    struct Case {
        QorDateTime local;
        QorDateTime utc;
    };
    // Two hours come off in summer and one otherwise. At 3:30 on the March switch day summer time
    // already holds, giving 1:30; at 3:30 on the October one it is over, giving 2:30.
    const Case cases[] = {
        {{2024, 7, 15, 14, 0}, {2024, 7, 15, 12, 0}},
        {{2024, 1, 15, 0, 30}, {2024, 1, 14, 23, 30}},
        {{2024, 3, 31, 3, 30}, {2024, 3, 31, 1, 30}},
        {{2024, 10, 27, 3, 30}, {2024, 10, 27, 2, 30}},
    };
    for (const Case& c : cases) {
        QorDateTime value = c.local;
        value.toUtcByRegionRule();
        EXPECT_EQ(value.getDate(), c.utc.getDate()) << showDate(c.local.getDate()) << " " << c.local.getMinutes();
        EXPECT_EQ(value.getMinutes(), c.utc.getMinutes()) << showDate(c.local.getDate()) << " " << c.local.getMinutes();
    }

    QorDateTime backToLocal(2024, 7, 15, 12, 0);
    backToLocal.toLocalByRegionRule();
    EXPECT_EQ(backToLocal.getMinutes(), 14 * 60);

    // Without a time there is nothing to convert. Taking two hours off midnight would move the
    // entry to 14 July.
    QorDateTime allDay(CDate(15, 7, 2024));
    allDay.toUtcByRegionRule();
    EXPECT_EQ(allDay.getDate(), CDate(15, 7, 2024));
    EXPECT_EQ(allDay.getMinutes(), 0);

    // With no region rule just the standard hour is taken off, though Berlin's own clock has
    // summer time on this date.
    useRegion(0);
    QorDateTime noRule(2024, 7, 15, 14, 0);
    noRule.toUtcByRegionRule();
    EXPECT_EQ(noRule.getMinutes(), 13 * 60);
}

TEST_F(SummerTimeRule, StandardOffsetOfOtherZones)
{
    useRegion(USA_STRTYPE);
    {
        ScopedTimeZone newYork("America/New_York");
        // West of Greenwich the offset is added: 22:00 + 5 hours is 3:00 on the next day.
        QorDateTime value(2024, 1, 15, 22, 0);
        value.toUtcByRegionRule();
        EXPECT_EQ(value.getDate(), CDate(16, 1, 2024));
        EXPECT_EQ(value.getMinutes(), 3 * 60);
    }
    {
        // 5:30 east counts as 5 hours.
        ScopedTimeZone kolkata("Asia/Kolkata");
        useRegion(0);
        // 4:00 less 5 hours is 23:00 on the day before; the full 5:30 would give 22:30.
        QorDateTime value(2024, 1, 15, 4, 0);
        value.toUtcByRegionRule();
        EXPECT_EQ(value.getDate(), CDate(14, 1, 2024));
        EXPECT_EQ(value.getMinutes(), 23 * 60);
    }
}

TEST_F(SummerTimeRule, ProgramStartMoments)
{
    useRegion(EUROPE_STRTYPE);
    ScopedTimeZone berlin("Europe/Berlin");
    FakeClock clock(2024, 7, 15, 9, 41, 7);
    platform::ScopedClock installed(clock);
    // Has to follow the region, zone and clock set above, since it takes both start moments from
    // them. The UTC one is two hours earlier, one standard and one summer hour, and the cached
    // today is set along the way.
    initProgStartDateTimes();
    EXPECT_EQ(getProgStartDateTime().getDate(), CDate(15, 7, 2024));
    EXPECT_EQ(getProgStartDateTime().getMinutes(), 9 * 60 + 41);
    EXPECT_EQ(getProgStartDateTime().getSeconds(), 7);
    EXPECT_EQ(getProgStartDateTimeUtc().getMinutes(), 7 * 60 + 41);
    EXPECT_EQ(getCachedToday(), CDate(15, 7, 2024));

    QorDateTime nowUtc(CDate(1, 1, 2000));
    nowUtc.setToNowUtc();
    EXPECT_EQ(nowUtc.getMinutes(), 7 * 60 + 41);
}
