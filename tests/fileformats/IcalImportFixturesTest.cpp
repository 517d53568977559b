#include "IcalImportSupport.h"
#include "IcalTestSupport.h"

#include "common/ScopedTimeZone.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calendars in the forms common services write, read as the import does in Central European time.
class IcalImportFixtures : public ::testing::Test {
protected:
    IcalImportFixtures()
    {
        clearImportNotices();
        CfgVars::alarmPreSpanDefault = 15;
        CfgVars::preSpanUnitDefault = PRESPAN_UNIT_MIN;
    }
    ~IcalImportFixtures() override { clearImportNotices(); }

    // Each event as "fields | subject | location | note", in the order the import hands them over.
    static std::vector<std::string> importedEvents(const std::filesystem::path& i_path)
    {
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> events = readIcalFile(i_path, numNormal, numSerial);
        if (!events)
            return {"not read"};
        std::vector<std::string> lines;
        for (const Event& event : *events)
            lines.push_back(describeImportedEvent(event) + " | " + event.text + " | " + event.location + " | " + event.note);
        return lines;
    }

    static std::filesystem::path fixture(const std::string& i_name)
    {
        return std::filesystem::path(ZANDREL_TEST_DATA_DIR) / "fileformats/ical" / i_name;
    }

    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState state;
    ScopedTempDir dir;
    RestoreOnExit<int, int> settings{CfgVars::alarmPreSpanDefault, CfgVars::preSpanUnitDefault};
};

struct FixtureCase {
    std::string file;
    std::vector<std::string> events;
    std::string notices;
};

TEST_F(IcalImportFixtures, FormsOfCommonServices)
{
    const FixtureCase cases[] = {
        {"holiday_feed.ics",
         {"03.10.2025 - 03.10.2025 ganztags | Tag der Deutschen Einheit |  | Gesetzlicher Feiertag",
          "25.12.2025 - 25.12.2025 ganztags | 1. Weihnachtstag |  | Gesetzlicher Feiertag"},
         ""},
        {"four_alarms.ics",
         {"07.04.2025 09:00 - 07.04.2025 10:00 alarm 10/0 | Zahnarzt Dr. M\xFCller | Hauptstra\xDF" "e 5, 10115 Berlin | "},
         "erste=1"},
        {"apple_placeholder_alarm.ics", {"10.03.2025 - 15.03.2025 ganztags | Urlaub |  | "}, ""},
        {"duration_and_overrides.ics",
         {"06.01.2025 09:15 - 06.01.2025 09:30 serie 2/1 x1 r0 | Standup |  | ",
          "15.01.2025 12:00 - 15.01.2025 13:00 | Mittagessen |  | ",
          "03.03.2025 07:00 - 03.03.2025 08:00 serie 2/1 x1 r2 bis 30.06.2025 | Sport |  | ",
          "15.04.2025 10:00 - 15.04.2025 10:15 | Standup (verschoben) |  | ",
          "12.06.2025 18:00 - 12.06.2025 19:30 | Chorprobe |  | ",
          "15.07.2025 14:00 - 15.07.2025 15:00 | Telefonat UTC |  | "},
         "regel=3"},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.file);
        clearImportNotices();
        EXPECT_EQ(importedEvents(fixture(c.file)), c.events);
        EXPECT_EQ(importNoticeCounts(), c.notices);
    }
}

// The sample calendars python3-icalendar installs beside its tests.
TEST_F(IcalImportFixtures, SamplesOfPythonIcalendar)
{
    const std::filesystem::path samples = runTestScript("icalendar_samples_dir.py", {}).at(0);
    const FixtureCase cases[] = {
        {"recurrence.ics",
         {"01.04.1996 01:00 - 01.04.1996 02:00 serie 1/1 x100 r1 | A recurring event with exdates |  | ",
          "27.03.2012 10:00 - 27.03.2012 18:00 serie 2/1 x1 r2 bis 03.07.2012 | A Recurring event with multiple "
          "exdates, one per line. |  | "},
         "regel=2"},
        {"x_location.ics",
         {"28.10.2016 14:00 - 28.10.2016 14:30 serie 2/1 x1 r0 | Daily Sync | Roadstar 16_~12764 Happyville_~Denmark | "
          "Some Description"},
         "regel=1"},
        {"encoding.ics",
         {"10.10.2010 12:00 - 10.10.2010 14:00 | Non-ASCII Test: \xC4\xD6\xDC \xE4\xF6\xFC \x80 | Tribstr\xFCl | "
          "icalendar should be able to handle non-ascii: \x80\xE4\xFC\xF6\xC4\xDC\xD6."},
         ""},
        {"multiple.ics",
         {"01.05.2003 ganztags | Boxing Day |  | ", "25.12.2003 - 25.12.2003 ganztags | Christmas Day |  | ",
          "25.12.2003 ganztags | Christmas again! |  | "},
         ""},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.file);
        clearImportNotices();
        EXPECT_EQ(importedEvents(samples / c.file), c.events);
        EXPECT_EQ(importNoticeCounts(), c.notices);
    }
}

// A cancellation that carries only its UID, and an event whose zone parameter swallowed its start,
// are left out and named; the others come in.
TEST_F(IcalImportFixtures, AnEventWithoutStartIsLeftOutAndNamed)
{
    writeBytes(dir / "nostart.ics",
               icalCalendar(icalEvent("UID:abc@example.com\r\nSEQUENCE:1\r\nSUMMARY:Abgesagt\r\n") +
                            icalEvent("DTSTART;TZID=\"W. Europe Standard Time:20200609T090000\"\r\nSUMMARY:Jira\r\n") +
                            icalEvent("DTSTART:20250310T093000\r\nSUMMARY:Mit\r\n")));
    EXPECT_EQ(importedEvents(dir / "nostart.ics"), std::vector<std::string>{"10.03.2025 09:30 | Mit |  | "});
    EXPECT_EQ(importNoticeCounts(), "ausgelassen=2");
    EXPECT_EQ(getImportNotices(ImportNoticeKind::eventLeftOut).protocolText,
              "Zeile 4: \"Abgesagt\": Beginn (DTSTART) fehlt\n\n"
              "Zeile 10: \"Jira\": Beginn ist kein g\xfcltiges Datum: TZID=\"W. Europe Standard Time:20200609T090000\"\n\n");
}

// An event keeps the zone it was written in only when that zone is not the computer's, by the
// system's data where the file's block of the zone reads as they do.
TEST_F(IcalImportFixtures, EventsOfAnotherZoneKeepTheirZone)
{
    int numNormal = 0;
    int numSerial = 0;
    const std::optional<EventRecords> events = readIcalFile(fixture("duration_and_overrides.ics"), numNormal, numSerial);
    ASSERT_TRUE(events.has_value());
    for (const Event& event : *events)
        EXPECT_EQ(event.tzid + "|" + event.tzData, "|") << event.text;

    const std::optional<EventRecords> other = readIcalFile(fixture("other_zone.ics"), numNormal, numSerial);
    ASSERT_TRUE(other.has_value());
    ASSERT_EQ(other->size(), 1U);
    const Event& call = other->front();
    EXPECT_EQ(describeImportedEvent(call), "12.06.2025 15:00 - 12.06.2025 16:00");
    EXPECT_EQ(call.tzid, "EASTSTD");
    // Its block reads as the system's zone of its name: the system's data read it, year by year.
    EXPECT_EQ(call.tzData, "");
}

}  // namespace
