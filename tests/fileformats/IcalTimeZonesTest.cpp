#include "common/FakeTzProvider.h"
#include "common/FileBytes.h"
#include "common/ScopedTimeZone.h"
#include "datetime/SummerTimeRule.h"
#include "datetime/ZoneConversions.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/IcalContent.h"
#include "fileformats/IcalTimeZones.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "IcalTestSupport.h"
#include "store/DisplayArrayTestSupport.h"

#include <QByteArray>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rule of the one VTIMEZONE of a calendar around i_zoneBody.
TimeZoneRule zoneRuleOf(const std::string& i_zoneBody)
{
    const std::string bytes = icalCalendar("BEGIN:VTIMEZONE\r\n" + i_zoneBody + "END:VTIMEZONE\r\n");
    IcalCalendarData data;
    data.parse(bytes, 1000);
    EXPECT_EQ(data.timeZones.size(), 1U);
    return data.timeZones.empty() ? TimeZoneRule() : parseVTimezone(data.timeZones[0]);
}

std::string zonePart(const char* i_kind, const char* i_start, const char* i_rrule, const char* i_offsetTo)
{
    std::string part = std::string("BEGIN:") + i_kind + "\r\nDTSTART:" + i_start + "\r\n";
    if (*i_rrule != '\0')
        part += std::string("RRULE:") + i_rrule + "\r\n";
    return part + "TZOFFSETTO:" + i_offsetTo + "\r\nEND:" + i_kind + "\r\n";
}

