// The computer's zone as the system provider reads it from tzdata, checked against the C library's
// own conversions under the same TZ.
#include "datetime/LocalTimeZone.h"

#include "common/ScopedTimeZone.h"
#include "datetime/SysZoneInfo.h"
#include "datetime/ZoneConversions.h"
#include "settings/CfgVars.h"
#include "ZoneStateGuard.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

struct Switch {
    QorDateTime local;  // wall time by the offset in force until the switch
    int offsetAfterMin;
};

// Shifts the moment by the offset and then splits it with gmtime_r, which adds no zone of its own;
// localtime_r would apply the offset a second time. tm counts years from 1900 and months from 0.
QorDateTime wallTime(std::time_t i_utc, long i_offsetSeconds)
{
    const std::time_t shifted = i_utc + i_offsetSeconds;
    std::tm tm{};
    gmtime_r(&shifted, &tm);
    return QorDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
}

// The offset changes of a year under the process's TZ, found in steps of a quarter hour.
std::vector<Switch> tzdataSwitches(int i_year)
{
    // The zeroed month already means January, but the day must be set, since tm_mday counts from
    // 1. timegm reads the fields as UTC, so the year searched is the UTC year.
    std::tm start{};
    start.tm_year = i_year - 1900;
    start.tm_mday = 1;
    const std::time_t first = timegm(&start);
    start.tm_year += 1;
    const std::time_t last = timegm(&start);
    std::vector<Switch> switches;
    long previousOffset = 0;
    for (std::time_t t = first; t < last; t += 900) {
        std::tm local{};
        localtime_r(&t, &local);
        // The first step has no predecessor to compare with. A switch is written with the offset
        // before it: in Berlin the change at 1:00 UTC in March reads 2:00, the one in October
        // 3:00.
        if (t != first && local.tm_gmtoff != previousOffset)
            switches.push_back({wallTime(t, previousOffset), static_cast<int>(local.tm_gmtoff / 60)});
        previousOffset = local.tm_gmtoff;
    }
    return switches;
}

int tzdataOffsetMin(int i_year, int i_month, int i_day)
{
    std::tm tm{};
    tm.tm_year = i_year - 1900;
    tm.tm_mon = i_month - 1;
    tm.tm_mday = i_day;
    // Noon keeps clear of the night hours in which zones switch, and -1 leaves it to mktime to
    // find out whether summer time is in force. mktime then fills in tm_gmtoff, which is the value
    // wanted.
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    std::mktime(&tm);
    return static_cast<int>(tm.tm_gmtoff / 60);
}

std::string show(const QorDateTime& i_dt)
{
    const CDate d = i_dt.getDate();
    return std::to_string(d.getDay()) + "." + std::to_string(d.getMonth()) + "." + std::to_string(d.getYear()) + " " +
           std::to_string(i_dt.getHour()) + ":" + std::to_string(i_dt.getMin());
}

struct ZoneCase {
    const char* tz;
    const char* keyName;
};

class ComputerZone : public ::testing::TestWithParam<ZoneCase> {
protected:
    ZoneStateGuard guard;
};

}  // namespace

