#include "datetime/ZoneRuleTexts.h"

#include "common/FakeTzProvider.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/SystemZoneBlocks.h"
#include "foundation/NumConv.h"
#include "ZoneStateGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// Central European time dated for 2024: standard from 27.10.2024 3:00, daylight from 31.3.2024 2:00.
TimeZoneRule centralEurope2024()
{
    TimeZoneRule rule;
    rule.tzidStr = "W. Europe Standard Time";
    rule.stdDtStart = QorDateTime(2024, 10, 27, 3, 0);
    rule.dlDtStart = QorDateTime(2024, 3, 31, 2, 0);
    rule.stdTzOffsetMin = 60;
    rule.dlTzOffsetMin = 120;
    rule.hasTimeZoneSummerTime = true;
    rule.rruleStd = {0, 10, 0, 5, 3, 0, 0, 0};
    rule.rruleDl = {0, 3, 0, 5, 2, 0, 0, 0};
    return rule;
}

std::vector<std::string> linesOf(const std::string& i_block)
{
    std::vector<std::string> lines;
    std::istringstream in(i_block);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const std::string cet2024 = "+01005SU100300,+02005SU030200,2024";

}  // namespace

TEST(ZoneRuleText, CentralEuropeanRuleRoundTrip)
{
    const TimeZoneRule rule = centralEurope2024();
    EXPECT_EQ(rule.getRuleStr(), cet2024);

    TimeZoneRule read;
    read.setFromRuleStr("Europe/Berlin", cet2024, 1999);
    EXPECT_EQ(read.tzidStr, "Europe/Berlin");
    EXPECT_EQ(read.stdTzOffsetMin, 60);
    EXPECT_EQ(read.dlTzOffsetMin, 120);
    EXPECT_EQ(read.stdDtStart, QorDateTime(2024, 10, 27, 3, 0));
    EXPECT_EQ(read.dlDtStart, QorDateTime(2024, 3, 31, 2, 0));
    EXPECT_EQ(read.rruleStd.wMonth, 10);
    EXPECT_EQ(read.rruleStd.wDay, 5);
    EXPECT_EQ(read.rruleStd.wDayOfWeek, 0);
    EXPECT_EQ(read.rruleDl.wMonth, 3);
    // Not part of the text: summer time stays as it was. The switches come at the text's hours.
    EXPECT_FALSE(read.hasTimeZoneSummerTime);
    EXPECT_EQ(read.rruleStd.wHour, 3);
    EXPECT_EQ(read.rruleDl.wHour, 2);
    EXPECT_EQ(read.getStdStartInYear(2025), QorDateTime(2025, 10, 26, 3, 0));
    EXPECT_EQ(read.getDlStartInYear(2025), QorDateTime(2025, 3, 30, 2, 0));
    EXPECT_EQ(read.getRuleStr(), cet2024);
    EXPECT_EQ(getRuleStrYear(cet2024), 2024);
}