const std::string berlinParts = zonePart("STANDARD", "19701025T030000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "+0100") +
                                zonePart("DAYLIGHT", "19700329T020000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "+0200");

class IcalTimeZones : public ::testing::Test {
protected:
    IcalTestState state;
};

TEST_F(IcalTimeZones, VTimezonesInTheFormsCommonServicesWrite)
{
    struct Case {
        const char* what;
        std::string body;
        const char* tzid;
        int stdOffset;
        int dlOffset;
        bool hasSummerTime;
        SysTime rruleStd;
        SysTime rruleDl;
        int stdStartYear;
    };
    using fakezones::switchRule;
    const std::vector<Case> cases = {
        {"IANA name", "TZID:Europe/Berlin\r\n" + berlinParts, "Europe/Berlin", 60, 120, true, switchRule(10, 5, 0, 1),
         switchRule(3, 5, 0, 2), 1970},
        {"Windows name from 1601",
         "TZID:W. Europe Standard Time\r\n" +
             zonePart("STANDARD", "16010101T030000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "+0100") +
             zonePart("DAYLIGHT", "16010101T020000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "+0200"),
         "W. Europe Standard Time", 60, 120, true, switchRule(10, 5, 0, 1), switchRule(3, 5, 0, 2), 1601},
        {"historic parts first",
         "TZID:America/New_York\r\n" +
             zonePart("DAYLIGHT", "19670430T020000", "FREQ=YEARLY;BYMONTH=4;BYDAY=-1SU;UNTIL=19730429T070000Z",
                      "-0400") +
             zonePart("STANDARD", "19671029T020000", "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU;UNTIL=20061029T060000Z",
                      "-0500") +
             zonePart("DAYLIGHT", "19740106T020000", "", "-0400") +
             zonePart("DAYLIGHT", "19870405T020000", "FREQ=YEARLY;BYMONTH=4;BYDAY=1SU;COUNT=20", "-0400") +
             zonePart("DAYLIGHT", "20070311T020000", "FREQ=YEARLY;BYMONTH=3;BYDAY=2SU", "-0400") +
             zonePart("STANDARD", "20071104T020000", "FREQ=YEARLY;BYMONTH=11;BYDAY=1SU", "-0500"),
         "America/New_York", -300, -240, true, switchRule(11, 1, 0, -5), switchRule(3, 2, 0, -4), 2007},
        {"location and quoted slash TZID", "TZID:\"/Europe/Berlin\"\r\nX-LIC-LOCATION:Europe/Berlin\r\n" + berlinParts,
         "Europe/Berlin", 60, 120, true, switchRule(10, 5, 0, 1), switchRule(3, 5, 0, 2), 1970},
        {"slash TZID", "TZID:/mozilla.org/20050126_1/Europe/Berlin\r\n" + berlinParts,
         "mozilla.org/20050126_1/Europe/Berlin", 60, 120, true, switchRule(10, 5, 0, 1), switchRule(3, 5, 0, 2), 1970},
        {"changes dated by DTSTART and RDATE",
         "TZID:Europe/Berlin\r\n" + zonePart("STANDARD", "20181028T030000\r\nRDATE:20191027T030000", "", "+0100") +
             zonePart("DAYLIGHT", "20190331T020000\r\nRDATE:20200329T020000", "", "+0200"),
         "Europe/Berlin", 60, 120, true, switchRule(10, 5, 0, 1), switchRule(3, 5, 0, 2), 2019},
        {"one part per change",
         "TZID:America/New_York\r\n" + zonePart("DAYLIGHT", "20230312T020000", "", "-0400") +
             zonePart("STANDARD", "20231105T020000", "", "-0500") + zonePart("DAYLIGHT", "20240310T020000", "", "-0400") +
             zonePart("STANDARD", "20241103T020000", "", "-0500"),
         "America/New_York", -300, -240, true, switchRule(11, 1, 0, -5), switchRule(3, 2, 0, -4), 2024},
        {"RDATE parts only",
         "TZID:Asia/Tokyo\r\n" + zonePart("DAYLIGHT", "19480502T000000", "", "+1000") +
             zonePart("STANDARD", "19510908T000000", "", "+0900"),
         "Asia/Tokyo", 540, 540, false, {}, {}, 1951},
        {"dated changes of a zone the system knows to have stopped switching after them",
         "TZID:PRC\r\n" + zonePart("DAYLIGHT", "19910414T020000", "", "+0900") +
             zonePart("STANDARD", "19910915T020000", "", "+0800"),
         "PRC", 480, 480, false, {}, {}, 1991},
        {"one STANDARD part", "TZID:UTC\r\n" + zonePart("STANDARD", "19700101T000000", "", "+0000"), "UTC", 0, 0,
         false, {}, {}, 1970},
    };
    for (const Case& c : cases) {
        icalVTimezoneRulesOk = true;
        const TimeZoneRule zone = zoneRuleOf(c.body);
        EXPECT_TRUE(icalVTimezoneRulesOk) << c.what;
        EXPECT_EQ(zone.tzidStr, c.tzid) << c.what;
        EXPECT_EQ(zone.stdTzOffsetMin, c.stdOffset) << c.what;
        EXPECT_EQ(zone.dlTzOffsetMin, c.dlOffset) << c.what;
        EXPECT_EQ(zone.hasTimeZoneSummerTime, c.hasSummerTime) << c.what;
        for (const auto& [got, want] : {std::pair(zone.rruleStd, c.rruleStd), std::pair(zone.rruleDl, c.rruleDl)}) {
            EXPECT_EQ(got.wMonth, want.wMonth) << c.what;
            EXPECT_EQ(got.wDayOfWeek, want.wDayOfWeek) << c.what;
            EXPECT_EQ(got.wDay, want.wDay) << c.what;
            EXPECT_EQ(got.wHour, want.wHour) << c.what;
        }
        EXPECT_EQ(zone.stdDtStart.getDate().getYear(), c.stdStartYear) << c.what;
    }
}

TEST_F(IcalTimeZones, SwitchRulesThatCannotBeRead)
{
    struct Case {
        const char* rrule;
        bool isReadable;
        int occurrence;
        int weekday;
        int month;
    };
    const std::vector<Case> cases = {
        {"FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", true, 5, 0, 10},
        {"FREQ=YEARLY;BYDAY=1SU;BYMONTH=4", true, 1, 0, 4},
        {"FREQ=YEARLY;BYDAY=SU;BYMONTH=4", true, 0, 0, 4},
        {"FREQ=YEARLY;BYDAY=2FR;BYMONTH=3", true, 2, 5, 3},
        {"FREQ=YEARLY;BYDAY=SA,SU;BYMONTH=3", true, 0, 6, 3},
        {"FREQ=YEARLY;BYDAY=-2SU;BYMONTH=10", false, 0, 0, 0},
        {"FREQ=YEARLY;BYDAY=-1XX;BYMONTH=10", false, 0, 0, 0},
        {"FREQ=YEARLY;BYMONTH=10", false, 0, 0, 0},
        {"FREQ=MONTHLY;BYDAY=-1SU", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SysTime rule;
        EXPECT_EQ(parseVTimezoneRRule(c.rrule, rule), c.isReadable) << c.rrule;
        if (c.isReadable) {
            EXPECT_EQ(rule.wDay, c.occurrence) << c.rrule;
            EXPECT_EQ(rule.wDayOfWeek, c.weekday) << c.rrule;
            EXPECT_EQ(rule.wMonth, c.month) << c.rrule;
        }
    }
    EXPECT_EQ(getRRulePartValue("FREQ=YEARLY;BYMONTHDAY=3;BYMONTH=10", "BYMONTH"), "10");

    icalVTimezoneRulesOk = true;
    zoneRuleOf("TZID:Bad\r\n" + zonePart("STANDARD", "19701025T030000", "FREQ=MONTHLY;BYDAY=-1SU", "+0100") +
               zonePart("DAYLIGHT", "19700329T020000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "+0200"));
    EXPECT_FALSE(icalVTimezoneRulesOk);
}

// A value that is no date-time as written is read by the date and time at its start; one without a
// readable date, or with a date that cannot be, is the null date.
TEST_F(IcalTimeZones, DateTimeValuesOfEveryForm)
{
    CfgVars::doAlwaysUseHomeTimeZone = true;
    setDefaultHomeZoneRule();
    homeZoneKeyName = "Test Home Zone";
    updateActiveZoneRule();
    convLocalZoneRule = activeZoneRule;
    struct Case {
        const char* text;
        int mode;
        bool keepOnShort;
        bool isUnreadable;
        const char* expected;  // YYYYMMDDTHHMM, "" for the null date
        bool hasTime;
        const char* tzid;
    };
    const std::vector<Case> cases = {
        {"20240115T093000", 1, false, false, "20240115T0930", true, ""},
        {"VALUE=DATE:20240115", 1, false, false, "20240115T0000", false, ""},
        {"VALUE=DATE:20240115T093000", 1, false, false, "20240115T0000", false, ""},
        {"20240115T093000Z", 1, false, false, "20240115T1030", true, ""},
        {"20240715T093000Z", 1, false, false, "20240715T1130", true, ""},
        {"20240715T093000Z", 0, false, false, "20240715T0930", true, ""},
        {"20240715T1130", 0, false, false, "20240715T0930", true, ""},
        {"TZID=\"/Europe/Berlin\":20240715T093000", 1, false, false, "20240715T0930", true, "Europe/Berlin"},
        {"VALUE=DATE-TIME;TZID=Europe/London:20240715T093000", 1, false, false, "20240715T1030", true,
         "Europe/London"},
        {"TZID=Europe/London;VALUE=DATE:20240715", 1, false, false, "20240715T0000", false, "Europe/London"},
        {"2024", 1, false, false, "", false, ""},
        {"abcdefghijkl", 1, false, true, "", false, ""},
        {"TZID=\"W. Europe Standard Time:20200609T090000\"", 1, false, true, "", false, ""},
        {"20131009T170000T", 1, false, false, "20131009T1700", true, ""},
        {"20240115T0930xx", 1, false, false, "20240115T0930", true, ""},
        {"20240115T093000Zx", 1, false, false, "20240115T1030", true, ""},
        {"20240115T09", 1, false, false, "20240115T0000", false, ""},
        {"20240115x", 1, false, false, "20240115T0000", false, ""},
        {"TZID=Europe/London:20240715T093000 -", 1, false, false, "20240715T1030", true, "Europe/London"},
        {"20241315T09300x", 1, false, true, "", false, ""},
        {"20241315T2359", 1, false, true, "", false, ""},
        {"20240230T1000", 1, false, true, "", false, ""},
        {"20240229T2460", 1, false, true, "", false, ""},
        {"VALUE=DATE:20230229", 1, false, true, "", false, ""},
        {"20240229T2359", 1, false, false, "20240229T2359", true, ""},
    };
    for (const Case& c : cases) {
        QorDateTime dt(CDate(1, 2, 2003), QorTime(4, 5), true);
        bool zoneError = false;
        std::string tzid;
        EXPECT_EQ(parseIcalDateTimeValue(c.text, dt, c.mode, c.keepOnShort, zoneError, tzid), c.isUnreadable)
            << c.text;
        EXPECT_FALSE(zoneError) << c.text;
        EXPECT_EQ(tzid, c.tzid) << c.text;
        EXPECT_EQ(dt.getHasTime(), c.hasTime) << c.text;
        if (std::string(c.expected).empty())
            EXPECT_EQ(dt.getDate().getDay(), 0) << c.text;
        else
            EXPECT_EQ(compactMoment(dt), c.expected) << c.text;
    }

    QorDateTime kept(CDate(1, 2, 2003), QorTime(4, 5), true);
    bool zoneError = false;
    std::string tzid;
    parseIcalDateTimeValue("2024", kept, 1, true, zoneError, tzid);
    EXPECT_EQ(compactMoment(kept), "20030201T0405") << "a short text keeps the value when asked";

    parseIcalDateTimeValue("TZID=Mars/Olympus_Mons:20240715T093000", kept, 1, false, zoneError, tzid);
    EXPECT_TRUE(zoneError);
    EXPECT_EQ(compactMoment(kept), "20240715T0930") << "a time of an unknown zone stays as written";
}

// Times in other zones become the computer's local time as Python's zoneinfo gives it, by the
// file's VTIMEZONE, the system's zones or the program's zone tables.
TEST_F(IcalTimeZones, TimesInOtherZonesBecomeLocalTimeAsZoneinfoSays)
{
    struct Zone {
        const char* tzid;
        const char* tzName;  // for zoneinfo
    };
    const std::vector<Zone> zones = {
        {"Europe/Berlin", "Europe/Berlin"},       {"Berliner Zeit", "Europe/Berlin"},
        {"Europe/London", "Europe/London"},       {"America/New_York", "America/New_York"},
        {"W. Europe Standard Time", "Europe/Berlin"}, {"Tokyo Standard Time", "Asia/Tokyo"},
        {"Asia/Kolkata", "Asia/Kolkata"},         {"Australia/Sydney", "Australia/Sydney"},
    };
    // The program's zone tables judge summer time by the region's rule, and the local side takes an
    // hour that a switch repeats as the first: switch days are left out here.
    const std::vector<const char*> moments = {"20240115T0930", "20240715T2330", "20241104T1230"};
    for (const char* localZone : {"Europe/Berlin", "America/New_York"}) {
        const ScopedTimeZone tz(localZone);
        refreshLocalTimeZone(false);
        clearIcalTimeZones();
        icalTimeZoneMap["Berliner Zeit"] = zoneRuleOf("TZID:Berliner Zeit\r\n" + berlinParts);
        std::vector<std::string> args;
        for (const Zone& zone : zones)
            for (const char* moment : moments)
                args.push_back(std::string(zone.tzName) + "," + moment);
        const std::vector<std::string> expected = runTestScript("zoneinfo_local_times.py", args);
        ASSERT_EQ(expected.size(), args.size());
        std::size_t i = 0;
        for (const Zone& zone : zones) {
            for (const char* moment : moments) {
                QorDateTime dt;
                bool zoneError = false;
                std::string tzid;
                parseIcalDateTimeValue(std::string("TZID=") + zone.tzid + ":" + moment + "00", dt, 1, false,
                                       zoneError, tzid);
                EXPECT_FALSE(zoneError) << zone.tzid;
                EXPECT_EQ(compactMoment(dt), expected[i++]) << localZone << ": " << zone.tzid << " " << moment;
            }
        }
    }
}

std::string zonePartFromTo(const char* i_kind, const std::string& i_lines, const char* i_from, const char* i_to)
{
    return std::string("BEGIN:") + i_kind + "\r\n" + i_lines + "TZOFFSETFROM:" + i_from + "\r\nTZOFFSETTO:" + i_to +
           "\r\nEND:" + i_kind + "\r\n";
}

// VTIMEZONEs as groupware servers, phones and other readers write them: a yearly rule from a
// placeholder start, switches dated one by one, RDATE lists. Times in them read as Python's
// zoneinfo gives them, month by month over several years.
TEST_F(IcalTimeZones, ObservancesOfEveryFormReadAsZoneinfoSays)
{
    struct ZoneCase {
        const char* what;
        const char* tzid;
        const char* tzName;
        std::string parts;
        int firstYear;
        int lastYear;
    };
    const std::vector<ZoneCase> cases = {
        {"placeholder 1601 with yearly rule", "(UTC-08:00) Pacific Time (US & Canada)", "America/Los_Angeles",
         zonePartFromTo("STANDARD", "DTSTART:16010101T020000\r\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\n", "-0700",
                        "-0800") +
             zonePartFromTo("DAYLIGHT", "DTSTART:16010101T020000\r\nRRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\n",
                            "-0800", "-0700"),
         2008, 2027},
        {"placeholder 1970 with yearly rule", "Mitteleuropa", "Europe/Berlin",
         zonePartFromTo("STANDARD", "DTSTART:19700101T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n",
                        "+0200", "+0100") +
             zonePartFromTo("DAYLIGHT", "DTSTART:19700101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n",
                            "+0100", "+0200"),
         1996, 2027},
        {"dated switches", "Berlin datiert", "Europe/Berlin",
         zonePartFromTo("DAYLIGHT", "DTSTART:20240331T020000\r\n", "+0100", "+0200") +
             zonePartFromTo("STANDARD", "DTSTART:20241027T030000\r\n", "+0200", "+0100") +
             zonePartFromTo("DAYLIGHT", "DTSTART:20250330T020000\r\n", "+0100", "+0200") +
             zonePartFromTo("STANDARD", "DTSTART:20251026T030000\r\n", "+0200", "+0100"),
         2024, 2025},
        {"a feed's few years dated by DTSTART and RDATE", "Berlin Feed", "Europe/Berlin",
         zonePartFromTo("STANDARD", "DTSTART:20181028T030000\r\nRDATE:20191027T030000\r\n", "+0200", "+0100") +
             zonePartFromTo("DAYLIGHT", "DTSTART:20190331T020000\r\nRDATE:20200329T020000\r\n", "+0100", "+0200"),
         2014, 2024},
        {"one part per change, and years around them", "Oslo datiert", "Europe/Oslo",
         zonePartFromTo("DAYLIGHT", "DTSTART:20040328T020000\r\n", "+0100", "+0200") +
             zonePartFromTo("STANDARD", "DTSTART:20041031T030000\r\n", "+0200", "+0100") +
             zonePartFromTo("DAYLIGHT", "DTSTART:20050327T020000\r\n", "+0100", "+0200") +
             zonePartFromTo("STANDARD", "DTSTART:20051030T030000\r\n", "+0200", "+0100"),
         2001, 2009},
        {"RDATE lists", "Sydney RDATE", "Australia/Sydney",
         zonePartFromTo("STANDARD", "DTSTART:20230402T030000\r\nRDATE:20240407T030000,20250406T030000\r\n", "+1100",
                        "+1000") +
             zonePartFromTo("DAYLIGHT", "DTSTART:20231001T020000\r\nRDATE:20241006T020000\r\nRDATE:20251005T020000\r\n",
                            "+1000", "+1100"),
         2020, 2028},
        {"a system's block of a zone whose summer time ended decades ago", "PRC", "Asia/Shanghai",
         zonePartFromTo("STANDARD", "DTSTART:19700101T000000\r\n", "+0800", "+0800") +
             zonePartFromTo("DAYLIGHT", "DTSTART:19900415T020000\r\n", "+0800", "+0900") +
             zonePartFromTo("STANDARD", "DTSTART:19900916T020000\r\n", "+0900", "+0800") +
             zonePartFromTo("DAYLIGHT", "DTSTART:19910414T020000\r\n", "+0800", "+0900") +
             zonePartFromTo("STANDARD", "DTSTART:19910915T020000\r\n", "+0900", "+0800"),
         1992, 2041},
        {"rules that end, then a new one", "New York", "America/New_York",
         zonePartFromTo("DAYLIGHT",
                        "DTSTART:19870405T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=4;BYDAY=1SU;UNTIL=20060402T070000Z\r\n",
                        "-0500", "-0400") +
             zonePartFromTo("STANDARD",
                            "DTSTART:19671029T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU;UNTIL=20061029T060000Z\r\n",
                            "-0400", "-0500") +
             zonePartFromTo("DAYLIGHT", "DTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n", "-0500",
                            "-0400") +
             zonePartFromTo("STANDARD", "DTSTART:20071104T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n",
                            "-0400", "-0500"),
         2000, 2012},
    };
    const ScopedTimeZone tz("Europe/Berlin");
    refreshLocalTimeZone(false);
    for (const ZoneCase& c : cases) {
        clearIcalTimeZones();
        const std::string bytes =
            icalCalendar("BEGIN:VTIMEZONE\r\nTZID:" + std::string(c.tzid) + "\r\n" + c.parts + "END:VTIMEZONE\r\n");
        IcalCalendarData data;
        data.parse(bytes, 1000);
        ASSERT_EQ(data.timeZones.size(), 1U);
        addVTimezoneToZoneMap(data.timeZones[0]);
        std::vector<std::string> args;
        std::vector<std::string> moments;
        for (int year = c.firstYear; year <= c.lastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                // Days on both sides of the switches of the zones above, at varied hours.
                for (const char* dayAndTime : {"01T1200", "09T0630", "30T2300"}) {
                    if (month == 2 && dayAndTime[0] == '3')
                        continue;
                    const std::string moment = std::to_string(year) + (month < 10 ? "0" : "") +
                                               std::to_string(month) + dayAndTime;
                    moments.push_back(moment);
                    args.push_back(std::string(c.tzName) + "," + moment);
                }
            }
        }
        const std::vector<std::string> expected = runTestScript("zoneinfo_local_times.py", args);
        ASSERT_EQ(expected.size(), moments.size()) << c.what;
        int numWrong = 0;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            QorDateTime dt;
            bool zoneError = false;
            std::string tzid;
            parseIcalDateTimeValue("TZID=\"" + std::string(c.tzid) + "\":" + moments[i] + "00", dt, 1, false,
                                   zoneError, tzid);
            EXPECT_FALSE(zoneError) << c.what;
            if (compactMoment(dt) != expected[i] && ++numWrong <= 3)
                ADD_FAILURE() << c.what << ": " << moments[i] << " read " << compactMoment(dt) << ", zoneinfo "
                              << expected[i];
        }
        EXPECT_EQ(numWrong, 0) << c.what;
    }
}

TEST_F(IcalTimeZones, ZonesKnownWithoutVTimezone)
{
    EXPECT_TRUE(isKnownIcalTzid("Europe/Berlin"));
    EXPECT_TRUE(isKnownIcalTzid("W. Europe Standard Time"));
    EXPECT_TRUE(isKnownIcalTzid("America/New_York")) << "by the system's zones";
    EXPECT_TRUE(isKnownIcalTzid("Eastern Standard Time")) << "a Windows name of the system's zones";
    EXPECT_FALSE(isKnownIcalTzid("Mars/Olympus_Mons"));
    EXPECT_FALSE(isKnownIcalTzid("../../../etc/passwd"));
    EXPECT_FALSE(isKnownIcalTzid(""));
}

// The Windows zone names of Qt's table (CLDR's), each as WINDOWS_NAME=TZ_NAME of its default tz zone.
std::vector<std::string> windowsZoneNamesOfQt()
{
    std::set<QByteArray> windowsIds;
    for (const QByteArray& tzId : QTimeZone::availableTimeZoneIds()) {
        const QByteArray windowsId = QTimeZone::ianaIdToWindowsId(tzId);
        if (!windowsId.isEmpty())
            windowsIds.insert(windowsId);
    }
    std::vector<std::string> pairs;
    for (const QByteArray& windowsId : windowsIds)
        pairs.push_back(windowsId.toStdString() + "=" + QTimeZone::windowsIdToDefaultIanaId(windowsId).toStdString());
    return pairs;
}

// One line of zoneinfo_zone_table.py: a time in a named zone and the local time zoneinfo gives it.
struct ZoneTableRow {
    std::string tzid;
    std::string wallTime;
    std::string localTime;
    bool isLocallyRepeated = false;
    std::string zoneReading;
};

ZoneTableRow zoneTableRowOf(const std::string& i_line)
{
    std::istringstream fields(i_line);
    ZoneTableRow row;
    std::string repeated;
    std::getline(fields, row.tzid, '\t');
    std::getline(fields, row.wallTime, '\t');
    std::getline(fields, row.localTime, '\t');
    std::getline(fields, repeated, '\t');
    row.isLocallyRepeated = repeated == "1";
    std::getline(fields, row.zoneReading, '\t');
    return row;
}

class IcalNamedZones : public IcalReadTest {
protected:
    IcalNamedZones() { refreshLocalTimeZone(true); }

    const ScopedTimeZone tz{"Europe/Berlin"};
};

// Every zone name that the system's zone data and Qt's table of Windows names know, named by an
// event without a VTIMEZONE, is read as Python's zoneinfo reads it: a time the zone skips by the
// offset before the gap, a repeated one as its first pass (RFC 5545 3.3.5). At noon in January
// and July, and at each quarter hour around the zone's changes in 2027 (around the European and
// US nights for a zone without changes). Only a moment in the local clock's own repeated autumn
// hour may differ: the calendar keeps it as the clock shows it. The zone note of an event kept in
// its zone names the zone's clock reading of the moment, in the hour after a switch too.
TEST_F(IcalNamedZones, EveryZoneNameTheSystemKnowsReadsAsZoneinfoSays)
{
    std::vector<ZoneTableRow> rows;
    for (const std::string& line : runTestScript("zoneinfo_zone_table.py", windowsZoneNamesOfQt()))
        rows.push_back(zoneTableRowOf(line));
    ASSERT_GT(rows.size(), 10000U);
    std::string body;
    for (std::size_t i = 0; i < rows.size(); ++i)
        body += "BEGIN:VEVENT\r\nUID:" + std::to_string(i) + "\r\nDTSTART;TZID=\"" + rows[i].tzid + "\":" +
                rows[i].wallTime + "00\r\nSUMMARY:" + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    const std::optional<EventRecords> events = read(icalCalendar(body), dir / "zones.ics");
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), rows.size());
    EXPECT_TRUE(presenter.shown().empty()) << "every zone is known";
    std::set<std::string> wrongZones;
    int numWrong = 0;
    std::set<std::string> wrongNoteZones;
    for (const Event& event : *events) {
        const ZoneTableRow& row = rows.at(std::stoul(event.text));
        if (row.isLocallyRepeated)
            continue;
        const std::string note = "Startzeit " + row.zoneReading.substr(9, 2) + ":" + row.zoneReading.substr(11, 2);
        // A zone that reads as the local clock all through the event is kept as local time, without a note.
        if (!event.tzid.empty() && event.getImportedTimeZoneText().find(note) == std::string::npos &&
            wrongNoteZones.insert(row.tzid).second && wrongNoteZones.size() <= 20)
            ADD_FAILURE() << row.tzid << " " << row.wallTime << ": " << event.getImportedTimeZoneText()
                          << ", zoneinfo " << note;
        const std::string stored = compactMoment(QorDateTime(event.startDate, event.startTime, event.hasTime));
        if (stored == row.localTime)
            continue;
        ++numWrong;
        if (wrongZones.insert(row.tzid).second && wrongZones.size() <= 20)
            ADD_FAILURE() << row.tzid << " " << row.wallTime << ": stored " << stored << ", zoneinfo "
                          << row.localTime;
    }
    EXPECT_EQ(numWrong, 0) << wrongZones.size() << " zones";
    EXPECT_TRUE(wrongNoteZones.empty()) << wrongNoteZones.size() << " zones with a wrong zone note";
}

// Names the system does not list are the tables' to answer, and what they cannot convert goes
// into the zone report with its time as written, never silently to UTC (Qt alone would take any
// such name as a POSIX rule at UTC+0). At noon on 15 January and 15 July 2027, on a computer in
// Berlin. The tables' old names with summer time by another rule (PST) are not converted; blanks
// around a name do not count, on either road.
TEST_F(IcalNamedZones, NamesTheSystemDoesNotListAreTheTablesOrTheZoneReports)
{
    struct Case {
        const char* tzid;  // as written after TZID=
        const char* january;  // the local time stored, or "" for one told in the zone report
        const char* july;
    };
    const Case cases[] = {
        {"GMT1", "20270115T1200", "20270715T1200"},  // the European class, +60
        {"\" GMT1 \"", "20270115T1200", "20270715T1200"},
        {"Etc/GMT1", "20270115T1400", "20270715T1500"},  // -60
        {"Asia/Rangun", "20270115T0630", "20270715T0730"},  // 390
        {"Malaysia Time", "20270115T0500", "20270715T0600"},  // 480
        {"\" Africa/Cairo\"", "20270115T1100", "20270715T1100"},  // the system's, with Egypt's summer time
        {"\"Europe/London \"", "20270115T1300", "20270715T1300"},
        {"PST", "", ""},
        {"CST", "", ""},
        {"AST", "", ""},
        {"IET", "", ""},
        {"PNT", "", ""},
        {"Foo", "", ""},
        {"XYZ", "", ""},
        {"ABCD", "", ""},
    };
    // Event i is case i / 2, in January for an even i; its subject is i.
    std::string body;
    for (std::size_t i = 0; i < 2 * std::size(cases); ++i)
        body += "BEGIN:VEVENT\r\nUID:" + std::to_string(i) + "\r\nDTSTART;TZID=" + cases[i / 2].tzid + ":" +
                (i % 2 == 0 ? "20270115" : "20270715") + "T120000\r\nSUMMARY:" + std::to_string(i) +
                "\r\nEND:VEVENT\r\n";
    presenter.queueAnswer(IDNO_MBRESULT);  // the zone errors' box: import all the same
    const std::optional<EventRecords> events = read(icalCalendar(body), dir / "zones.ics");
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2 * std::size(cases));
    std::string log;
    ASSERT_TRUE(std::filesystem::exists(dir / "Protokolle")) << "no zone report";
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dir / "Protokolle"))
        log += readFileBytes(entry.path());
    for (const Event& event : *events) {
        const std::size_t i = std::stoul(event.text);
        const Case& c = cases[i / 2];
        const std::string stored = compactMoment(QorDateTime(event.startDate, event.startTime, event.hasTime));
        const std::string reported = "UNBEKANNTE ZEITZONE \"" + std::string(c.tzid) + "\"";
        if (*c.january == '\0') {
            EXPECT_EQ(stored, i % 2 == 0 ? "20270115T1200" : "20270715T1200") << c.tzid << ": kept as written";
            EXPECT_NE(log.find(reported), std::string::npos) << c.tzid;
        } else {
            EXPECT_EQ(stored, i % 2 == 0 ? c.january : c.july) << c.tzid;
            EXPECT_EQ(log.find(reported), std::string::npos) << c.tzid;
        }
    }
}

