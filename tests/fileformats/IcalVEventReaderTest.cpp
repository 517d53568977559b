/*
 * Writes small calendars as text, runs them through the calendar parser and the VEVENT reader, and
 * compares the resulting event with the expected fields. Most checks use a fixture helper that
 * returns the event of a single VEVENT; the test of unusable dates calls the reader itself, since
 * it needs the reader's result. Reading also leaves traces in global state: notices grouped by
 * kind and a counter of events whose texts were cut. The fixture puts that state and the default
 * lead time at known values before a test begins, and a test that compares notices of several
 * events clears them in between.
 */
#include "IcalImportSupport.h"
#include "IcalTestSupport.h"

#include "event/StoredEventLimits.h"
#include "fileformats/EventFile.h"
#include "fileformats/IcalVEventReader.h"
#include "fileformats/ImportNotices.h"
#include "fileformats/ImportUi.h"
#include "foundation/UsrError.h"
#include "foundation/Utf8Conv.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// One row of the table below. `properties` holds raw calendar lines, each with its CRLF, because
// they are pasted into the VEVENT as they stand. `fields` is the event in the short form of
// describeImportedEvent, and `notices` gives the kinds with their counts, such as "regel=1", or
// nothing when the reading raised no notice.
struct VEventCase {
    std::string name;
    std::string properties;
    std::string fields;
    std::string subject;
    std::string notices;
};

// The members are built before the constructor body runs, so `settings` is set up while the two
// defaults and the counter still have the values from before the test.
class IcalVEventReader : public ::testing::Test {
protected:
    IcalVEventReader()
    {
        clearImportNotices();
        // A lead time of 15 minutes is what an alarm with an absolute trigger falls back to. The
        // row "absolute trigger" (alarm 15/0) and the wording checked in NoticeTexts depend on
        // these two values.
        CfgVars::alarmPreSpanDefault = 15;
        CfgVars::preSpanUnitDefault = PRESPAN_UNIT_MIN;
        numIcalEventsTextLimited = 0;
    }
    ~IcalVEventReader() override { clearImportNotices(); }

    // The event of a calendar holding one VEVENT of these properties.
    static Event readEvent(const std::string& i_properties)
    {
        // The reader takes a parsed VEVENT, not text, so the properties are first wrapped into a
        // whole calendar. at(0) throws if the parser found no event, which ends the test instead
        // of reading past the list.
        const std::string bytes = icalCalendar(icalEvent(i_properties));
        IcalCalendarData content;
        content.parse(bytes, maxEventFileLines);
        Event event;
        // The result is dropped here, so a refused event would go unnoticed. Use this helper only
        // for properties with a usable start.
        readIcalVEvent(content.events.at(0), event);
        return event;
    }

    IcalTestState state;
    RestoreOnExit<int, int, int> settings{CfgVars::alarmPreSpanDefault, CfgVars::preSpanUnitDefault,
                                          numIcalEventsTextLimited};
};

// Lead time of 15 minutes, shown as "alarm 15/0". The DESCRIPTION inside belongs to the alarm and
// must not turn up as the event's note.
const std::string alarm15 = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";