TEST(ZoneRuleText, OffsetsSignsAndYears)
{
    struct Case {
        int stdOffset;
        int dlOffset;
        SysTime rruleStd;
        SysTime rruleDl;
        QorDateTime stdStart;
        QorDateTime dlStart;
        std::string text;
    };
    const Case cases[] = {
        {330, 330, {}, {}, QorDateTime(2024, 1, 1, 0, 0), QorDateTime(2024, 1, 1, 0, 0),
         "+05300MO000000,+05300MO000000,2024"},
        {-300, -240, {0, 11, 0, 1, 2, 0, 0, 0}, {0, 3, 0, 2, 2, 0, 0, 0}, QorDateTime(2024, 11, 3, 2, 0),
         QorDateTime(2024, 3, 10, 2, 0), "-05001SU110200,-04002SU030200,2024"},
        // Southern: summer starts in one year and the text carries both years.
        {600, 660, {0, 4, 0, 1, 3, 0, 0, 0}, {0, 10, 0, 1, 2, 0, 0, 0}, QorDateTime(2025, 4, 6, 3, 0),
         QorDateTime(2024, 10, 6, 2, 0), "+10001SU040300,+11001SU100200,20252024"},
        {-210, -150, {0, 11, 6, 1, 0, 1, 0, 0}, {0, 3, 6, 2, 23, 59, 0, 0}, QorDateTime(2024, 11, 2, 0, 1),
         QorDateTime(2024, 3, 9, 23, 59), "-03301SA110001,-02302SA032359,2024"},
    };
    for (const Case& c : cases) {
        TimeZoneRule rule;
        rule.stdTzOffsetMin = c.stdOffset;
        rule.dlTzOffsetMin = c.dlOffset;
        rule.rruleStd = c.rruleStd;
        rule.rruleDl = c.rruleDl;
        rule.stdDtStart = c.stdStart;
        rule.dlDtStart = c.dlStart;
        if (c.rruleStd.wMonth == 0)
            rule.rruleStd.wDayOfWeek = rule.rruleDl.wDayOfWeek = 1;
        const std::string text = rule.getRuleStr();
        EXPECT_EQ(text, c.text);

        TimeZoneRule read;
        read.setFromRuleStr("X", text, 2000);
        EXPECT_EQ(read.stdTzOffsetMin, c.stdOffset) << text;
        EXPECT_EQ(read.dlTzOffsetMin, c.dlOffset) << text;
        if (c.rruleStd.wMonth != 0) {
            EXPECT_EQ(read.stdDtStart, c.stdStart) << text;
            EXPECT_EQ(read.dlDtStart, c.dlStart) << text;
        }
        EXPECT_EQ(read.getRuleStr(), text);
    }
}

TEST(ZoneRuleText, EmptyTextLeavesTheRuleAlone)
{
    const TimeZoneRule original = centralEurope2024();
    TimeZoneRule rule = original;
    rule.setFromRuleStr("Other", "", 2024);
    EXPECT_EQ(rule, original);
    EXPECT_EQ(rule.tzidStr, original.tzidStr);
}

// A stored text that is short or has odd fields still gives the event its zone: the leading digits
// of each field count, a field without them is 0, and a text without years takes the caller's year.
TEST(ZoneRuleText, OtherTextsAreReadFieldByField)
{
    struct Case {
        std::string text;
        int stdOffset;
        int dlOffset;
        QorDateTime stdStart;
        QorDateTime dlStart;
        int stdWeekday;
    };
    const std::vector<Case> cases = {
        // No years: dated in the caller's year 2023.
        {cet2024.substr(0, 29), 60, 120, QorDateTime(2023, 10, 29, 3, 0), QorDateTime(2023, 3, 26, 2, 0), 0},
        {cet2024.substr(0, 33), 60, 120, QorDateTime(2023, 10, 29, 3, 0), QorDateTime(2023, 3, 26, 2, 0), 0},
        {"-1x005SU100300,+02005SU030200,2024", -60, 120, QorDateTime(2024, 10, 27, 3, 0),
         QorDateTime(2024, 3, 31, 2, 0), 0},
        {"*01005SU100300,+ 2005SU030200,2024", 60, 0, QorDateTime(2024, 10, 27, 3, 0),
         QorDateTime(2024, 3, 31, 2, 0), 0},
        {"+01005SU1003x0,+02005SU030200,2024", 60, 120, QorDateTime(2024, 10, 27, 3, 0),
         QorDateTime(2024, 3, 31, 2, 0), 0},
        {"+01005su100300,+02005SU030200,2024", 60, 120, QorDateTime(2024, 10, 27, 3, 0),
         QorDateTime(2024, 3, 31, 2, 0), 0},
        {"+01001MO100300,+02005SU030200,20X4", 60, 120, QorDateTime(20, 10, 5, 3, 0),
         QorDateTime(20, 3, 29, 2, 0), 1},
    };
    for (const Case& c : cases) {
        TimeZoneRule rule = centralEurope2024();
        rule.setFromRuleStr("Other", c.text, 2023);
        EXPECT_EQ(rule.tzidStr, "Other") << c.text;
        EXPECT_EQ(rule.stdTzOffsetMin, c.stdOffset) << c.text;
        EXPECT_EQ(rule.dlTzOffsetMin, c.dlOffset) << c.text;
        EXPECT_EQ(rule.stdDtStart, c.stdStart) << c.text;
        EXPECT_EQ(rule.dlDtStart, c.dlStart) << c.text;
        EXPECT_EQ(rule.rruleStd.wDayOfWeek, c.stdWeekday) << c.text;
        EXPECT_TRUE(rule.hasTimeZoneSummerTime) << c.text;
    }
    // Far too short a text reads as zeros behind its end.
    TimeZoneRule rule;
    rule.setFromRuleStr("Kurz", "-0", 2023);
    EXPECT_EQ(rule.tzidStr, "Kurz");
    EXPECT_EQ(rule.stdTzOffsetMin, 0);
    EXPECT_EQ(rule.rruleDl.wMonth, 0);

    EXPECT_EQ(getRuleStrYear(cet2024.substr(0, 33)), 0);
    EXPECT_EQ(getRuleStrYear("+01005SU100300,+02005SU030200,ABCD"), 0);
    EXPECT_EQ(getRuleStrYear("+01005SU100300,+02005SU030200,20X4"), 20);
}