// A London event keeps its London clock time in its zone note as in its stored time, whichever
// summer-time region is chosen: 20.03.2027 lies between the US and the European spring switches,
// 05.11.2027 between the autumn ones.
TEST_F(IcalNamedZones, TheZoneNoteOfAnEventReadsTheClockTimeItWasStoredBy)
{
    const struct {
        const char* london;
        const char* stored;
    } cases[] = {
        {"20270320T100000", "20270320T1100"},
        {"20270715T100000", "20270715T1100"},
        {"20271031T100000", "20271031T1100"},
        {"20271105T100000", "20271105T1100"},
    };
    std::string body;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        body += "BEGIN:VEVENT\r\nUID:" + std::to_string(i) + "\r\nDTSTART;TZID=Europe/London:" + cases[i].london +
                "\r\nSUMMARY:" + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    const RestoreOnExit<int> region{CfgVars::summerTimeRegionType};
    for (const int regionType : {static_cast<int>(EUROPE_STRTYPE), static_cast<int>(USA_STRTYPE), 0}) {
        CfgVars::summerTimeRegionType = regionType;
        const std::optional<EventRecords> events = read(icalCalendar(body), dir / "london.ics");
        ASSERT_TRUE(events.has_value());
        for (const Event& event : *events) {
            const std::size_t i = std::stoul(event.text);
            EXPECT_EQ(compactMoment(QorDateTime(event.startDate, event.startTime, event.hasTime)), cases[i].stored)
                << cases[i].london << " region " << regionType;
            EXPECT_TRUE(event.getImportedTimeZoneText().starts_with("Importiertes Event: Startzeit 10:00 Uhr in"))
                << event.getImportedTimeZoneText() << " region " << regionType;
        }
    }
}