// The series part reads "serie kind/interval xCOUNT rEND": daily is 1, weekly 2, monthly 4, yearly
// 5, an unknown FREQ 0. COUNT=5 gives "x5 r1", an UNTIL gives "r2" with the date, and a rule
// without an end gives "r0". An alarm reads "number/unit", with minutes as unit 0 and days as unit
// 2, so -P1D becomes "alarm 1/2".
TEST_F(IcalVEventReader, FieldsAndNoticesOfSmallEvents)
{
    // 10 March 2025 is a Monday. That is why BYDAY=MO adds nothing to a weekly rule and raises no
    // notice, while BYDAY=MO,WE,FR cannot be kept and counts as "regel=1".
    const std::string start = "DTSTART:20250310T093000\r\n";
    const std::string hexUid = "UID:0123456789abcdef0123456789ABCDEF\r\n";
    // The end of a whole-day event is exclusive: 20250310 to 20250313 ends on 12.03., and an end
    // on 20250101 steps back over the new year to 31.12.2024. A yearly birthday loses the phrase
    // around the name, but a trailing "Geburtstag" is removed before an age is looked for. So
    // "Anna: 30. Geburtstag heute" moves the start to 1995 (2025 - 30), while "Anna: 30.
    // Geburtstag" keeps 2025 and leaves "Anna: 30.". With INTERVAL=2 neither the subject nor the
    // year is touched.
    const VEventCase cases[] = {
        {"timed with end", start + "DTEND:20250310T110000\r\nSUMMARY:Termin\r\n", "10.03.2025 09:30 - 10.03.2025 11:00",
         "Termin", ""},
        {"no summary; alarm text is no note", start + alarm15, "10.03.2025 09:30 alarm 15/0", "(Kein Betreff)", ""},
        {"one whole day", "DTSTART;VALUE=DATE:20250310\r\nDTEND;VALUE=DATE:20250311\r\n",
         "10.03.2025 - 10.03.2025 ganztags", "(Kein Betreff)", ""},
        {"whole day without end", "DTSTART;VALUE=DATE:20250310\r\n", "10.03.2025 ganztags", "(Kein Betreff)", ""},
        {"three whole days", "DTSTART;VALUE=DATE:20250310\r\nDTEND;VALUE=DATE:20250313\r\n",
         "10.03.2025 - 12.03.2025 ganztags", "(Kein Betreff)", ""},
        {"end over new year", "DTSTART;VALUE=DATE:20241231\r\nDTEND;VALUE=DATE:20250101\r\n",
         "31.12.2024 - 31.12.2024 ganztags", "(Kein Betreff)", ""},
        {"eight digits are a date", "DTSTART:20250310\r\nDTEND:20250312\r\n", "10.03.2025 - 11.03.2025 ganztags",
         "(Kein Betreff)", ""},
        {"all-day duration", "DTSTART;VALUE=DATE:20250310\r\nDURATION:P2D\r\n", "10.03.2025 - 11.03.2025 ganztags",
         "(Kein Betreff)", ""},
        {"timed duration", start + "DURATION:PT1H45M\r\n", "10.03.2025 09:30 - 10.03.2025 11:15", "(Kein Betreff)", ""},
        {"00:00 with own uid", "DTSTART:20250310T000000\r\nDTEND:20250310T000000\r\n" + hexUid, "10.03.2025",
         "(Kein Betreff)", ""},
        {"00:00 with other uid", "DTSTART:20250310T000000\r\nDTEND:20250310T000000\r\nUID:abc@example.com\r\n",
         "10.03.2025 00:00", "(Kein Betreff)", ""},
        {"private", start + "CLASS:PRIVATE\r\n", "10.03.2025 09:30 privat", "(Kein Betreff)", ""},
        {"confidential stays public", start + "CLASS:CONFIDENTIAL\r\n", "10.03.2025 09:30", "(Kein Betreff)", ""},
        {"weekly", start + "RRULE:FREQ=WEEKLY;COUNT=5\r\n", "10.03.2025 09:30 serie 2/1 x5 r1", "(Kein Betreff)", ""},
        {"weekly on its own day", start + "RRULE:FREQ=WEEKLY;BYDAY=MO;WKST=MO\r\n", "10.03.2025 09:30 serie 2/1 x1 r0",
         "(Kein Betreff)", ""},
        {"weekly on three days", start + "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR\r\n", "10.03.2025 09:30 serie 2/1 x1 r0",
         "(Kein Betreff)", "regel=1"},
        {"second tuesday", start + "RRULE:FREQ=MONTHLY;BYDAY=2TU\r\n", "10.03.2025 09:30 serie 4/1 x1 r0",
         "(Kein Betreff)", "regel=1"},
        {"monthly until utc", start + "RRULE:FREQ=MONTHLY;INTERVAL=2;UNTIL=20251231T225959Z\r\n",
         "10.03.2025 09:30 serie 4/2 x1 r2 bis 31.12.2025", "(Kein Betreff)", ""},
        {"unknown freq", start + "RRULE:FREQ=HOURLY\r\n", "10.03.2025 09:30 serie 0/1 x1 r0", "(Kein Betreff)", "regel=1"},
        {"month day 31", "DTSTART;VALUE=DATE:20250131\r\nRRULE:FREQ=MONTHLY\r\n", "31.01.2025 ganztags serie 4/1 x1 r0",
         "(Kein Betreff)", "regel=1"},
        {"born on 29 February", "DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Geburtstag von Leo\r\n",
         "29.02.2024 ganztags serie 5/1 x0 r0 geburtstag", "Leo", ""},
        {"exdate", start + "RRULE:FREQ=DAILY\r\nEXDATE:20250311T093000\r\n", "10.03.2025 09:30 serie 1/1 x1 r0",
         "(Kein Betreff)", "regel=1"},
        {"override", start + "RECURRENCE-ID:20250317T093000\r\n", "10.03.2025 09:30", "(Kein Betreff)", "regel=1"},
        {"birthday von", "DTSTART;VALUE=DATE:20250310\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Geburtstag von Anna\r\n",
         "10.03.2025 ganztags serie 5/1 x0 r0 geburtstag", "Anna", ""},
        {"party stays", "DTSTART;VALUE=DATE:20250310\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Party Geburtstag von Anna\r\n",
         "10.03.2025 ganztags serie 5/1 x0 r0 geburtstag", "Party Geburtstag von Anna", ""},
        {"age", "DTSTART;VALUE=DATE:20250310\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Anna: 30. Geburtstag heute\r\n",
         "10.03.1995 ganztags serie 5/1 x0 r0 geburtstag", "Anna", ""},
        {"trailing phrase first", "DTSTART;VALUE=DATE:20250310\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Anna: 30. Geburtstag\r\n",
         "10.03.2025 ganztags serie 5/1 x0 r0 geburtstag", "Anna: 30.", ""},
        {"every two years", "DTSTART;VALUE=DATE:20250310\r\nRRULE:FREQ=YEARLY;INTERVAL=2\r\nSUMMARY:Geburtstag Anna Maria\r\n",
         "10.03.2025 ganztags serie 5/2 x1 r0", "Geburtstag Anna Maria", ""},
        {"two alarms", start + alarm15 + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\n",
         "10.03.2025 09:30 alarm 15/0", "(Kein Betreff)", "erste=1"},
        {"absolute trigger", start + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20250310T080000Z\r\nEND:VALARM\r\n",
         "10.03.2025 09:30 alarm 15/0", "(Kein Betreff)", "absolut=1"},
        {"placeholder alarm",
         start + alarm15 + "BEGIN:VALARM\r\nACTION:NONE\r\nTRIGGER;VALUE=DATE-TIME:19760401T005545Z\r\nEND:VALARM\r\n",
         "10.03.2025 09:30 alarm 15/0", "(Kein Betreff)", ""},
        {"placeholder only", start + "BEGIN:VALARM\r\nACTION:NONE\r\nTRIGGER;VALUE=DATE-TIME:19760401T005545Z\r\nEND:VALARM\r\n",
         "10.03.2025 09:30", "(Kein Betreff)", ""},
        {"email alarm",
         start + "BEGIN:VALARM\r\nACTION:EMAIL\r\nATTENDEE:mailto:a@example.com\r\nSUMMARY:x\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n",
         "10.03.2025 09:30 alarm 1/2", "(Kein Betreff)", "email=1"},
        {"lead time notice", start + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT1H30M\r\nEND:VALARM\r\n",
         "10.03.2025 09:30 alarm 90/0", "(Kein Betreff)", "vorlauf=1"},
    };
    for (const VEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Notices add up over readings, so without this a row would also count those of the rows
        // before it.
        clearImportNotices();
        const Event event = readEvent(c.properties);
        EXPECT_EQ(describeImportedEvent(event), c.fields);
        EXPECT_EQ(event.text, c.subject);
        // Checked for every row, since none has a DESCRIPTION of its own; only alarms carry one.
        EXPECT_EQ(event.note, "");
        EXPECT_EQ(importNoticeCounts(), c.notices);
    }
}

