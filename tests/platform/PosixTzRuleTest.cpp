/*
 * Checks the translation of POSIX TZ rules into the bias and switch dates that Windows uses. One
 * table pairs rules with the complete expected result, and a second list holds texts that must
 * give no result at all. The helpers build and compare switch dates in the recurring form, where
 * the year is 0 and the day field holds an occurrence in the month.
 */
#include "platform/PosixTzRule.h"

#include <gtest/gtest.h>

namespace {

// Builds a recurring switch: weekday 0 is Sunday and occurrence 5 means the last one in the month.
// sw(10, 5, 0, 3) is therefore the last Sunday of October at 3:00.
SysTime sw(int i_month, int i_occurrence, int i_weekday, int i_hour, int i_minute = 0)
{
    SysTime rule;
    rule.wMonth = i_month;
    rule.wDay = i_occurrence;
    rule.wDayOfWeek = i_weekday;
    rule.wHour = i_hour;
    rule.wMinute = i_minute;
    return rule;
}

// The year and second are checked on i_a alone, so the parsed date must be passed first.
bool sameSwitch(const SysTime& i_a, const SysTime& i_b)
{
    return i_a.wMonth == i_b.wMonth && i_a.wDay == i_b.wDay && i_a.wDayOfWeek == i_b.wDayOfWeek &&
           i_a.wHour == i_b.wHour && i_a.wMinute == i_b.wMinute && i_a.wYear == 0 && i_a.wSecond == 0;
}

}  // namespace

// Rules as the last line of tzdata zone files gives them.
TEST(PosixTzRule, TzdataRulesInWindowsForm)
{
    struct Case {
        const char* rule;
        platform::ZoneRuleInfo info;
    };
    // Biases are minutes to add to local time to reach UTC, so CET-1 gives -60. The standard date
    // comes before the daylight date here, the reverse of most rules. A switch without a time
    // happens at 2:00. M3.5.0/-1 lies an hour before Sunday midnight, which gives Saturday (6) at
    // 23:00, and M9.1.6/24 becomes Sunday (0) at 0:00.
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", {-60, 0, -60, sw(10, 5, 0, 3), sw(3, 5, 0, 2), "CET", "CEST"}},
        {"EST5EDT,M3.2.0,M11.1.0", {300, 0, -60, sw(11, 1, 0, 2), sw(3, 2, 0, 2), "EST", "EDT"}},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", {-600, 0, -60, sw(4, 1, 0, 3), sw(10, 1, 0, 2), "AEST", "AEDT"}},
        {"JST-9", {-540, 0, 0, {}, {}, "JST", ""}},
        {"IST-5:30", {-330, 0, 0, {}, {}, "IST", ""}},
        {"<+0330>-3:30", {-210, 0, 0, {}, {}, "+0330", ""}},
        {"<-03>3", {180, 0, 0, {}, {}, "-03", ""}},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", {-630, 0, -30, sw(4, 1, 0, 2), sw(10, 1, 0, 2), "+1030", "+11"}},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45",
         {-765, 0, -60, sw(4, 1, 0, 3, 45), sw(9, 5, 0, 2, 45), "+1245", "+1345"}},
        // Irish winter time is the "daylight" period of the rule: summer comes back as daylight.
        {"IST-1GMT0,M10.5.0,M3.5.0/1", {0, 0, -60, sw(10, 5, 0, 2), sw(3, 5, 0, 1), "GMT", "IST"}},
        // Switch times outside the day move the weekday.
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", {120, 0, -60, sw(10, 5, 0, 0), sw(3, 5, 6, 23), "-02", "-01"}},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", {240, 0, -60, sw(4, 1, 0, 0), sw(9, 1, 0, 0), "-04", "-03"}},
        // Without switches the C library's default ones apply.
        {"EST5EDT", {300, 0, -60, sw(11, 1, 0, 2), sw(3, 2, 0, 2), "EST", "EDT"}},
    };
    for (const Case& c : cases) {
        const std::optional<platform::ZoneRuleInfo> info = platform::parsePosixTzRule(c.rule);
        // Must stop the test here, because the lines below dereference the optional.
        ASSERT_TRUE(info.has_value()) << c.rule;
        EXPECT_EQ(info->bias, c.info.bias) << c.rule;
        EXPECT_EQ(info->standardBias, 0) << c.rule;
        EXPECT_EQ(info->daylightBias, c.info.daylightBias) << c.rule;
        EXPECT_TRUE(sameSwitch(info->standardDate, c.info.standardDate)) << c.rule;
        EXPECT_TRUE(sameSwitch(info->daylightDate, c.info.daylightDate)) << c.rule;
        EXPECT_EQ(info->standardName, c.info.standardName) << c.rule;
        EXPECT_EQ(info->daylightName, c.info.daylightName) << c.rule;
    }
}

TEST(PosixTzRule, RejectsWhatWindowsCannotHoldAndMalformedTexts)
{
    // Among these are a missing offset, a name of two letters, a single switch, month 13, week 6,
    // weekday 7 and minute 60. The day-of-year forms J60 and 59 are valid POSIX, but the Windows
    // form has no place for them. Leftover text after a valid rule also rejects the whole.
    for (const char* rule : {"", "UTC", "CET", "CE-1", "CET-1CEST,M3.5.0", "CET-1CEST,M3.5.0,M10.5.0/3,",
                             "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0",
                             "CET-1CEST,J60,J300", "CET-1CEST,59,299", "<+03-3", "CET-1:60", "CET-168", "Europe/Berlin",
                             "W. Europe Standard Time", "CET-1 ", "CET-1CEST;M3.5.0,M10.5.0"})
        EXPECT_FALSE(platform::parsePosixTzRule(rule).has_value()) << rule;
}