// Every single event read from another zone by its name alone has a zone note, and the note names
// the clock time the file gave (12:00), by the same zone data its stored time was read by: that
// time is the one Python's zoneinfo gives. Winter and summer, in zones on both sides of Berlin,
// with summer time of their own (Cairo's since 2023), without, and half an hour off.
TEST_F(IcalNamedZones, EveryConvertedEventsZoneNoteNamesItsZonesClockTime)
{
    const char* const zones[] = {"Africa/Cairo",     "America/New_York", "Australia/Sydney",
                                 "America/St_Johns", "Europe/London",    "Asia/Kolkata"};
    const char* const days[] = {"20270115", "20270715"};
    std::vector<std::string> args;
    std::string body;
    for (const char* zone : zones) {
        for (const char* day : days) {
            body += "BEGIN:VEVENT\r\nUID:" + std::to_string(args.size()) + "\r\nDTSTART;TZID=" + zone + ":" + day +
                    "T120000\r\nSUMMARY:" + std::to_string(args.size()) + "\r\nEND:VEVENT\r\n";
            args.push_back(std::string(zone) + "," + day + "T1200");
        }
    }
    const std::vector<std::string> expected = runTestScript("zoneinfo_local_times.py", args);
    ASSERT_EQ(expected.size(), args.size());
    const std::optional<EventRecords> events = read(icalCalendar(body), dir / "zones.ics");
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), args.size());
    for (const Event& event : *events) {
        const std::size_t i = std::stoul(event.text);
        EXPECT_EQ(compactMoment(QorDateTime(event.startDate, event.startTime, event.hasTime)), expected[i]) << args[i];
        EXPECT_TRUE(event.getImportedTimeZoneText().starts_with("Importiertes Event: Startzeit 12:00 Uhr in der "))
            << args[i] << ": " << event.getImportedTimeZoneText();
    }
}

// A test that imports iCal files into the calendar and shows them, local time being Berlin's.
class IcalNamedZoneSeries : public DisplayArrayTest {
protected:
    IcalNamedZoneSeries() { settingsFilePathStr = (dir / "Zandrel.ini").string(); }

    // The start of every record the calendar shows in the period, by subject, as YYYYMMDDTHHMM.
    std::map<std::string, std::vector<std::string>> shownStarts(const CDate& i_first, const CDate& i_last)
    {
        showPeriod(i_first, i_last);
        std::map<std::string, std::vector<std::string>> starts;
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& record = dispEvtArray[i];
            starts[record.text].push_back(compactMoment(QorDateTime(record.startDate, record.startTime, true)));
        }
        return starts;
    }

    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState state;
    ScopedTempDir dir;
    ScriptedMsgBoxPresenter presenter;
};