// A text of the stored shape whose numbers lie out of range reads its minutes in full ("+0199" is
// 159 minutes, "0299" is 3:39) and its months and hours as the nearest valid value; a time of day
// stays within the day and an offset within two-digit hours. The text written back keeps its widths
// and reads back to itself, as the same rule.
TEST(ZoneRuleText, NumbersOutOfRangeReadAsTheRuleTheyName)
{
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"+01995SU100299,+02005SU030200,2024", "+02395SU100339,+02005SU030200,2024"},
        {"-05000WU279978,-24002QU030199,4640", "-05000SU122359,-24002SU030239,4640"},
        {"+01695SU100300,+02005SU030200,2024", "+02095SU100300,+02005SU030200,2024"},
        {"+99995SU100300,-99785SU030200,2024", "+99595SU100300,-99595SU030200,2024"},
        {"+01005SU139900,+02005SU030200,2024", "+01005SU122300,+02005SU030200,2024"},
        {"+01005SU102460,+02005SU032400,2024", "+01005SU102359,+02005SU032300,2024"},
        {"+01005SU100378,+02005SU990260,2024", "+01005SU100418,+02005SU120300,2024"},
        {"+10001SU040300,+11001SU109999,20252024", "+10001SU040300,+11001SU102359,20252024"},
        {"+01009SU109999,+02000XX000000,2024", "+01009SU102359,+02000SU000000,2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeZoneRule rule;
        rule.setFromRuleStr("X", c.text, 2000);
        const std::string written = rule.getRuleStr();
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(written.size(), c.text.size());
        TimeZoneRule again;
        again.setFromRuleStr("X", written, 2000);
        EXPECT_EQ(again.getRuleStr(), written);
        EXPECT_EQ(again, rule);
    }

    TimeZoneRule lenient;
    lenient.setFromRuleStr("X", cases[0].text, 2024);
    EXPECT_EQ(lenient.stdTzOffsetMin, 159);
    EXPECT_EQ(lenient.stdDtStart, QorDateTime(2024, 10, 27, 3, 39));
    EXPECT_EQ(lenient.rruleStd.wHour, 3);
    EXPECT_EQ(lenient.rruleStd.wMinute, 39);

    // Every two digits in every number field of both sides.
    for (const std::size_t field : {1U, 3U, 8U, 10U, 12U, 16U, 18U, 23U, 25U, 27U}) {
        for (int value = 0; value <= 99; ++value) {
            std::string text = cet2024;
            text.replace(field, 2, twoDigits(value));
            TimeZoneRule rule;
            rule.setFromRuleStr("X", text, 2000);
            const std::string written = rule.getRuleStr();
            ASSERT_EQ(written.size(), text.size()) << text << " -> " << written;
            TimeZoneRule again;
            again.setFromRuleStr("X", written, 2000);
            ASSERT_EQ(again.getRuleStr(), written) << text;
        }
    }
}