// An event whose start is missing or names no date is refused, never placed on today or the
// moment of reading; a start or end that is no date-time as written is read by the date and time
// at its start. An end that is no date, or lies before the start, is none.
TEST_F(IcalVEventReader, StartsAndEndsThatAreNoDateTime)
{
    // Minutes count from midnight: 1020 is 17:00, 480 is 08:00 and 570 is 09:30. Without an end,
    // the event's end date and time equal its start. In "start with hours only" both values are
    // read as plain dates, so the exclusive end 20131010 becomes 9 October, the start day itself,
    // and still counts as an end.
    const struct {
        const char* name;
        std::string properties;
        CDate startDate;
        int startMinutes;
        bool hasEnd;
        CDate endDate;
        int endMinutes;
        bool isRefused;
    } cases[] = {
        {"no start", "SUMMARY:Ohne\r\n", nullDate, 0, false, nullDate, 0, true},
        {"cancellation", "UID:abc@example.com\r\nSEQUENCE:2\r\nSTATUS:CANCELLED\r\n", nullDate, 0, false, nullDate, 0,
         true},
        {"start cut short", "DTSTART:2024031\r\n", nullDate, 0, false, nullDate, 0, true},
        {"start no date", "DTSTART:xxxxxxxxxxxxxxx\r\n", nullDate, 0, false, nullDate, 0, true},
        {"zone swallowed the start", "DTSTART;TZID=\"W. Europe Standard Time:20200609T090000\"\r\n", nullDate, 0,
         false, nullDate, 0, true},
        {"start 30 February", "DTSTART:20240230T100000\r\n", nullDate, 0, false, nullDate, 0, true},
        {"start with a letter after it", "DTSTART:20131009T170000T\r\n", CDate(9, 10, 2013), 1020, false,
         CDate(9, 10, 2013), 1020, false},
        {"start with hours only", "DTSTART:20131009T17\r\nDTEND:20131010T17\r\n", CDate(9, 10, 2013), 0, true,
         CDate(9, 10, 2013), 0, false},
        {"end with a letter after it", "DTSTART:20240301T080000\r\nDTEND:20240302T0930x\r\n", CDate(1, 3, 2024),
         480, true, CDate(2, 3, 2024), 570, false},
        {"end whose time is no time", "DTSTART:20240301T080000\r\nDTEND:20240301T09\r\n", CDate(1, 3, 2024), 480,
         false, CDate(1, 3, 2024), 480, false},
        {"end no date", "DTSTART:20990301T080000\r\nDTEND:xxxxxxxxxxxx\r\n", CDate(1, 3, 2099), 480, false,
         CDate(1, 3, 2099), 480, false},
        {"end before the start", "DTSTART:20240301T080000\r\nDTEND:20240301T070000\r\n", CDate(1, 3, 2024), 480,
         false, CDate(1, 3, 2024), 480, false},
        {"end cut short", "DTSTART:20240301T080000\r\nDTEND:2024\r\n", CDate(1, 3, 2024), 480, false,
         CDate(1, 3, 2024), 480, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = icalCalendar(icalEvent(c.properties));
        IcalCalendarData content;
        content.parse(bytes, maxEventFileLines);
        Event event;
        // Calls the reader directly because the refusal is only visible in its result.
        EXPECT_EQ(readIcalVEvent(content.events.at(0), event).isRefused, c.isRefused);
        // The dates of a refused row are mere fillers in the table, so they are not compared.
        if (c.isRefused)
            continue;
        EXPECT_EQ(event.startDate, c.startDate);
        EXPECT_EQ(event.startTime.getMinutes(), c.startMinutes);
        EXPECT_EQ(event.hasEnd, c.hasEnd);
        EXPECT_EQ(event.endDate, c.endDate);
        EXPECT_EQ(event.endTime.getMinutes(), c.endMinutes);
    }
}

// An INTERVAL or COUNT that is not a decimal number stops the import; 0 is taken as it stands, and
// the calendar's limits refuse the event; an interval too large to read is held at the largest int,
// a count beyond the calendar's limit is cut to it.
TEST_F(IcalVEventReader, RecurrenceNumbersAreDecimal)
{
    // In the last rule the letter follows ten digits, so it is only noticed if the whole value is
    // checked and not just its leading digits.
    for (const char* rule : {"FREQ=DAILY;COUNT=x", "FREQ=DAILY;INTERVAL=-2", "FREQ=WEEKLY;COUNT=1234567890x1"})
        EXPECT_THROW(readEvent("DTSTART:20250310T093000\r\nRRULE:" + std::string(rule) + "\r\n"), UsrError) << rule;
    // Both numbers are beyond a 32-bit int, whose largest value is 2147483647, yet neither stops
    // the import: they consist of digits only.
    const Event large =
        readEvent("DTSTART:20250310T093000\r\nRRULE:FREQ=WEEKLY;INTERVAL=5000000000;COUNT=12345678901\r\n");
    EXPECT_EQ(large.interval, std::numeric_limits<int>::max());
    EXPECT_EQ(large.times, storedLimits::maxTimes);
    const Event zero = readEvent("DTSTART:20250310T093000\r\nRRULE:FREQ=DAILY;INTERVAL=0;COUNT=0\r\n");
    EXPECT_EQ(zero.interval, 0);
    EXPECT_EQ(zero.times, 0);
    // COUNT=0 still marks the series as ending after a number of times; it must not turn into a
    // series without an end.
    EXPECT_EQ(zero.repType, WITH_END_NUM_TIMES);
}

TEST_F(IcalVEventReader, UidsTextsAndLimits)
{
    // The escapes of the calendar format are undone and the text goes from UTF-8 to Windows-1252,
    // so é becomes E9 and the euro sign 80. A quotation mark is stored with a backslash before it,
    // and a line break as "_~". The escaped double backslash in the location ends up as a single
    // one.
    const Event first = readEvent("DTSTART:20250310T093000\r\nUID:abc@example.com\r\n"
                                  "SUMMARY:Caf\xC3\xA9 \"Zur Post\"\\, Raum 3\\; \xE2\x82\xAC\r\n"
                                  "LOCATION:Hof\\nHaus C:\\\\Daten\r\nDESCRIPTION:Zeile 1\\nZeile 2\r\n");
    // A UID of 257 characters is dropped altogether, not cut, since a shortened one could match a
    // different event. The event's own `uid` does not depend on it: it has 32 characters and
    // differs between the two events.
    const Event second = readEvent("DTSTART:20250310T093000\r\nUID:" + std::string(257, 'u') + "\r\n");
    EXPECT_EQ(first.extUid, "abc@example.com");
    EXPECT_EQ(second.extUid, "");
    EXPECT_EQ(first.uid.size(), 32U);
    EXPECT_NE(first.uid, second.uid);
    EXPECT_EQ(first.text, "Caf\xE9 \\\"Zur Post\\\", Raum 3; \x80");
    EXPECT_EQ(first.location, "Hof_~Haus C:\\Daten");
    EXPECT_EQ(first.note, "Zeile 1_~Zeile 2");

    // Both texts are too long, 1200 and 4500 characters, and are cut to 1000 and 4000. The counter
    // still rises by one only, because it counts events and not fields. It also shows that the
    // dropped UID above was not counted as a cut text.
    const Event limited = readEvent("DTSTART:20250310T093000\r\nLOCATION:" + std::string(1200, 'l') +
                                    "\r\nDESCRIPTION:" + std::string(4500, 'd') + "\r\n");
    EXPECT_EQ(limited.location.size(), 1000U);
    EXPECT_EQ(limited.note.size(), 4000U);
    EXPECT_EQ(numIcalEventsTextLimited, 1);
}

TEST_F(IcalVEventReader, AFileFromTheCloudListGetsAnExtUidWithoutSlashesAndUmlauts)
{
    // The same properties are read twice. Normally the external UID keeps its slashes and umlaut;
    // with the cloud list shown, slashes become hyphens and "ü" becomes "ue".
    const std::string properties = "DTSTART:20250310T093000\r\nUID:Feiertage/M\xC3\xBCnchen/2025\r\n";
    EXPECT_EQ(readEvent(properties).extUid, "Feiertage/M\xFCnchen/2025");
    ImportUi cloudListShown;
    cloudListShown.isCloudListShown = [] { return true; };
    // The import UI is global, so the previous one is kept and put back at the end. The check in
    // between uses EXPECT, which carries on after a failed comparison and so still reaches the
    // line that restores it.
    const ImportUi previous = setImportUi(cloudListShown);
    EXPECT_EQ(readEvent(properties).extUid, "Feiertage-Muenchen-2025");
    setImportUi(previous);
}

TEST_F(IcalVEventReader, NoticeTexts)
{
    // One event that raises two kinds of notice: a rule that cannot be kept whole, and a second
    // alarm. Each kind collects its text separately.
    readEvent("DTSTART:20250310T093000\r\nSUMMARY:Zahnarzt\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR;BYSETPOS=1\r\n"
              "EXDATE:20250312T093000\r\n" +
              alarm15 + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\n");
    // Rule parts are listed with their values, EXDATE by its name alone. The literal is converted
    // because the notices are kept in Windows-1252 and this sentence has umlauts; the next
    // expected text is plain ASCII and needs no conversion.
    EXPECT_EQ(getImportNotices(ImportNoticeKind::recurrenceIncomplete).protocolText,
              utf8ToCp1252("Am 10.03.2025: Zahnarzt:\nWiederholungsregeln konnten nicht vollständig übernommen werden: "
                           "BYDAY=MO,WE,FR, BYSETPOS=1, EXDATE\n\n"));
    EXPECT_EQ(getImportNotices(ImportNoticeKind::firstReminderOnly).protocolText,
              "Am 10.03.2025: Zahnarzt:\nNur die erste Erinnerung konnte dem importierten Event zugeordnet werden!\n\n");
    clearImportNotices();
    readEvent("DTSTART:20250310T093000\r\nSUMMARY:Zahnarzt\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20250310T080000Z\r\nEND:VALARM\r\n");
    // The lead time named in the text is the default set by the fixture, not anything from the
    // trigger, which lies at a fixed moment.
    EXPECT_EQ(getImportNotices(ImportNoticeKind::absoluteReminder).protocolText,
              utf8ToCp1252("Am 10.03.2025: Zahnarzt:\nAbsolute Erinnerungs-Zeiten derzeit nicht unterstützt => auf "
                           "Default-Vorlaufzeit von 15 Minute(n) gesetzt\n\n"));
}

}  // namespace