// A weekly series at 12:00 from Wednesday 6 January 2027, 52 times, in every zone name that the
// system's zone data and Qt's table of Windows names know, named by an event without a
// VTIMEZONE: every occurrence the calendar shows is where Python's zoneinfo puts it, on the clock
// of the series' zone, whose summer time need not be the local one's nor the tables'.
TEST_F(IcalNamedZoneSeries, AWeeklySeriesInEveryZoneNameTheSystemKnowsShowsAsZoneinfoSays)
{
    std::map<std::string, std::vector<std::string>> expected;
    for (const std::string& line : runTestScript("zoneinfo_weekly_series.py", windowsZoneNamesOfQt())) {
        const std::size_t tab = line.find('\t');
        expected[line.substr(0, tab)].push_back(line.substr(tab + 1));
    }
    ASSERT_GT(expected.size(), 500U);
    std::vector<std::string> names;
    std::string body;
    for (const auto& [name, starts] : expected) {
        body += "BEGIN:VEVENT\r\nUID:" + std::to_string(names.size()) + "\r\nDTSTART;TZID=\"" + name +
                "\":20270106T120000\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\nSUMMARY:" + std::to_string(names.size()) +
                "\r\nEND:VEVENT\r\n";
        names.push_back(name);
    }
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), dir / "series.ics");
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), names.size());
    EXPECT_TRUE(presenter.shown().empty()) << "every zone is known";
    for (const Event& event : *events)
        store(event);

    const std::map<std::string, std::vector<std::string>> shown = shownStarts(CDate(1, 1, 2027), CDate(10, 1, 2028));
    int numWrong = 0;
    int numWrongZones = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto found = shown.find(std::to_string(i));
        const std::vector<std::string> starts = found == shown.end() ? std::vector<std::string>() : found->second;
        const std::vector<std::string>& wanted = expected.at(names[i]);
        if (starts == wanted)
            continue;
        ++numWrongZones;
        for (std::size_t week = 0; week < wanted.size(); ++week)
            numWrong += week >= starts.size() || starts[week] != wanted[week] ? 1 : 0;
        if (numWrongZones <= 20) {
            std::size_t week = 0;
            while (week < std::min(starts.size(), wanted.size()) && starts[week] == wanted[week])
                ++week;
            const auto at = [week](const std::vector<std::string>& i_list) {
                return week < i_list.size() ? i_list[week] : std::string("nothing");
            };
            ADD_FAILURE() << names[i] << " week " << week << ": shown " << at(starts) << ", zoneinfo " << at(wanted);
        }
    }
    EXPECT_EQ(numWrong, 0) << numWrongZones << " zones";
}

// Every text and reminder about one occurrence takes its start as the calendar shows it: for each
// row of weekly series at 12:00 in zones on both sides of Berlin and in UTC over 2027, and of series
// that their zone moves to another day (daily 09:30 in Sydney, 23:30 UTC on the 31st), the series'
// definition and the row before it both name the row's start, the row before names it as the next
// meeting, and so does the row itself.
TEST_F(IcalNamedZoneSeries, EachOccurrencesStartIsTheOneTheCalendarShows)
{
    const char* const zones[] = {"Australia/Sydney", "Pacific/Auckland", "America/New_York", "America/St_Johns",
                                 "Africa/Cairo",     "Europe/London",    "Asia/Kolkata"};
    // The Sydney meetings stand at 23:30 on the day before in Berlin until 27.03., at 00:30 from
    // 29.03.; the UTC meetings on the last of each UTC month (the month-end setting), so on the 1st
    // of the next month in Berlin: 11 in 2027, the last on 31.12.2027 23:30 UTC.
    const RestoreOnExit<bool> placing{CfgVars::doPlaceMonthlySerEvtOnLastOfMon};
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
    std::string body = "BEGIN:VEVENT\r\nUID:utc\r\nDTSTART:20270106T110000Z\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\n"
                       "SUMMARY:UTC\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nUID:syd-daily\r\nDTSTART;TZID=Australia/Sydney:20270301T093000\r\n"
                       "DTEND;TZID=Australia/Sydney:20270301T100000\r\nRRULE:FREQ=DAILY;COUNT=100\r\n"
                       "SUMMARY:Sydney daily\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nUID:utc-31\r\nDTSTART:20270131T233000Z\r\nDTEND:20270131T234500Z\r\n"
                       "RRULE:FREQ=MONTHLY;COUNT=12\r\nSUMMARY:UTC 31st\r\nEND:VEVENT\r\n";
    for (const char* zone : zones)
        body += std::string("BEGIN:VEVENT\r\nUID:") + zone + "\r\nDTSTART;TZID=" + zone +
                ":20270106T120000\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\nSUMMARY:" + zone + "\r\nEND:VEVENT\r\n";
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), dir / "weekly.ics");
    ASSERT_TRUE(events.has_value());
    for (const Event& event : *events)
        store(event);
    showPeriod(CDate(1, 1, 2027), CDate(31, 12, 2027));
    std::map<std::string, int> numRows{{"UTC", 0}, {"Sydney daily", 0}, {"UTC 31st", 0}};
    for (const char* zone : zones)
        numRows[zone] = 0;
    std::map<std::string, const Event*> rowBefore;
    std::map<std::string, std::string> lastMeeting;
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        const Event& row = dispEvtArray[i];
        if (!numRows.contains(row.text))
            continue;
        ++numRows[row.text];
        const std::string shown = compactMoment(QorDateTime(row.startDate, row.startTime, true));
        const std::string what = row.text + " " + row.startDate.getDateStr(4);
        EXPECT_EQ(compactMoment(row.getOccurrenceStart(row.startDate)), shown) << what;
        EXPECT_EQ(compactMoment(row.serDef->getOccurrenceStart(row.startDate)), shown) << what << " by its series";
        EXPECT_EQ(compactMoment(row.serDef->getOccurrenceEnd(row.startDate, row.endDate)),
                  compactMoment(QorDateTime(row.endDate, row.endTime, true)))
            << what << " its end by its series";
        // Selected, the row is the meeting the status line counts and the jumps step from.
        Event selected = row;
        selected.selSubEventDate = row.startDate;
        EXPECT_EQ(selected.getSelSubEventNumber(), numRows[row.text]) << what << " its number";
        if (const Event* before = rowBefore[row.text]) {
            EXPECT_EQ(compactMoment(before->getOccurrenceStart(row.startDate)), shown) << what << " by the row before";
            const std::optional<QorDateTime> next =
                before->getNextOccurrenceStart(before->startDate, PLT_NO_LIMIT_TO_ACT_PERIOD);
            EXPECT_EQ(next ? compactMoment(*next) : "nothing", shown) << what << " as the next after the row before";
            EXPECT_EQ(selected.getPrevSubEventOfSel(), before->startDate) << what << " the jump back";
            Event selectedBefore = *before;
            selectedBefore.selSubEventDate = before->startDate;
            EXPECT_EQ(selectedBefore.getNextSubEventOfSel(), row.startDate) << what << " the jump from the row before";
        }
        rowBefore[row.text] = &row;
        lastMeeting[row.text] = compactMoment(row.serDef->getLastOccurrenceStart());
    }
    for (const auto& [subject, count] : numRows) {
        const int wanted = subject == "Sydney daily" ? 100 : subject == "UTC 31st" ? 11 : 52;
        EXPECT_EQ(count, wanted) << subject;
        // The last row of 2027 is the series' last meeting, but for the UTC series': its COUNT
        // counts the months that have a 31st, the twelfth 31.08.2028 23:30 UTC.
        const Event* last = rowBefore[subject];
        ASSERT_NE(last, nullptr) << subject;
        EXPECT_EQ(lastMeeting[subject], subject == "UTC 31st"
                                            ? std::string("20280901T0130")
                                            : compactMoment(QorDateTime(last->startDate, last->startTime, true)))
            << subject << " its last meeting";
    }
}

// Without the month-end setting a monthly series on the 31st meets in the months that have one:
// its COUNT of 12 is twelve meetings, as dateutil has it, up to 01.09.2028 01:30 in Berlin for
// 23:30 UTC, not twelve months of which five hold none.
TEST_F(IcalNamedZoneSeries, AMonthlyCountOnThe31stCountsTheMeetingsTheFileMeans)
{
    const RestoreOnExit<bool> placing{CfgVars::doPlaceMonthlySerEvtOnLastOfMon};
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
    const std::string body = "BEGIN:VEVENT\r\nUID:utc-31\r\nDTSTART:20270131T233000Z\r\n"
                             "RRULE:FREQ=MONTHLY;COUNT=12\r\nSUMMARY:UTC-31\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:local-31\r\nDTSTART:20270131T100000\r\n"
                             "RRULE:FREQ=MONTHLY;INTERVAL=2;COUNT=5\r\nSUMMARY:Lokal-31\r\nEND:VEVENT\r\n";
    const std::filesystem::path file = dir / "month-ends.ics";
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), file);
    ASSERT_TRUE(events.has_value());
    for (const Event& event : *events)
        store(event);
    std::map<std::string, std::vector<std::string>> expected;
    for (const std::string& line : runTestScript("ical_occurrences.py", {file.string(), "20270101", "20291231"}))
        expected[line.substr(0, line.rfind(' '))].push_back(line.substr(line.rfind(' ') + 1));
    ASSERT_EQ(expected["UTC-31"].size(), 12u);
    EXPECT_EQ(expected["UTC-31"].back(), "20280901T0130");
    std::map<std::string, std::vector<std::string>> shown;
    for (const int year : {2027, 2028, 2029}) {
        for (const auto& [subject, starts] : shownStarts(CDate(1, 1, year), CDate(31, 12, year)))
            shown[subject].insert(shown[subject].end(), starts.begin(), starts.end());
    }
    EXPECT_EQ(shown["UTC-31"], expected["UTC-31"]);
    EXPECT_EQ(shown["Lokal-31"], expected["Lokal-31"]);
}