TEST(ZoneRuleText, FixedCentralEuropeanBlock)
{
    const std::string expected = "BEGIN:VTIMEZONE\n"
                                 "TZID:W. Europe Standard Time\n"
                                 "BEGIN:STANDARD\n"
                                 "DTSTART:19961027T030000\n"
                                 "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
                                 "TZOFFSETFROM:+0200\n"
                                 "TZOFFSETTO:+0100\n"
                                 "END:STANDARD\n"
                                 "BEGIN:DAYLIGHT\n"
                                 "DTSTART:19960331T020000\n"
                                 "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\n"
                                 "TZOFFSETFROM:+0100\n"
                                 "TZOFFSETTO:+0200\n"
                                 "END:DAYLIGHT\n"
                                 "END:VTIMEZONE\n";
    EXPECT_EQ(getFixedWEuropeVTimezoneStr(), expected);

    ZoneStateGuard guard;
    setDefaultHomeZoneRule();
    EXPECT_EQ(homeZoneRule.getVTimezoneStr(1), expected);
    EXPECT_EQ(homeZoneRule.getVTimezoneStr(2), "");
    EXPECT_EQ(homeZoneRule.getVTimezoneStr(-1), "");
}

TEST(ZoneRuleText, BlocksOfOtherRules)
{
    // Mode 0 dates the switches by the start members.
    EXPECT_EQ(linesOf(centralEurope2024().getVTimezoneStr(0))[3], "DTSTART:20241027T030000");
    EXPECT_EQ(linesOf(centralEurope2024().getVTimezoneStr(0))[9], "DTSTART:20240331T020000");

    ZoneStateGuard guard;
    FakeTzProvider provider;
    platform::ScopedTzProvider installed(provider);
    provider.setComputerZone("Tokyo Standard Time", fakezones::tokyo());
    initCompZoneRule();
    const std::vector<std::string> tokyo = linesOf(computerZoneRule.getVTimezoneStr(1));
    EXPECT_EQ(computerZoneRule.getFirstRuleYear(), 1601);
    EXPECT_EQ(tokyo, (std::vector<std::string>{"BEGIN:VTIMEZONE", "TZID:Tokyo Standard Time", "BEGIN:STANDARD",
                                               "DTSTART:16010101T000000", "TZOFFSETFROM:+0900", "TZOFFSETTO:+0900",
                                               "END:STANDARD", "END:VTIMEZONE"}));

    provider.setComputerZone("Eastern Standard Time", fakezones::usEastern());
    initCompZoneRule();
    const std::vector<std::string> eastern = linesOf(computerZoneRule.getVTimezoneStr(1));
    ASSERT_EQ(eastern.size(), 15u);
    EXPECT_EQ(eastern[3], "DTSTART:16011104T020000");
    EXPECT_EQ(eastern[4], "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11");
    EXPECT_EQ(eastern[5], "TZOFFSETFROM:-0400");
    EXPECT_EQ(eastern[6], "TZOFFSETTO:-0500");
    EXPECT_EQ(eastern[9], "DTSTART:16010311T020000");
    EXPECT_EQ(eastern[10], "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3");

    // A rule read back from its text has no summer-time flag: a STANDARD part only.
    TimeZoneRule imported;
    imported.setFromRuleStr("Europe/Berlin", cet2024, 2024);
    EXPECT_EQ(linesOf(imported.getVTimezoneStr(0)).size(), 8u);
}

TEST(ZoneRuleText, FirstRuleYear)
{
    TimeZoneRule rule;
    EXPECT_EQ(rule.getFirstRuleYear(), 1996);
    rule.stdTzOffsetMin = -60;
    EXPECT_EQ(rule.getFirstRuleYear(), 1601);
    rule.tzidStr = "Europe/Lisbon";
    EXPECT_EQ(rule.getFirstRuleYear(), 1996);
    rule.tzidStr = "europe";
    rule.stdTzOffsetMin = 121;
    EXPECT_EQ(rule.getFirstRuleYear(), 1601);
}

TEST(IcalZoneBlock, PropertyValues)
{
    const std::string block = "BEGIN:STANDARD#LBRK#TZOFFSETFROM:+0200#LBRK#TZOFFSETTO:+0100  #LBRK#END:STANDARD#LBRK#"
                              "BEGIN:DAYLIGHT#LBRK#TZOFFSETTO: +0200#LBRK#END:DAYLIGHT#LBRK#";
    EXPECT_EQ(findIcalPropValueStr(block, "TZOFFSETTO:", 0), "+0100");
    const std::size_t daylight = block.find("BEGIN:DAYLIGHT");
    EXPECT_EQ(findIcalPropValueStr(block, "TZOFFSETTO:", daylight), " +0200");
    EXPECT_EQ(findIcalPropValueStr(block, "TZNAME:", 0), "");
    EXPECT_EQ(findIcalPropValueStr("TZOFFSETTO:+0200", "TZOFFSETTO:", 0), "");
    EXPECT_EQ(findIcalPropValueStr(block, "TZOFFSETTO:", block.size() + 5), "");
}

