/*
 * Exports events and checks what the export adds around them: the VTIMEZONE blocks for the TZIDs
 * in use, and the calendar's own entries for holidays, clock changes and sun times. Both parts
 * split the exported text into logical lines again and judge those. The settings in CfgVars are
 * shared state, so they are set before each export that depends on them.
 */
#include "IcalExportSupport.h"

#include "datetime/LocationGuard.h"
#include "fileformats/EventExporter.h"

#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

// The times are minutes since midnight: 600 to 660 is 10:00 to 11:00. An empty i_tzid stands for
// the local zone.
Event timedIn(const std::string& i_tzid, const std::string& i_tzData)
{
    Event ev = appointment(CDate(15, 7, 2024), CDate(15, 7, 2024), 600, 660);
    ev.tzid = i_tzid;
    ev.tzData = i_tzData;
    return ev;
}

std::string unescapedText(const std::string& i_value)
{
    // Drops each backslash and takes the character behind it as it is: "A\;B" gives "A;B". A
    // backslash at the very end stays. A TZID line escapes its text whereas a TZID parameter is
    // put in quotes, so the two names can only be compared after this.
    std::string text;
    for (std::size_t i = 0; i < i_value.size(); ++i)
        text += i_value[i] == '\\' && i + 1 < i_value.size() ? i_value[++i] : i_value[i];
    return text;
}

// The TZIDs the times name, and how many VTIMEZONE blocks each TZID has.
void readZones(const Lines& i_lines, std::set<std::string>& o_named, std::map<std::string, int>& o_blocks)
{
    const std::regex param(";TZID=(\"([^\"]*)\"|([^:;]*))");
    bool inZone = false;
    for (const std::string& line : i_lines) {
        std::smatch match;
        // A DTSTART inside a VTIMEZONE says when a rule begins and is no event's time, so it is
        // left out.
        if ((line.starts_with("DTSTART") || line.starts_with("DTEND")) && !inZone &&
            std::regex_search(line, match, param))
            o_named.insert(match[2].matched ? match[2].str() : match[3].str());
        if (line == "BEGIN:VTIMEZONE")
            inZone = true;
        if (line == "END:VTIMEZONE")
            inZone = false;
        if (inZone && line.starts_with("TZID:"))
            ++o_blocks[unescapedText(line.substr(5))];
    }
}

// Time forms 0-3 x icalDoAlwaysExpStdTz x doAlwaysUseHomeTimeZone, with events in the local
// zone, an imported zone and the home zone by its key name, on computers in and outside the home
// zone: every TZID a time names has one VTIMEZONE, and no TZID has two.
TEST_F(IcalExportTest, EveryNamedZoneHasExactlyOneVTimezone)
{
    for (const char* computerZone : {"Europe/Berlin", "America/New_York"}) {
        const ScopedTimeZone tzOfComputer(computerZone);
        // Has to follow the change of the computer's zone, so that the local zone used below is
        // the new one.
        refreshLocalTimeZone(true);
        // Two events share "Osteuropa": a block written per event instead of per zone would give a
        // count of 2.
        const std::vector<Event> events = {
            timedIn("", ""),
            timedIn("Osteuropa", eastEuropeRuleText()),
            timedIn("Osteuropa", eastEuropeRuleText()),
            timedIn(homeZoneKeyName, homeZoneRule.getRuleStr()),
        };
        for (int format = 0; format <= 3; ++format) {
            for (const bool standardZone : {false, true}) {
                for (const bool homeZone : {false, true}) {
                    SCOPED_TRACE(std::string(computerZone) + " form " + std::to_string(format) +
                                 (standardZone ? " standard zone" : "") + (homeZone ? " home zone" : ""));
                    CfgVars::icalExpTimeFmt = format;
                    CfgVars::icalDoAlwaysExpStdTz = standardZone;
                    CfgVars::doAlwaysUseHomeTimeZone = homeZone;
                    // Without this, zones added for an earlier combination would still be there in
                    // the next round.
                    exportTimeZones.clear();
                    for (const Event& event : events)
                        if (!event.tzid.empty())
                            addExportZoneOf(event);
                    std::set<std::string> named;
                    std::map<std::string, int> blocks;
                    readZones(icalLogicalLines(exportText(events)), named, blocks);
                    // blocks[] enters a 0 for a name without a block, so a missing VTIMEZONE fails
                    // too. The second loop also covers blocks that no time names.
                    for (const std::string& tzid : named)
                        EXPECT_EQ(blocks[tzid], 1) << tzid;
                    for (const auto& [tzid, count] : blocks)
                        EXPECT_EQ(count, 1) << tzid;
                    // Forms 0 and 1 write times without a TZID, forms 2 and 3 with one. The
                    // standard zone, when asked for, brings a block in either case.
                    EXPECT_EQ(named.empty(), format < 2);
                    EXPECT_TRUE(!standardZone || !blocks.empty());
                }
            }
        }
    }
}

class IcalViewData : public IcalExportTest {
protected:
    IcalViewData()
    {
        // Holidays, clock changes and sun times start switched off; each test turns on the kind it
        // checks, so its lists hold no other entries.
        CfgVars::icalExpTimeFmt = 0;
        CfgVars::doShowHolidays = false;
        CfgVars::doShowSummerTimes = false;
        exportSunTimes = false;
    }