// A yearly series on February's last day whose start, in UTC, stands on 28 February of a leap
// year: as dateutil has it, it first meets on the 29th, and on the 29th of every leap year after.
TEST_F(IcalNamedZoneSeries, AYearlySeriesOnFebruarysLastDayFromThe28thOfALeapYearMeetsOnThe29th)
{
    const std::string body = "BEGIN:VEVENT\r\nUID:feb-end\r\nDTSTART:20160228T141500Z\r\nDURATION:PT90M\r\n"
                             "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\nSUMMARY:Februarende\r\nEND:VEVENT\r\n";
    const std::filesystem::path file = dir / "february-end.ics";
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), file);
    ASSERT_TRUE(events.has_value());
    for (const Event& event : *events)
        store(event);
    const std::vector<std::string> expected = runTestScript("ical_occurrences.py", {file.string(), "20160101", "20201231"});
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(expected.front(), "Februarende 20160229T1515");
    std::vector<std::string> shown;
    for (int year = 2016; year <= 2020; ++year) {
        showPeriod(CDate(1, 1, year), CDate(31, 12, year));
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& row = dispEvtArray[i];
            CDate day = row.startDate;
            CDate end = row.endDate;
            row.placeOnExistingDays(day, end);
            const std::string start = compactMoment(QorDateTime(day, row.startTime, true));
            shown.push_back(row.text + " " + start);
            // Its series names the row's own day, a common year's 29 February row included.
            EXPECT_EQ(compactMoment(row.serDef->getOccurrenceStart(row.startDate)),
                      compactMoment(QorDateTime(row.startDate, row.startTime, true)))
                << "by its series";
        }
    }
    EXPECT_EQ(shown, expected);
}

// The Cairo series and a UTC series, as a computer outside Berlin shows them: on its own clock,
// unless the setting puts every time on the home zone's (Berlin's). Starts by Python's zoneinfo.
TEST_F(IcalNamedZoneSeries, SeriesOutsideBerlinShowOnTheComputersClockUnlessTheHomeZoneIsAlwaysUsed)
{
    const std::string body = "BEGIN:VEVENT\r\nUID:kairo-1\r\nDTSTART;TZID=Africa/Cairo:20270106T120000\r\n"
                             "DTEND;TZID=Africa/Cairo:20270106T130000\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\n"
                             "SUMMARY:Kairo-Runde\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:utc-1\r\nDTSTART:20270106T110000Z\r\nDTEND:20270106T113000Z\r\n"
                             "RRULE:FREQ=WEEKLY;UNTIL=20270707T105959Z\r\nSUMMARY:UTC-Runde\r\nEND:VEVENT\r\n";
    const struct {
        const char* computerZone;
        bool isHomeZoneAlwaysUsed;
        const char* cairoJanuary;
        const char* cairoJuly;
        const char* utcJanuary;
        const char* utcJune;
    } cases[] = {
        {"Etc/UTC", false, "20270106T1000", "20270707T0900", "20270106T1100", "20270630T1100"},
        {"America/New_York", false, "20270106T0500", "20270707T0500", "20270106T0600", "20270630T0700"},
        {"Etc/UTC", true, "20270106T1100", "20270707T1100", "20270106T1200", "20270630T1300"},
    };
    for (const auto& computer : cases) {
        const ScopedTimeZone computerZone{computer.computerZone};
        CfgVars::doAlwaysUseHomeTimeZone = computer.isHomeZoneAlwaysUsed;
        refreshLocalTimeZone(true);
        SCOPED_TRACE(std::string(computer.computerZone) + (computer.isHomeZoneAlwaysUsed ? ", home zone" : ""));
        const StoreStateGuard emptyStore;
        const std::optional<EventRecords> events =
            writeAndReadIcalFile(icalCalendar(body), dir / (std::to_string(&computer - cases) + ".ics"));
        ASSERT_TRUE(events.has_value());
        for (const Event& event : *events)
            store(event);
        const std::map<std::string, std::vector<std::string>> shown =
            shownStarts(CDate(1, 1, 2027), CDate(31, 12, 2027));
        const std::vector<std::string> none;
        const std::vector<std::string>& cairo = shown.contains("Kairo-Runde") ? shown.at("Kairo-Runde") : none;
        const std::vector<std::string>& utc = shown.contains("UTC-Runde") ? shown.at("UTC-Runde") : none;
        ASSERT_EQ(cairo.size(), 52U);
        ASSERT_EQ(utc.size(), 26U);
        EXPECT_EQ(cairo.front(), computer.cairoJanuary);
        EXPECT_EQ(cairo[26], computer.cairoJuly);
        EXPECT_EQ(utc.front(), computer.utcJanuary);
        EXPECT_EQ(utc.back(), computer.utcJune);
    }
}