TEST_P(ComputerZone, RuleEqualsTzdata)
{
    const ZoneCase& zone = GetParam();
    // TZ has to be set before refreshLocalTimeZone, which takes the computer's zone from it.
    ScopedTimeZone tz(zone.tz);
    CfgVars::doAlwaysUseHomeTimeZone = false;
    // The home zone is the same in all four runs, so that only the run for Berlin may report
    // computer and home zone as equal.
    homeZoneKeyName = "W. Europe Standard Time";
    refreshLocalTimeZone(false);
    const TimeZoneRule& rule = computerZoneRule;

    EXPECT_EQ(getCompTimeZoneKeyName(), zone.keyName);
    EXPECT_EQ(rule.tzidStr, zone.keyName);
    EXPECT_EQ(computerZoneIsHomeZone, std::string(zone.keyName) == "W. Europe Standard Time");
    // The C library's timezone counts seconds west of UTC, the program minutes east of it:
    // Berlin's -3600 becomes 60.
    EXPECT_EQ(localStdUtcOffsetMin, -timezone / 60);
    EXPECT_EQ(rule.stdTzOffsetMin, -timezone / 60);

    for (int year = 2024; year <= 2030; ++year) {
        const std::vector<Switch> switches = tzdataSwitches(year);
        // A zone without summer time, such as Tokyo, must have equal offsets for both halves of
        // the year.
        if (switches.empty()) {
            EXPECT_FALSE(rule.hasTimeZoneSummerTime);
            EXPECT_EQ(rule.dlTzOffsetMin, rule.stdTzOffsetMin);
            EXPECT_EQ(rule.getUtcOffsetAt(QorDateTime(year, 7, 1, 12, 0)), tzdataOffsetMin(year, 7, 1));
            continue;
        }
        ASSERT_EQ(switches.size(), 2u) << year;
        ASSERT_TRUE(rule.hasTimeZoneSummerTime);
        for (const Switch& sw : switches) {
            // The direction is told by the new offset, not by the order in the year: in Sydney
            // summer time ends in April and starts in October.
            const bool toSummer = sw.offsetAfterMin == rule.dlTzOffsetMin;
            // If the new offset is not the summer one, it must be the standard one; a third value
            // would show up here.
            EXPECT_EQ(sw.offsetAfterMin, toSummer ? rule.dlTzOffsetMin : rule.stdTzOffsetMin) << show(sw.local);
            const QorDateTime expected = toSummer ? rule.getDlStartInYear(year) : rule.getStdStartInYear(year);
            EXPECT_EQ(show(expected), show(sw.local));
            // The same switch is asked for twice: from the rule itself above, and here from the
            // functions that work with the zone in use.
            const QorDateTime active = toSummer ? getSummerTimeStartOfYear(year) : getSummerTimeEndOfYear(year);
            EXPECT_EQ(show(active), show(sw.local));
        }
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(rule.getUtcOffsetAt(QorDateTime(year, month, 15, 12, 0)), tzdataOffsetMin(year, month, 15))
                << month << "/" << year;
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ComputerZone,
                         ::testing::Values(ZoneCase{"Europe/Berlin", "W. Europe Standard Time"},
                                           ZoneCase{"America/New_York", "Eastern Standard Time"},
                                           ZoneCase{"Asia/Tokyo", "Tokyo Standard Time"},
                                           ZoneCase{"Australia/Sydney", "AUS Eastern Standard Time"}),
                         [](const ::testing::TestParamInfo<ZoneCase>& i_info) {
                             std::string name = i_info.param.tz;
                             // Test names may not hold a slash, and GoogleTest advises against
                             // underscores: "America/New_York" becomes "AmericaNewYork".
                             std::erase_if(name, [](char c) { return c == '/' || c == '_'; });
                             return name;
                         });

// A Windows key name from the text store or the settings is looked up in the same zone list.
TEST(ComputerZone, WindowsKeyNamesMapToTzdataZones)
{
    const ZoneTziLookup berlin = readRegTimeZoneTzi("W. Europe Standard Time");
    ASSERT_TRUE(berlin.found);
    // The bias is what is added to local time to get UTC, hence negative east of Greenwich. The
    // daylight bias comes on top: -60 and -60 make UTC+2 in summer.
    EXPECT_EQ(berlin.tzi.bias, -60);
    EXPECT_EQ(berlin.tzi.daylightBias, -60);
    EXPECT_EQ(berlin.tzi.daylightDate.wMonth, 3);
    EXPECT_EQ(berlin.tzi.standardDate.wMonth, 10);
    // The hour is read on the clock that is about to end: 3:00 summer time, which becomes 2:00.
    EXPECT_EQ(berlin.tzi.standardDate.wHour, 3);

    const ZoneTziLookup indiana = readRegTimeZoneTzi("U.S. Eastern Standard Time");
    ASSERT_TRUE(indiana.found);
    EXPECT_EQ(indiana.tzi.bias, 300);

    // Here the sign is turned round: India is ahead of UTC and gets plus 330 minutes, unlike the
    // raw bias above.
    EXPECT_EQ(readRegTimeZoneBias("India Standard Time").minutes, 330);
    EXPECT_FALSE(readRegTimeZoneTzi("Atlantis Standard Time").found);
    // A name outside the zone list is simply not found, even when it is shaped like a file path.
    EXPECT_FALSE(readRegTimeZoneTzi("../../../etc/passwd").found);
}