    // "start summary uid" of every entry from i_start to i_end.
    Lines entries(const CDate& i_start, const CDate& i_end)
    {
        // The start is taken from behind the first colon, so parameters of DTSTART fall away; 22
        // is the length of the SUMMARY prefix. The returned lines hold start and summary, while
        // the UIDs go to uids, which grows from call to call until a test clears it.
        std::ostringstream out;
        exporter.writeViewDataEvents(i_start, i_end, out, 1, takeIcalExportContext());
        Lines result;
        for (const Lines& block : vevents(icalLogicalLines(out.str()))) {
            std::string start;
            std::string summary;
            std::string uid;
            for (const std::string& line : block) {
                if (line.starts_with("DTSTART"))
                    start = line.substr(line.find(':') + 1);
                if (line.starts_with("SUMMARY;CHARSET=UTF-8:"))
                    summary = line.substr(22);
                if (line.starts_with("UID:"))
                    uid = line.substr(4);
            }
            EXPECT_EQ(uid.size(), 36U) << summary;
            result.push_back(start + " " + summary);
            uids.push_back(uid);
        }
        return result;
    }

    LocationGuard location;
    EventExporter exporter;
    Lines uids;
};

TEST_F(IcalViewData, HolidaysOfAPeriodOverNewYear)
{
    CfgVars::doShowHolidays = true;
    const Lines days = entries(CDate(30, 12, 2024), CDate(1, 1, 2025));
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.back(), "20250101 Neujahr");
    EXPECT_TRUE(std::any_of(days.begin(), days.end(), [](const std::string& i_day) {
        return i_day.starts_with("20241231 ");
    }));

    // Easter Monday lies on different days of the year in the two years.
    const Lines easter = entries(CDate(1, 12, 2023), CDate(30, 4, 2024));
    EXPECT_NE(std::find(easter.begin(), easter.end(), "20240401 Ostermontag"), easter.end());

    const Lines firstUids = uids;
    uids.clear();
    entries(CDate(30, 12, 2024), CDate(1, 1, 2025));
    entries(CDate(1, 12, 2023), CDate(30, 4, 2024));
    EXPECT_EQ(uids, firstUids) << "every export gives an entry the same UID";
    // A set drops duplicates, so equal sizes mean that no UID occurs twice, although each of the
    // two periods takes in a New Year's Day.
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());
}

TEST_F(IcalViewData, ClockChangesByTheRegionsRules)
{
    CfgVars::doShowSummerTimes = true;
    CfgVars::summerTimeRegionType = 1;
    // Region 1 has no change in 1979, so the list starts with 1980. The parentheses around Lines
    // keep the macro from splitting at the commas, and "ck" is a literal of its own because its c
    // would count as a hex digit of the escape before it.
    EXPECT_EQ(entries(CDate(1, 1, 1979), CDate(31, 12, 1980)),
              (Lines{"19800406T020000 2:00 Beginn der Sommerzeit (Uhr 1 Std. vor)",
                     "19800928T030000 3:00 Ende der Sommerzeit (Uhr 1 Std. zur\xc3\xbc" "ck)"}));
    EXPECT_EQ(entries(CDate(1, 1, 2024), CDate(31, 12, 2024)),
              (Lines{"20240331T020000 2:00 Beginn der Sommerzeit (Uhr 1 Std. vor)",
                     "20241027T030000 3:00 Ende der Sommerzeit (Uhr 1 Std. zur\xc3\xbc" "ck)"}));
    CfgVars::summerTimeRegionType = 2;
    EXPECT_EQ(entries(CDate(1, 1, 1966), CDate(31, 12, 1966)), Lines{});
    // The two years lie on either side of a change of rule: first Sunday in April to last Sunday
    // in October in 2006, second Sunday in March to first Sunday in November in 2007.
    EXPECT_EQ(entries(CDate(1, 1, 2006), CDate(31, 12, 2007)),
              (Lines{"20060402T020000 2:00 Beginn der Sommerzeit (Uhr 1 Std. vor)",
                     "20061029T020000 2:00 Ende der Sommerzeit USA (Uhr 1 Std. zur\xc3\xbc" "ck)",
                     "20070311T020000 2:00 Beginn der Sommerzeit (Uhr 1 Std. vor)",
                     "20071104T020000 2:00 Ende der Sommerzeit USA (Uhr 1 Std. zur\xc3\xbc" "ck)"}));
    CfgVars::summerTimeRegionType = 0;
    EXPECT_EQ(entries(CDate(1, 1, 2024), CDate(31, 12, 2024)), Lines{});
}

TEST_F(IcalViewData, SunTimesOnlyOnDaysWithASunrise)
{
    exportSunTimes = true;
    EXPECT_EQ(entries(CDate(21, 6, 2024), CDate(21, 6, 2024)),
              (Lines{"20240621T051600 Sonnenaufgang", "20240621T213900 Sonnenuntergang"}));
    // At 80 degrees north the sun does not rise on 21 December, so neither entry is written. The
    // update follows the new latitude so that the values derived from it match.
    CfgVars::latitude = 80.0f;
    updateLocationRadians();
    EXPECT_EQ(entries(CDate(21, 12, 2024), CDate(21, 12, 2024)), Lines{}) << "polar night";
}

}  // namespace