// A zone is the computer's own only where it has the computer's offset all through the event's
// span, by the system's zone data: Cairo's summer time is no Johannesburg time, Athens switches a
// month before Cairo, a Cairo series of January and February keeps Johannesburg's clock. Every
// occurrence shows where Python's zoneinfo puts it; an event that keeps the local clock keeps no zone.
TEST_F(IcalNamedZoneSeries, AZoneKeepsTheComputersClockOnlyWithItsOffsetAtEveryMomentOfTheSpan)
{
    const std::string athensParts =
        "BEGIN:VTIMEZONE\r\nTZID:Athen\r\n" +
        zonePart("STANDARD", "19961027T040000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "+0200") +
        zonePart("DAYLIGHT", "19810329T030000", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "+0300") + "END:VTIMEZONE\r\n";
    struct Series {
        const char* subject;
        const char* tzid;   // as the file writes it
        const char* zone;   // the tz zone that zoneinfo reads it by
        const char* start;  // 12:00 on the zone's clock
        const char* rrule;  // "" for a single event
        int count;
        int stepDays;
    };
    const Series series[] = {
        {"Kairo", "Africa/Cairo", "Africa/Cairo", "20270106", "FREQ=WEEKLY;COUNT=52", 52, 7},
        {"Athen", "Europe/Athens", "Europe/Athens", "20270106", "FREQ=WEEKLY;COUNT=52", 52, 7},
        {"Athen-Block", "Athen", "Europe/Athens", "20270106", "FREQ=WEEKLY;COUNT=52", 52, 7},
        {"Johannesburg", "Africa/Johannesburg", "Africa/Johannesburg", "20270106", "FREQ=WEEKLY;COUNT=52", 52, 7},
        {"Paris", "Europe/Paris", "Europe/Paris", "20270106", "FREQ=WEEKLY;COUNT=52", 52, 7},
        {"Lagos", "Africa/Lagos", "Africa/Lagos", "20270106", "FREQ=WEEKLY;COUNT=52", 52, 7},
        {"Kairo-Winter", "Africa/Cairo", "Africa/Cairo", "20270106", "FREQ=DAILY;UNTIL=20270301T100000Z", 55, 1},
        {"Kairo-Juli", "Africa/Cairo", "Africa/Cairo", "20270715", "", 1, 0},
        {"Kairo-Januar", "Africa/Cairo", "Africa/Cairo", "20270115", "", 1, 0},
    };
    const struct {
        const char* computerZone;
        bool isHomeZoneAlwaysUsed;  // the local clock is Berlin's
        std::set<std::string> onItsClock;  // the subjects kept on the local clock, without a zone
    } computers[] = {
        {"Africa/Johannesburg", false, {"Johannesburg", "Kairo-Winter", "Kairo-Januar"}},
        {"Africa/Cairo", false, {"Kairo", "Kairo-Winter", "Kairo-Juli", "Kairo-Januar"}},
        {"Europe/Berlin", false, {"Paris"}},
        {"Africa/Johannesburg", true, {"Paris"}},
    };
    std::string body = athensParts;
    for (const Series& s : series)
        body += "BEGIN:VEVENT\r\nUID:" + std::string(s.subject) + "\r\nDTSTART;TZID=" + s.tzid + ":" + s.start +
                "T120000\r\n" + (*s.rrule != '\0' ? "RRULE:" + std::string(s.rrule) + "\r\n" : std::string()) +
                "SUMMARY:" + s.subject + "\r\nEND:VEVENT\r\n";
    for (const auto& computer : computers) {
        const ScopedTimeZone computerZone{computer.computerZone};
        CfgVars::doAlwaysUseHomeTimeZone = computer.isHomeZoneAlwaysUsed;
        refreshLocalTimeZone(true);
        SCOPED_TRACE(std::string(computer.computerZone) + (computer.isHomeZoneAlwaysUsed ? ", home zone" : ""));
        std::vector<std::string> walls;
        for (const Series& s : series) {
            CDate day(std::stoi(std::string(s.start).substr(6, 2)), std::stoi(std::string(s.start).substr(4, 2)),
                      std::stoi(std::string(s.start).substr(0, 4)));
            for (int i = 0; i < s.count; ++i, day.addDays(s.stepDays))
                walls.push_back(std::string(s.zone) + "," + day.getCompactDateStr() + "T1200");
        }
        const std::vector<std::string> moments = [&walls, &computer] {
            const ScopedTimeZone localClock{computer.isHomeZoneAlwaysUsed ? "Europe/Berlin" : computer.computerZone};
            return runTestScript("zoneinfo_local_times.py", walls);
        }();
        ASSERT_EQ(moments.size(), walls.size());
        const StoreStateGuard emptyStore;
        const std::optional<EventRecords> events =
            writeAndReadIcalFile(icalCalendar(body), dir / (std::string("own-") + std::to_string(&computer - computers) + ".ics"));
        ASSERT_TRUE(events.has_value());
        ASSERT_EQ(events->size(), std::size(series));
        for (const Event& event : *events) {
            EXPECT_EQ(event.tzid.empty(), computer.onItsClock.contains(event.text)) << event.text << " " << event.tzid;
            store(event);
        }
        const std::map<std::string, std::vector<std::string>> shown = shownStarts(CDate(1, 1, 2027), CDate(31, 12, 2027));
        std::size_t next = 0;
        for (const Series& s : series) {
            const std::vector<std::string> wanted(moments.begin() + static_cast<std::ptrdiff_t>(next),
                                                  moments.begin() + static_cast<std::ptrdiff_t>(next + s.count));
            next += static_cast<std::size_t>(s.count);
            EXPECT_EQ(shown.contains(s.subject) ? shown.at(s.subject) : std::vector<std::string>(), wanted) << s.subject;
        }
    }
}

// Series whose zone lies far east or west of Berlin, started at times near midnight, each from a
// file that names its zone without a VTIMEZONE or gives its start in UTC: their zone moves many
// meetings to the day before or after the one the series repeats on. Over a year and over the
// turn of the year the calendar shows every meeting Python's dateutil and zoneinfo give, once,
// in order of date and time, ending after it starts.
TEST_F(IcalNamedZoneSeries, MeetingsTheirZoneMovesToAnotherDayShowOnceEachInDateAndTimeOrder)
{
    const char* const zones[] = {"Australia/Sydney", "Pacific/Auckland", "Pacific/Honolulu", "Pacific/Kiritimati",
                                 "America/New_York", "Africa/Cairo",     "UTC",              "Z"};
    const char* const times[] = {"003000", "083000", "093000", "233000"};
    // Daily up to 1 January 2028, weekly without an end time, monthly on the 29th to 31st.
    const struct {
        const char* name;
        const char* firstDay;
        const char* rule;
        const char* duration;
    } rules[] = {
        {"daily", "20270301", "FREQ=DAILY;COUNT=307", "PT30M"},
        {"weekly", "20270106", "FREQ=WEEKLY;COUNT=60", ""},
        {"monthly29", "20270129", "FREQ=MONTHLY;COUNT=14", "PT1H"},
        {"monthly30", "20270130", "FREQ=MONTHLY;COUNT=14", "PT1H"},
        {"monthly31", "20270131", "FREQ=MONTHLY;COUNT=14", "PT1H"},
    };
    std::string body;
    for (const char* zone : zones) {
        const bool isUtc = std::string(zone) == "Z";
        for (const char* time : times) {
            for (const auto& rule : rules) {
                const std::string name = std::string(zone) + "-" + time + "-" + rule.name;
                const std::string start = std::string(rule.firstDay) + "T" + time;
                body += "BEGIN:VEVENT\r\nUID:" + name + "\r\nSUMMARY:" + name + "\r\n" +
                        (isUtc ? "DTSTART:" + start + "Z" : "DTSTART;TZID=" + std::string(zone) + ":" + start) +
                        "\r\nRRULE:" + rule.rule + "\r\n" +
                        (*rule.duration != '\0' ? "DURATION:" + std::string(rule.duration) + "\r\n" : "") +
                        "END:VEVENT\r\n";
            }
        }
    }
    const std::filesystem::path file = dir / "zones-near-midnight.ics";
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), file);
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), std::size(zones) * std::size(times) * std::size(rules));
    for (const Event& event : *events)
        store(event);
    CfgVars::sortInByTime = true;
    CfgVars::doUseRealSpanDurationMethods = true;
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;

    const struct {
        CDate first;
        CDate last;
    } periods[] = {{CDate(1, 1, 2027), CDate(31, 12, 2027)}, {CDate(20, 12, 2027), CDate(10, 1, 2028)}};
    for (const auto& period : periods) {
        const std::string first = compactMoment(QorDateTime(period.first, QorTime(0, 0), false)).substr(0, 8);
        const std::string last = compactMoment(QorDateTime(period.last, QorTime(0, 0), false)).substr(0, 8);
        SCOPED_TRACE(first + "-" + last);
        std::vector<std::string> expected = runTestScript("ical_occurrences.py", {file.string(), first, last});
        std::sort(expected.begin(), expected.end());
        ASSERT_GT(expected.size(), 500U);

        showPeriod(period.first, period.last);
        std::vector<std::string> shown;
        int numOutOfOrder = 0;
        int numEndingEarly = 0;
        QorDateTime previousStart;
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& record = dispEvtArray[i];
            // The rest of a meeting that began before the period shows from its first day; the
            // calendar keeps a greyed row for the 29 February of a common year.
            if (record.yearSpanMark >= 2 || withinItsMonth(record.startDate) != record.startDate)
                continue;
            const QorDateTime start(record.startDate, record.startTime, true);
            const QorDateTime end(record.endDate, record.hasEnd ? record.endTime : record.startTime, true);
            shown.push_back(record.text + " " + compactMoment(start));
            if (shown.size() > 1 && start < previousStart)
                ADD_FAILURE() << ++numOutOfOrder << ". out of order: " << shown.back() << " after "
                              << shown[shown.size() - 2];
            previousStart = start;
            if (end < start || (record.hasEnd && !(start < end)))
                ADD_FAILURE() << ++numEndingEarly << ". ends at " << compactMoment(end) << ": " << shown.back();
            if (numOutOfOrder + numEndingEarly >= 10)
                break;
        }
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> missing;
        std::set_difference(expected.begin(), expected.end(), shown.begin(), shown.end(), std::back_inserter(missing));
        std::vector<std::string> extra;
        std::set_difference(shown.begin(), shown.end(), expected.begin(), expected.end(), std::back_inserter(extra));
        const auto firstOf = [](const std::vector<std::string>& i_lines) {
            std::string text;
            for (std::size_t i = 0; i < std::min<std::size_t>(i_lines.size(), 40); ++i)
                text += "\n  " + i_lines[i];
            return text;
        };
        EXPECT_TRUE(missing.empty()) << missing.size() << " missing:" << firstOf(missing);
        EXPECT_TRUE(extra.empty()) << extra.size() << " more:" << firstOf(extra);
    }
}

// Weekly series started in the hour their zone's spring switch skips, a year long: the first
// meeting stands after the gap, as RFC 5545 reads the time, every later one at the time the file
// names, each where dateutil and zoneinfo put it. So they stay after the calendar file's entry of
// each is written and read again; a reader that does not know the entry's wall-time key reads
// the rest of it as before.
TEST_F(IcalNamedZoneSeries, SeriesStartedInTheHourTheirZoneSkipsKeepTheTimeTheFileNames)
{
    const struct {
        const char* zone;
        const char* start;
        const char* wallTime;
        int year;
    } rows[] = {{"America/New_York", "20250309T021500", "0215", 2025},
                {"America/Los_Angeles", "20330313T020000", "0200", 2033},
                {"America/Havana", "20310309T003000", "0030", 2031},
                {"Atlantic/Azores", "20350325T004500", "0045", 2035}};
    std::string body;
    for (const auto& row : rows)
        body += std::string("BEGIN:VEVENT\r\nUID:") + row.zone + "\r\nSUMMARY:" + row.zone + "\r\nDTSTART;TZID=" +
                row.zone + ":" + row.start + "\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\nEND:VEVENT\r\n";
    const std::filesystem::path file = dir / "skipped-hours.ics";
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), file);
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), std::size(rows));
    for (const Event& event : *events) {
        const auto row = std::ranges::find(rows, event.text, [](const auto& i_row) { return std::string(i_row.zone); });
        ASSERT_NE(row, std::end(rows)) << event.text;
        EXPECT_EQ(event.tzWallTime, row->wallTime) << event.text;
        std::string entry;
        event.appendJsonEntry(entry, 2, JsonEntryOptions());
        Event saved;
        saved.readFromJsonLine(entry, false);
        EXPECT_EQ(saved.tzWallTime, row->wallTime) << entry;
        const std::string pair = std::string(",\"TZWALL\":\"") + row->wallTime + "\"";
        ASSERT_NE(entry.find(pair), std::string::npos) << entry;
        std::string unknownKey = entry;
        unknownKey.replace(unknownKey.find(pair), 9, ",\"ZZWALL\"");
        Event readByOlder;
        readByOlder.readFromJsonLine(unknownKey, false);
        std::string readAgain;
        readByOlder.appendJsonEntry(readAgain, 2, JsonEntryOptions());
        std::string withoutWallTime = entry;
        withoutWallTime.erase(withoutWallTime.find(pair), pair.size());
        EXPECT_EQ(readAgain, withoutWallTime);
        store(saved);
    }
    const auto day = [](const CDate& i_date) {
        return compactMoment(QorDateTime(i_date, QorTime(0, 0), false)).substr(0, 8);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zone);
        const CDate first(1, 1, row.year);
        const CDate last(31, 12, row.year + 1);
        std::vector<std::string> expected;
        for (const std::string& line :
             runTestScript("ical_occurrences.py", {file.string(), day(first), day(last), "zoneinfo"})) {
            if (line.starts_with(std::string(row.zone) + " "))
                expected.push_back(line.substr(line.size() - 13));
        }
        ASSERT_EQ(expected.size(), 52U);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shownStarts(first, last)[row.zone], expected);
    }
}