TEST(IcalZoneBlock, OffsetValues)
{
    struct Case {
        const char* value;
        int offset;  // 999: not read, the rule keeps its value
    };
    const Case cases[] = {
        {"+0130", 90},    {"0100", 60},     {"-0330", -210},  {"+053000", 330}, {"+01:00", 60},
        {"-05:00", -300}, {"+05:30:00", 330}, {"-00:30", -30}, {"", 999},       {"+01:0", 999},
        {"UTC", 999},     {"+01:60", 999},  {"+1:00", 999},   {"+01.00", 999},
    };
    for (const Case& c : cases) {
        const std::string block = std::string("TZOFFSETTO:") + c.value + "#LBRK#";
        TimeZoneRule rule;
        rule.stdTzOffsetMin = 999;
        rule.dlTzOffsetMin = 999;
        readIcalTzOffsetTo(block, 0, true, rule);
        EXPECT_EQ(rule.stdTzOffsetMin, c.offset) << c.value;
        EXPECT_EQ(rule.dlTzOffsetMin, 999) << c.value;
        readIcalTzOffsetTo(block, 0, false, rule);
        EXPECT_EQ(rule.dlTzOffsetMin, c.offset) << c.value;
    }
}

TEST(ZoneRuleText, DumpText)
{
    EXPECT_EQ(centralEurope2024().getDumpStr(), "tzidStr = W. Europe Standard Time\n"
                                                "stdDtStart = 20241027T0300\n"
                                                "dlDtStart = 20240331T0200\n"
                                                "stdTzOffsetMin = 60\n"
                                                "dlTzOffsetMin = 120\n");
}