// Daily series, three times each, started around every change of offset from 2005 to 2040 of zones
// with summer time of every kind (half an hour, two hours, in winter, by Ramadan, rules changed
// over the years), each from a file that names its zone without a VTIMEZONE: half way through the
// hour after a spring switch, through a repeated hour, and through a skipped hour. The zone note
// names the clock reading zoneinfo gives the series' start, and every meeting stands where
// zoneinfo and dateutil put it, keeping the wall-clock time the file names: a series started in a
// skipped reading has its first meeting after the gap and the later ones at the skipped time
// (where the gap leaves the date alone).
TEST_F(IcalNamedZoneSeries, SeriesStartedAroundEveryChangeOfTheirZoneKeepTheirClockTime)
{
    const std::vector<std::string> zones = {
        "Australia/Sydney", "Australia/Adelaide", "Australia/Lord_Howe", "Pacific/Auckland", "Pacific/Chatham",
        "Pacific/Norfolk",  "Pacific/Fiji",       "Pacific/Apia",        "Africa/Cairo",     "Africa/Casablanca",
        "Europe/Athens",    "Europe/Helsinki",    "Europe/Kyiv",         "Europe/London",    "Europe/Dublin",
        "Europe/Lisbon",    "Atlantic/Azores",    "Europe/Moscow",       "Europe/Chisinau",  "Asia/Beirut",
        "Asia/Jerusalem",   "Asia/Amman",         "Asia/Damascus",       "Asia/Tehran",      "Asia/Gaza",
        "America/New_York", "America/Los_Angeles", "America/Havana",     "America/St_Johns", "America/Santiago",
        "Pacific/Easter",   "America/Asuncion",   "America/Nuuk",        "America/Scoresbysund",
        "America/Mexico_City", "America/Sao_Paulo", "Antarctica/Troll"};
    struct Row {
        std::string kind;
        std::string wall;
        std::string reading;
        std::vector<std::string> starts;
    };
    std::vector<Row> rows;
    std::string body;
    for (const std::string& line : runTestScript("zoneinfo_switch_hour_series.py", zones)) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 7U) << line;
        body += "BEGIN:VEVENT\r\nUID:" + std::to_string(rows.size()) + "\r\nDTSTART;TZID=" + fields[0] + ":" +
                fields[2] + "00\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:" + std::to_string(rows.size()) +
                "\r\nEND:VEVENT\r\n";
        rows.push_back({fields[1], fields[0] + " " + fields[2], fields[3], {fields[4], fields[5], fields[6]}});
    }
    ASSERT_GT(rows.size(), 1500U);
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), dir / "switches.ics");
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), rows.size());
    EXPECT_TRUE(presenter.shown().empty()) << "every zone is known";
    int numWrongNotes = 0;
    for (const Event& event : *events) {
        const Row& row = rows.at(std::stoul(event.text));
        const std::string note = "Startzeit " + row.reading.substr(9, 2) + ":" + row.reading.substr(11, 2) + " Uhr";
        // A zone that reads as the local clock all through the event is kept as local time, without a note.
        if (!event.tzid.empty() && event.getImportedTimeZoneText().find(note) == std::string::npos && ++numWrongNotes <= 10)
            ADD_FAILURE() << row.wall << ": " << event.getImportedTimeZoneText() << ", zoneinfo " << note;
        store(event);
    }
    EXPECT_EQ(numWrongNotes, 0);
    const std::map<std::string, std::vector<std::string>> shown = shownStarts(CDate(1, 1, 2005), CDate(5, 1, 2041));
    int numWrongSeries = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto found = shown.find(std::to_string(i));
        std::vector<std::string> starts = found == shown.end() ? std::vector<std::string>() : found->second;
        std::vector<std::string> wanted = rows[i].starts;
        // A gap across midnight (Nuuk's 23:00, Apia's skipped day) moves the date too: such a series
        // keeps the reading of its first meeting, so only that one is compared.
        const std::string wallDay = rows[i].wall.substr(rows[i].wall.size() - 13, 8);
        if (rows[i].kind == "skipped" && wallDay != rows[i].reading.substr(0, 8)) {
            starts.resize(std::min<std::size_t>(starts.size(), 1));
            wanted.resize(1);
        }
        if (starts != wanted && ++numWrongSeries <= 10)
            ADD_FAILURE() << rows[i].kind << " " << rows[i].wall << ": shown " << testing::PrintToString(starts)
                          << ", zoneinfo " << testing::PrintToString(wanted);
    }
    EXPECT_EQ(numWrongSeries, 0) << "of " << rows.size();
}

// Meetings of series kept on their zone's clock, without an end, of no length or lasting across a
// switch of either clock, beside an all-day event and a Berlin series over a year's turn: the
// display of each year they touch holds every meeting that starts in it once, in order, each
// ending as long after its start in real time as its file says (dateutil and zoneinfo), none
// before it. A meeting that began in the year before shows only as the rest it runs into the
// year, from its first day.
TEST_F(IcalNamedZoneSeries, EveryMeetingLastsWhatItsFileSaysAndAYearShowsOnlyItsOwnMeetings)
{
    const struct {
        const char* subject;
        const char* start;
        const char* length;  // DTEND or DURATION, empty for none
        const char* rule;
    } series[] = {
        // No end: from 29.03. one hour earlier in Berlin, from 04.04. one hour later.
        {"Sydney-ohne-Ende", "TZID=Australia/Sydney:20270301T093000", "", "FREQ=DAILY;COUNT=60"},
        // No length: Los Angeles switches on 12.03.2023, two weeks before Berlin.
        {"LA-ohne-Dauer", "TZID=America/Los_Angeles:20221107T014500", "DURATION:PT0M", "FREQ=WEEKLY;COUNT=30"},
        {"Johannesburg-ohne-Dauer", "TZID=Africa/Johannesburg:20350205T013000", "DURATION:PT0M",
         "FREQ=WEEKLY;COUNT=20"},
        // The first meeting spans the switch of both zones: 150 minutes, 3.5 hours on the clock.
        {"Azoren-Monat", "TZID=Atlantic/Azores:20270327T234500", "DURATION:PT150M", "FREQ=MONTHLY;COUNT=6"},
        {"Urlaub", "VALUE=DATE:20261230", "DTEND;VALUE=DATE:20270103", ""},
        {"Sydney-Runde", "TZID=Australia/Sydney:20260601T093000", "DTEND;TZID=Australia/Sydney:20260601T103000",
         "FREQ=DAILY;COUNT=400"},
        {"Berlin-Mittag", "TZID=Europe/Berlin:20261201T120000", "DTEND;TZID=Europe/Berlin:20261201T130000",
         "FREQ=DAILY;COUNT=60"},
        // The meeting of 31.12.2035 runs from 21:30 to 00:00 in Berlin, nothing of it into 2036.
        {"LA-Spaet", "TZID=America/Los_Angeles:20351203T123000", "DURATION:PT2H30M", "FREQ=WEEKLY;COUNT=8"},
    };
    std::string body;
    for (const auto& each : series)
        body += std::string("BEGIN:VEVENT\r\nUID:") + each.subject + "\r\nSUMMARY:" + each.subject +
                "\r\nDTSTART;" + each.start + "\r\n" + (*each.length != '\0' ? each.length + std::string("\r\n") : "") +
                (*each.rule != '\0' ? "RRULE:" + std::string(each.rule) + "\r\n" : "") + "END:VEVENT\r\n";
    const std::filesystem::path file = dir / "lengths.ics";
    const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), file);
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), std::size(series));
    for (const Event& event : *events)
        store(event);
    CfgVars::sortInByTime = true;

    int numChecked = 0;
    for (const int year : {2022, 2023, 2026, 2027, 2035, 2036}) {
        SCOPED_TRACE(year);
        const std::string first = std::to_string(year) + "0101";
        std::vector<std::string> expected =
            runTestScript("ical_occurrences.py", {file.string(), first, std::to_string(year) + "1231", "pytz", "ends"});
        std::sort(expected.begin(), expected.end());

        const CDate periodStart(1, 1, year);
        showPeriod(periodStart, CDate(31, 12, year));
        std::vector<std::string> shown;
        std::optional<QorDateTime> previousStart;
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& record = dispEvtArray[i];
            const QorDateTime start(record.startDate, record.startTime, true);
            const QorDateTime end(record.endDate, record.endTime, true);
            std::string line = record.text + " " + compactMoment(start);
            if (record.hasTime)
                line += "-" + compactMoment(end);
            EXPECT_EQ(record.startDate.getYear(), year) << line;
            if (record.yearSpanMark >= 2) {
                // The rest of a meeting of the year before runs into this year.
                EXPECT_EQ(record.startDate, periodStart) << line;
                EXPECT_TRUE(!record.hasTime || QorDateTime(periodStart, QorTime(0, 0), true) < end) << line;
                continue;
            }
            // Timed records in order of their start, each day's untimed ones after them.
            EXPECT_FALSE(previousStart && record.startDate < previousStart->getDate()) << line;
            if (record.hasTime) {
                EXPECT_FALSE(previousStart && start < *previousStart) << line << " after " << compactMoment(*previousStart);
                previousStart = start;
            }
            EXPECT_FALSE(record.hasTime && end < start) << line;
            shown.push_back(line);
        }
        std::sort(shown.begin(), shown.end());
        numChecked += static_cast<int>(shown.size());
        EXPECT_EQ(shown, expected);
    }
    EXPECT_GT(numChecked, 500);
}

}  // namespace