// Blocks of zones by the system's zone data: a zone that follows its present rule in every year
// asked for has that rule's parts alone, from the year before the first; Cairo, without summer
// time up to 2022 and with a switch in 2024 that its rule's weekday form cannot name (after the
// last Thursday of October, on 1 November), has its offset and its changes one part each up to
// 2024, then its rule from 2025; a zone without summer time one part; a name the system does not
// know none. Up to 2077 (a series without end), the changes are listed one by one up to that year,
// also past 2037, where the zone files' own lists end, and the rule starts after them, right for
// every later year: Cairo's autumn switch by its days, in two parts, as it falls on 1 November in
// 2080, 2086 and 2097; the part of 1 November starts at the last listed one, 2075, which is not
// listed twice, so that the October part is the one that starts last.
TEST(SystemZoneBlock, PartsOfTheSystemsChangesThenTheZonesRule)
{
    EXPECT_EQ(linesOf(systemZoneVTimezoneText("Australia/Sydney", "Australia/Sydney", 2027, 2028).value_or("")),
              (std::vector<std::string>{"BEGIN:VTIMEZONE", "TZID:Australia/Sydney", "BEGIN:STANDARD",
                                        "DTSTART:20260405T030000", "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=4",
                                        "TZOFFSETFROM:+1100", "TZOFFSETTO:+1000", "END:STANDARD", "BEGIN:DAYLIGHT",
                                        "DTSTART:20261004T020000", "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=10",
                                        "TZOFFSETFROM:+1000", "TZOFFSETTO:+1100", "END:DAYLIGHT", "END:VTIMEZONE"}));
    const auto part = [](const char* i_name, const char* i_start, const char* i_from, const char* i_to) {
        return std::vector<std::string>{std::string("BEGIN:") + i_name, std::string("DTSTART:") + i_start,
                                        std::string("TZOFFSETFROM:") + i_from, std::string("TZOFFSETTO:") + i_to,
                                        std::string("END:") + i_name};
    };
    std::vector<std::string> cairo{"BEGIN:VTIMEZONE", "TZID:Kairo"};
    for (const auto& lines : {part("STANDARD", "20200101T000000", "+0200", "+0200"),
                              part("DAYLIGHT", "20230428T000000", "+0200", "+0300"),
                              part("STANDARD", "20231027T000000", "+0300", "+0200"),
                              part("DAYLIGHT", "20240426T000000", "+0200", "+0300"),
                              part("STANDARD", "20241101T000000", "+0300", "+0200")})
        cairo.insert(cairo.end(), lines.begin(), lines.end());
    for (const char* line : {"BEGIN:STANDARD", "DTSTART:20251031T000000", "RRULE:FREQ=YEARLY;BYDAY=-1FR;BYMONTH=10",
                             "TZOFFSETFROM:+0300", "TZOFFSETTO:+0200", "END:STANDARD", "BEGIN:DAYLIGHT",
                             "DTSTART:20250425T000000", "RRULE:FREQ=YEARLY;BYDAY=-1FR;BYMONTH=4", "TZOFFSETFROM:+0200",
                             "TZOFFSETTO:+0300", "END:DAYLIGHT", "END:VTIMEZONE"})
        cairo.emplace_back(line);
    EXPECT_EQ(linesOf(systemZoneVTimezoneText("Africa/Cairo", "Kairo", 2021, 2024).value_or("")), cairo);
    const std::vector<std::string> cairoLater = linesOf(systemZoneVTimezoneText("Africa/Cairo", "Kairo", 2027, 2077).value_or(""));
    std::vector<std::string> cairoRule;
    for (const char* line :
         {"BEGIN:DAYLIGHT", "DTSTART:20780429T000000", "RRULE:FREQ=YEARLY;BYDAY=-1FR;BYMONTH=4",
          "TZOFFSETFROM:+0200", "TZOFFSETTO:+0300", "END:DAYLIGHT", "BEGIN:STANDARD", "DTSTART:20781028T000000",
          "RRULE:FREQ=YEARLY;BYDAY=-1FR;BYMONTH=10;BYMONTHDAY=26,27,28,29,30,31", "TZOFFSETFROM:+0300",
          "TZOFFSETTO:+0200", "END:STANDARD", "BEGIN:STANDARD", "DTSTART:20751101T000000",
          "RRULE:FREQ=YEARLY;BYDAY=1FR;BYMONTH=11;BYMONTHDAY=1", "TZOFFSETFROM:+0300", "TZOFFSETTO:+0200",
          "END:STANDARD", "END:VTIMEZONE"})
        cairoRule.emplace_back(line);
    ASSERT_GT(cairoLater.size(), cairoRule.size());
    EXPECT_EQ(std::vector<std::string>(cairoLater.end() - static_cast<std::ptrdiff_t>(cairoRule.size()), cairoLater.end()),
              cairoRule);
    for (const char* start : {"DTSTART:20411101T000000", "DTSTART:20751101T000000"})
        EXPECT_EQ(std::ranges::count(cairoLater, std::string(start)), 1) << start;
    const std::vector<std::string> sydney =
        linesOf(systemZoneVTimezoneText("Australia/Sydney", "Australia/Sydney", 2027, 2077).value_or(""));
    EXPECT_EQ(std::ranges::count(sydney, std::string("RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=4")), 1);
    for (const char* start : {"DTSTART:20381003T020000", "DTSTART:20770404T030000", "DTSTART:20771003T020000",
                              "DTSTART:20780403T030000", "DTSTART:20781002T020000"})
        EXPECT_EQ(std::ranges::count(sydney, std::string(start)), 1) << start;
    // One for each October from 2026 to 2077, and the rule's.
    EXPECT_EQ(std::ranges::count(sydney, std::string("BEGIN:DAYLIGHT")), 53);
    EXPECT_EQ(linesOf(systemZoneVTimezoneText("Asia/Kolkata", "Asia/Kolkata", 2027, 2027).value_or("")),
              (std::vector<std::string>{"BEGIN:VTIMEZONE", "TZID:Asia/Kolkata", "BEGIN:STANDARD",
                                        "DTSTART:20260101T000000", "TZOFFSETFROM:+0530", "TZOFFSETTO:+0530",
                                        "END:STANDARD", "END:VTIMEZONE"}));
    EXPECT_FALSE(systemZoneVTimezoneText("Foo", "Foo", 2027, 2027).has_value());
}
